#pragma once
// Plays a recording (Recording.h) back on a headless host. Made before the host: it puts back
// what the session started from (the seed, the UTC clock, the environment the game reads, and
// the save, into the store the game opens); HostOptionsFor gives the host the recorded frame
// time, speed and size. Play then gives every frame the input recorded for it, the clock its
// recorded moves and the renderer its recorded sizes, ends the session as it ended, and
// compares every stored key with the save the session ended with.
//
//   engine::SessionReplay replay(*recording);
//   auto host = engine::Host::Create(engine::SessionReplay::HostOptionsFor(*recording, {}));
//   boot(*host);
//   const engine::ReplayOutcome outcome = replay.Play(*host);
#include <string>
#include <vector>

#include "engine/host/Host.h"
#include "engine/host/HostOptions.h"
#include "engine/host/Recording.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

class ReplayRenderer;

struct ReplayOutcome {
    long frames = 0;                       // frames run to their end
    bool compared = false;                 // the recording had its end to compare with
    std::string divergence;                // where the replay left the recorded session, if it did
    std::vector<std::string> differences;  // "KEY: recorded ..., replayed ...", by key

    bool Matches() const { return divergence.empty() && differences.empty(); }
};

class SessionReplay {
public:
    // `given`'s assets and log are kept; the rest is the recording's: headless, in memory.
    static HostOptions HostOptionsFor(const Recording& recording, const HostOptions& given);

    explicit SessionReplay(Recording recording);
    SessionReplay(const SessionReplay&) = delete;
    SessionReplay& operator=(const SessionReplay&) = delete;

    // Runs the recorded frames and ends the session; the loop has stopped when it returns.
    ReplayOutcome Play(Host& host);

private:
    // Before the frame runs: its clock, and the input recorded for it.
    void GiveFrame(Host& host, long frame, std::size_t& next);

    Recording recording_;
    double clock_;
    ReplayRenderer* renderer_ = nullptr;  // the host's, from Play on
    StoreInstallWatch watch_;
};

// Lines for the terminal: what was replayed, and the differences (the first few of them).
std::string DescribeReplay(const ReplayOutcome& outcome, const std::string& source);

}  // namespace engine
