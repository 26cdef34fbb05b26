/*
 * Writes what a game session takes in from outside to a file that can be replayed. The constructor
 * fixes the random seed and the clock and writes the header, then hooks into the host's frame
 * input. From there each frame adds lines for clock jumps, size changes, pointers, keys and app
 * events, and Finish closes the file with the frame count and the final save. The recorder keeps
 * the same clock arithmetic as the replay, so only departures from it need a line.
 */
#include "engine/host/SessionRecorder.h"

#include <cassert>
#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

Result<std::unique_ptr<SessionRecorder>> SessionRecorder::Start(Host& host,
                                                                const std::filesystem::path& file,
                                                                std::optional<std::uint32_t> seed) {
    assert(host.framesRun() == 0 && "a recording starts before the first frame: its replay does");
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return Fail("RECORDING: cannot write " + file.string());
    // The constructor is private, which rules out make_unique here.
    return std::unique_ptr<SessionRecorder>(new SessionRecorder(host, std::move(out), file, seed));
}

SessionRecorder::SessionRecorder(Host& host, std::ofstream out, std::filesystem::path file,
                                 std::optional<std::uint32_t> seed)
    : host_(host),
      out_(std::move(out)),
      file_(std::move(file)),
      frameSeconds_(host.options().FixedFrameSeconds()),
      width_(host.renderer().Width()),
      height_(host.renderer().Height()),
      startKeys_(StoredKeys(KeyValueStore::Current())),
      watch_(KeyValueStore::WatchInstalls(
          [this](KeyValueStore& store) { startKeys_ = StoredKeys(store); })) {
    Recording header;
    header.game = BARNSTACK_VERSION;
    if (seed) Random::Seed(*seed);
    header.seed = seed ? *seed : Random::SeedFromDevice();
    header.frameSeconds = frameSeconds_;
    header.speed = host.options().speed;
    // Has to be asked before SetUnixSeconds below, which pins the clock itself.
    clockRuns_ = !Clock::IsPinned();
    clock_ = Clock::NowUnixSeconds();
    Clock::SetUnixSeconds(clock_);
    header.clockStart = clock_;
    header.clockRuns = clockRuns_;
    header.width = width_;
    header.height = height_;
    for (const std::string& name : RecordedEnvironment()) {
        const char* value = std::getenv(name.c_str());
        // An unset variable is kept as nullopt, distinct from an empty one, so that the replay can
        // unset it again.
        header.environment.emplace_back(name,
                                        value ? std::optional<std::string>(value) : std::nullopt);
    }
    out_ << RecordingHeaderText(header);
    Flush();
    host_.SetFrameInputWatcher([this](const Host::FrameInput& input) { Frame(input); });
}

SessionRecorder::~SessionRecorder() {
    // The watcher captures this, so the host must let go of it before the recorder is gone.
    host_.SetFrameInputWatcher(nullptr);
}

void SessionRecorder::Frame(const Host::FrameInput& input) {
    const long frame = input.frame;
    // True on the first frame only, since lastFrameStarted_ begins at -1 and is set just below.
    if (lastFrameStarted_ < 0) {
        // The game has opened its save by now and read nothing of it yet.
        for (const StoredKey& key : startKeys_) out_ << StoredKeyLine("start-key", key);
        startKeys_.clear();
        wroteFrame_ = true;
    }
    lastFrameStarted_ = frame;
    auto at = [frame](RecordedEvent::Kind kind) {
        RecordedEvent event;
        event.frame = frame;
        event.kind = kind;
        return event;
    };
    MoveClock(frame);
    if (host_.renderer().Width() != width_ || host_.renderer().Height() != height_) {
        width_ = host_.renderer().Width();
        height_ = host_.renderer().Height();
        RecordedEvent size = at(RecordedEvent::Kind::Size);
        size.width = width_;
        size.height = height_;
        Write(size);
    }
    for (const PointerEvent& pointer : input.pointers) {
        RecordedEvent event = at(RecordedEvent::Kind::Pointer);
        event.pointer = pointer;
        Write(event);
    }
    for (const KeyPress& key : input.keys) {
        RecordedEvent event = at(RecordedEvent::Kind::Key);
        event.key = key;
        Write(event);
    }
    for (const Host::AppEvent& app : input.appEvents) {
        RecordedEvent event = at(RecordedEvent::Kind::App);
        event.app = app;
        Write(event);
    }
    // A quiet stretch still leaves a line at frames 600, 1200 and so on. If the session breaks
    // off, the replay plays up to its last line, so these marks show how far it got.
    if (frame > 0 && frame % kReachedEveryFrames == 0) Write(at(RecordedEvent::Kind::Reached));
    // Frames that wrote nothing skip the flush.
    if (wroteFrame_) Flush();
    wroteFrame_ = false;
}

void SessionRecorder::MoveClock(long frame) {
    // What a replay computes for this frame without a clock line.
    const double expected = clock_ + (clockRuns_ && frame > 0 ? frameSeconds_ : 0.0f);
    double next = expected;
    const double pinned = Clock::NowUnixSeconds();
    // The clock no longer holds the value set last frame, so the new value is taken as it stands,
    // without adding the frame time.
    if (pinned != clock_) {
        next = pinned;  // moved since the last frame by someone else
    } else if (clockRuns_) {
        const double system = Clock::SystemUnixSeconds();
        // With clock_ at 1000 and frames of 0.02 s, expected is 1000.02. A system clock of 1000.5
        // is within the slack and ignored; one of 1003 makes the clock jump to 1003.
        if (std::fabs(system - expected) > kClockSlackSeconds) next = system;
    }
    clock_ = next;
    Clock::SetUnixSeconds(next);
    // Compared exactly on purpose: next is either a copy of expected or a value the replay could
    // not work out, and that one needs a line.
    if (next == expected) return;
    RecordedEvent move;
    move.frame = frame;
    move.kind = RecordedEvent::Kind::Clock;
    move.clock = next;
    Write(move);
}

void SessionRecorder::Write(const RecordedEvent& event) {
    out_ << RecordedEventLine(event);
    wroteFrame_ = true;
}

bool SessionRecorder::Flush() {
    out_.flush();
    if (out_) return true;
    // Logged once: the stream stays failed, and the game plays on without its recording.
    if (!writeFailed_) Log::Error("RECORDING: cannot write " + file_.string());
    writeFailed_ = true;
    return false;
}

bool SessionRecorder::Finish() {
    // The failure was logged when it happened, and a file with a gap gets no end.
    if (writeFailed_) return false;
    RecordingEnd end;
    end.frames = host_.framesRun();
    // Frames count from 0, and framesRun counts those that ran to their end. After 100 full frames
    // the last one started is 99; if it is 100, that frame was begun and cut short by a quit.
    end.quit = lastFrameStarted_ == end.frames;
    out_ << RecordingEndLine(end);
    for (const StoredKey& key : StoredKeys(KeyValueStore::Current()))
        out_ << StoredKeyLine("end-key", key);
    if (!Flush()) return false;
    // Closing can fail even after a good flush, so the stream is checked once more.
    out_.close();
    if (out_) return true;
    Log::Error("RECORDING: cannot write " + file_.string());
    return false;
}

}  // namespace engine
