/*
 * Replays a recorded session without drawing and reports whether it ended with the same save. The
 * constructor restores the starting state and must run before the game opens its store; Play then
 * swaps in a renderer of the recorded size and, frame by frame, feeds the input and runs the host.
 * A single cursor moves through the event list, shared by the main loop and the extra quitting
 * frame. What went differently is collected in a ReplayOutcome, which DescribeReplay turns into
 * text.
 */
#include "engine/host/SessionReplay.h"

#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

// Draws nothing, at the size the recorded session's renderer had.
class ReplayRenderer final : public Renderer {
public:
    ReplayRenderer(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(const DrawList&) override {}
    void Invalidate() override {}
    bool SaveScreenshot(const std::filesystem::path& path) override {
        Log::Error("RENDER: no screenshot in a replay: " + path.string());
        return false;
    }
    // Called for recorded size events, before the frame runs, so the game reads the new size in
    // the same frame as in the recording.
    void Resize(int width, int height) {
        width_ = width;
        height_ = height;
    }

private:
    int width_;
    int height_;
};

namespace {

constexpr std::size_t kDifferencesShown = 10;

std::string Shown(const StoreValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return fmt::format("int {}", *number);
    if (const auto* number = std::get_if<float>(&value)) return fmt::format("float {}", *number);
    return fmt::format("string \"{}\"", std::get<std::string>(value));
}

std::vector<std::string> Differences(const std::vector<StoredKey>& recorded,
                                     const std::vector<StoredKey>& replayed) {
    // Pairs the recorded and replayed value of each key; a null pointer means that side lacks the
    // key. The pointers refer into the two vectors, which outlive the map, and the map's order
    // sorts the lines by key.
    std::map<std::string, std::pair<const StoreValue*, const StoreValue*>> both;
    for (const StoredKey& key : recorded) both[key.key].first = &key.value;
    for (const StoredKey& key : replayed) both[key.key].second = &key.value;
    std::vector<std::string> lines;
    for (const auto& [key, values] : both) {
        const auto [was, is] = values;
        if (was && is && SameStoreValue(*was, *is)) continue;
        lines.push_back(key + ": " + (was ? "recorded " + Shown(*was) : "not in the recording") +
                        ", " + (is ? "replayed " + Shown(*is) : "not stored in the replay"));
    }
    return lines;
}

}  // namespace

HostOptions SessionReplay::HostOptionsFor(const Recording& recording, const HostOptions& given) {
    // Starts from defaults rather than from the given options, so that other settings of the
    // caller do not leak into the replay.
    HostOptions options;
    options.headless = true;
    options.memorySave = true;
    options.assets = given.assets;
    options.log = given.log;
    options.dt = recording.frameSeconds;
    options.speed = recording.speed;
    options.width = recording.width;
    options.height = recording.height;
    options.sizeGiven = true;
    return options;
}

SessionReplay::SessionReplay(Recording recording)
    : recording_(std::move(recording)), clock_(recording_.clockStart) {
    Random::Seed(recording_.seed);
    Clock::SetUnixSeconds(clock_);
    for (const auto& [name, value] : recording_.environment) {
        if (value) {
            // The 1 makes setenv overwrite a value this process already has.
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }
    // The keys go into the store in use now and, through the watch, into any store installed
    // later, so it does not matter which of the two the game ends up reading.
    PutStoredKeys(KeyValueStore::Current(), recording_.startKeys);
    watch_ = KeyValueStore::WatchInstalls(
        [this](KeyValueStore& store) { PutStoredKeys(store, recording_.startKeys); });
}

void SessionReplay::GiveFrame(Host& host, long frame, std::size_t& next) {
    // The same step the recorder expects in MoveClock; a different rule here would make the clock
    // drift from the recorded one.
    if (recording_.clockRuns && frame > 0) clock_ += recording_.frameSeconds;
    const std::vector<RecordedEvent>& events = recording_.events;
    // Relies on events being sorted by frame. The cursor stops at the first event of another frame
    // and stays there for the next call.
    for (; next < events.size() && events[next].frame == frame; ++next) {
        const RecordedEvent& event = events[next];
        switch (event.kind) {
            case RecordedEvent::Kind::Pointer:
                Input::Queue(event.pointer);
                break;
            case RecordedEvent::Kind::Key:
                Keys::Queue(event.key);
                break;
            case RecordedEvent::Kind::App:
                if (event.app.kind == Host::AppEvent::Kind::Quit) {
                    host.InjectQuit();
                } else {
                    host.InjectFocus(event.app.hasFocus);
                }
                break;
            case RecordedEvent::Kind::Clock:
                // Replaces the value advanced above instead of adding to it.
                clock_ = event.clock;
                break;
            case RecordedEvent::Kind::Size:
                renderer_->Resize(event.width, event.height);
                break;
            case RecordedEvent::Kind::Reached:
                break;
        }
    }
    // Set once, after the events, so the frame sees the recorded jump if there was one.
    Clock::SetUnixSeconds(clock_);
}

ReplayOutcome SessionReplay::Play(Host& host) {
    auto renderer = std::make_unique<ReplayRenderer>(recording_.width, recording_.height);
    // The host takes ownership; the plain pointer is kept so that GiveFrame can resize the
    // renderer.
    renderer_ = renderer.get();
    host.UseRenderer(std::move(renderer));
    ReplayOutcome outcome;
    const std::optional<RecordingEnd>& end = recording_.end;
    const std::vector<RecordedEvent>& events = recording_.events;
    // Without its end (the session broke off), the recording is played to its last line.
    const long frames = end ? end->frames : (events.empty() ? 0 : events.back().frame + 1);
    std::size_t next = 0;
    for (long frame = 0; frame < frames; ++frame) {
        // Checked before a frame starts, so a quit seen at frame 6 happened while frame 5 ran,
        // hence the frame - 1 in the message.
        if (host.quitting()) {
            if (end)
                outcome.divergence = fmt::format(
                    "the replayed game quit at frame {}; the recorded one ran {} frames", frame - 1,
                    frames);
            break;
        }
        GiveFrame(host, frame, next);
        host.RunOneFrame();
    }
    // The quitting frame is not part of end->frames. With 100 full frames, 0 to 99, the loop above
    // plays those, and frame 100 is given its input here and should make the host quit.
    if (outcome.divergence.empty() && end && end->quit) {
        GiveFrame(host, frames, next);
        host.RunOneFrame();
        if (!host.quitting())
            outcome.divergence =
                fmt::format("the recorded game quit at frame {}; the replayed one went on", frames);
    }
    // As the loop ends a session it stops (a frame limit).
    host.QuitNow();
    outcome.frames = host.framesRun();
    // Without an end there is no final save to compare with, so compared stays false.
    if (!end) return outcome;
    outcome.compared = true;
    outcome.differences = Differences(end->keys, StoredKeys(KeyValueStore::Current()));
    return outcome;
}

std::string DescribeReplay(const ReplayOutcome& outcome, const std::string& source) {
    // Tested before Matches(), which would also be true for a replay that compared nothing.
    if (!outcome.compared)
        return fmt::format(
            "{} has no end (the recorded game did not close normally): replayed its {} frames, "
            "nothing to compare\n",
            source, outcome.frames);
    if (outcome.Matches())
        return fmt::format("replayed {} frames of {}: the save ends as recorded\n", outcome.frames,
                           source);
    std::string text = fmt::format("the replay of {} left the recorded session:\n", source);
    if (!outcome.divergence.empty()) text += "  " + outcome.divergence + "\n";
    for (std::size_t i = 0; i < outcome.differences.size() && i < kDifferencesShown; ++i)
        text += "  " + outcome.differences[i] + "\n";
    // With 13 differences, ten are listed and this line reports the other 3.
    if (outcome.differences.size() > kDifferencesShown)
        text += fmt::format("  and {} more keys\n", outcome.differences.size() - kDifferencesShown);
    return text;
}

}  // namespace engine
