#pragma once
// Writes a session to a recording (Recording.h) as it is played. Made once the host exists and
// before the game boots and runs its first frame: it seeds Random, pins the UTC clock and keeps
// the save the game opens (KeyValueStore::WatchInstalls). From then on each frame's input from
// outside the game goes to the file as it arrives, flushed, so a crash keeps what led to it.
//
// The clock: pinned already (tests, scripts), it stands and every move made to it between
// frames is written. Else it follows the system clock: it moves on with the frame time, and
// when the system clock is more than a second away (a slow frame, a sleep, a changed clock)
// it jumps there, and the jump is written.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"
#include "engine/host/Host.h"
#include "engine/host/Recording.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

class SessionRecorder {
public:
    static constexpr double kClockSlackSeconds = 1.0;
    static constexpr long kReachedEveryFrames = 600;

    // Refused ("RECORDING: cannot write ...") when the file cannot be written. The seed is
    // drawn from the system unless given (tests that must repeat).
    static Result<std::unique_ptr<SessionRecorder>> Start(
        Host& host, const std::filesystem::path& file,
        std::optional<std::uint32_t> seed = std::nullopt);
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;
    ~SessionRecorder();

    // Once the loop has stopped (the quit handlers have run): writes the end and the save as
    // it is now. False (and why, in the log) when the file could not be written.
    bool Finish();

private:
    SessionRecorder(Host& host, std::ofstream out, std::filesystem::path file,
                    std::optional<std::uint32_t> seed);
    void Frame(const Host::FrameInput& input);
    void MoveClock(long frame);
    void Write(const RecordedEvent& event);
    bool Flush();

    Host& host_;
    std::ofstream out_;
    std::filesystem::path file_;
    float frameSeconds_;
    bool clockRuns_ = true;
    double clock_ = 0.0;  // the value set at the start of the last frame
    int width_ = 0;
    int height_ = 0;
    std::vector<StoredKey> startKeys_;
    StoreInstallWatch watch_;
    long lastFrameStarted_ = -1;
    bool wroteFrame_ = false;
    bool writeFailed_ = false;
};

}  // namespace engine
