/*
 * Drives a headless Host frame by frame and compares what it calls, and on which frame, with an
 * expected trace. Probe components, a routine and frame hooks write into one shared vector, each
 * entry led by Time::frameCount(), so a single comparison checks both order and frame. Other tests
 * read counters and the log instead, for drawing, run limits and screenshots. Scene, Input, Time,
 * Log and the routine runner are shared by the whole process, so the fixture resets them after
 * each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/scene/Scene.h"

namespace {

using engine::GameObject;
using engine::Host;
using engine::HostOptions;
using engine::Scene;

// Writes what the host calls, with the frame number, into a shared trace.
class Probe : public engine::Component {
public:
    // Keeps a reference, so the vector must outlive the probe.
    explicit Probe(std::vector<std::string>& trace) : trace_(trace) {}
    // Runs inside Update, after its note, so a test can change the scene in the middle of a frame.
    std::function<void()> onUpdate;

protected:
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool hasFocus) override {
        Note(hasFocus ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const std::string& what) {
        trace_.push_back(std::to_string(engine::Time::frameCount()) + " " + what);
    }
    std::vector<std::string>& trace_;
};

class HostTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::StartCapture(); }
    // Runs before the fixture's members are destroyed, so trace still exists for a probe that
    // writes to it during the clean-up.
    void TearDown() override {
        host.reset();
        engine::RoutineRunner::Main().StopAll();
        Scene::ResetForTests();
        engine::Input::ResetForTests();
        engine::Time::Reset();
        engine::Log::StopCapture();
    }

    // Headless whatever the caller passes. Create runs before the assignment frees an earlier
    // host, so a test that opens several resets the old one first.
    Host& Open(HostOptions options = {}) {
        options.headless = true;
        host = Host::Create(options);
        return *host;
    }
    Probe& AddProbe(const std::string& name = "probe") {
        return Scene::CreateGameObject(name).AddComponent<Probe>(trace);
    }
    void Note(const std::string& what) {
        trace.push_back(std::to_string(engine::Time::frameCount()) + " " + what);
    }

    std::vector<std::string> trace;
    std::unique_ptr<Host> host;
};

// Takes the function by value, so the coroutine keeps its own copy across waits. It never ends by
// itself; TearDown's StopAll stops it.
engine::Routine Noting(std::function<void(const std::string&)> note) {
    for (;;) {
        co_await engine::WaitFrame{};
        note("routine");
    }
}

TEST_F(HostTest, AFrameRunsUpdatesRoutinesHooksAndDestroysInThatOrder) {
    Host& h = Open();
    Probe& probe = AddProbe();
    GameObject& doomed = Scene::CreateGameObject("doomed");
    doomed.AddComponent<Probe>(trace);
    // Destroyed during the probe's Update, the doomed object gets no Start or Update of its own,
    // hence the single pair in the trace. Its OnDestroy comes only at the end of the frame, after
    // the hooks.
    probe.onUpdate = [&] { Scene::Destroy(&doomed); };
    engine::RoutineRunner::Main().Start(Noting([this](const std::string& what) { Note(what); }),
                                        "Noting");
    h.AddFrameHook("tweens", [&] { Note("hook tweens"); });
    h.AddFrameHook("layout", [&] { Note("hook layout"); });

    h.RunOneFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"1 Start", "1 Update", "1 LateUpdate", "1 routine",
                                               "1 hook tweens", "1 hook layout", "1 OnDestroy"}));
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60.0f);
}

TEST_F(HostTest, FocusAndQuitAreDeliveredAtTheStartOfTheNextFrameAndQuitEndsTheLoop) {
    Host& h = Open();
    AddProbe();
    h.RunOneFrame();
    trace.clear();
    h.InjectFocus(false);
    h.InjectFocus(false);  // twice is delivered twice
    h.InjectFocus(true);
    h.RunOneFrame();
    h.InjectQuit();
    h.InjectFocus(false);  // after the quit: never delivered
    // Five frames are asked for, but the quit ends the loop in frame 3, before any Update.
    h.RunFrames(5);
    EXPECT_TRUE(h.quitting());
    // The frame's time has moved on when its events are heard: what fell due before them (a
    // resting loop's steps) can be played first. So the quit's frame counts too.
    EXPECT_EQ(trace, (std::vector<std::string>{"2 Focus(false)", "2 Focus(false)", "2 Focus(true)",
                                               "2 Update", "2 LateUpdate", "3 Quit"}));
    EXPECT_EQ(engine::Time::frameCount(), 3);
}

TEST_F(HostTest, RunStopsAtTheFrameOrTimeLimitAsAQuit) {
    // An empty frames or seconds sets no such limit, and an empty dt leaves the headless 1/60 s.
    // Game time per frame is dt times speed: 2.0 s at 0.1 x 4 takes 5 frames.
    const struct {
        const char* what;
        std::optional<long> frames;
        std::optional<double> seconds;
        std::optional<float> dt;
        float speed;
        std::int64_t framesRun;
    } cases[] = {
        {"frame limit", 10, std::nullopt, std::nullopt, 1.0f, 10},
        {"seconds of game time at 1/60", std::nullopt, 1.0, std::nullopt, 1.0f, 60},
        {"seconds with a fixed dt", std::nullopt, 0.7, 0.1f, 1.0f, 7},
        {"seconds are game time, so speed counts", std::nullopt, 2.0, 0.1f, 4.0f, 5},
        {"whichever comes first", 3, 100.0, std::nullopt, 1.0f, 3},
    };
    for (const auto& c : cases) {
        HostOptions options;
        options.frames = c.frames;
        options.seconds = c.seconds;
        options.dt = c.dt;
        options.speed = c.speed;
        Host& h = Open(options);
        trace.clear();
        AddProbe();
        EXPECT_EQ(h.Run(), 0) << c.what;
        EXPECT_EQ(engine::Time::frameCount(), c.framesRun) << c.what;
        // The quit arrives within the frame that reaches the limit, not one later, and nothing is
        // noted after it.
        EXPECT_EQ(trace.back(), std::to_string(c.framesRun) + " Quit") << c.what;
        // The next case counts its frames from zero and must not find this case's probe in the
        // scene.
        host.reset();
        Scene::ResetForTests();
        engine::Time::Reset();
    }
}

// Adding a name again swaps the function but keeps its place, so a2 still runs before b. A hook
// may add and remove hooks while it runs: late first runs in frame 2, where b is gone. The thrower
// is logged and stops neither the hooks after it nor the next frame.
TEST_F(HostTest, FrameHooksRunInTheOrderAddedAndCanBeReplacedOrRemoved) {
    Host& h = Open();
    h.AddFrameHook("a", [&] { Note("a"); });
    h.AddFrameHook("b", [&] {
        Note("b");
        h.AddFrameHook("late", [&] { Note("late"); });
        h.RemoveFrameHook("b");
    });
    h.AddFrameHook("a", [&] { Note("a2"); });
    h.AddFrameHook("thrower", [] { throw std::runtime_error("bad tween"); });
    h.RunFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"1 a2", "1 b", "2 a2", "2 late"}));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error,
                                              "HOST: frame hook thrower threw: bad tween"));
}

TEST_F(HostTest, QueuedPointerEventsBelongToTheNextFrameOnly) {
    Host& h = Open();
    std::vector<std::size_t> seen;
    h.AddFrameHook("ui", [&] { seen.push_back(engine::Input::pointerEvents().size()); });
    engine::Input::Queue({engine::PointerEvent::Kind::Down, 10.0f, 20.0f});
    engine::Input::Queue({engine::PointerEvent::Kind::Up, 12.0f, 22.0f});
    h.RunFrames(2);
    EXPECT_EQ(seen, (std::vector<std::size_t>{2, 0}));
    // The events are gone after their frame, but the pointer stays where the last one put it.
    EXPECT_FLOAT_EQ(engine::Input::pointerX(), 12.0f);
}

// Remembers on which frames it was asked to draw.
class FrameRecorder final : public engine::Renderer {
public:
    explicit FrameRecorder(std::vector<long>& drawn) : drawn_(drawn) {}
    int Width() const override { return 540; }
    int Height() const override { return 960; }
    // The frame number is all that is kept; the draw list is ignored.
    void Draw(const engine::DrawList&) override { drawn_.push_back(engine::Time::frameCount()); }
    void Invalidate() override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return true; }

private:
    std::vector<long>& drawn_;
};

TEST_F(HostTest, DrawsAtTheDrawRateButAtOnceForInput) {
    HostOptions options;
    options.drawRate = 20;  // every third frame of 1/60 s
    Host& h = Open(options);
    std::vector<long> drawn;
    h.UseRenderer(std::make_unique<FrameRecorder>(drawn));
    h.RunFrames(7);
    EXPECT_EQ(drawn, (std::vector<long>{1, 4, 7}));
    engine::Input::Queue({engine::PointerEvent::Kind::Down, 10.0f, 20.0f});
    h.RunFrames(1);
    h.InjectFocus(false);
    h.RunFrames(4);
    // Frame 8 is drawn for the pointer and frame 9 for the focus change, though the next regular
    // draw was frame 10. The interval then counts from the last draw, so 9 + 3 gives 12.
    EXPECT_EQ(drawn, (std::vector<long>{1, 4, 7, 8, 9, 12}));
    EXPECT_EQ(h.framesDrawn(), 6);
}

TEST_F(HostTest, TheDrawListIsBuiltBeforeEachDrawUntilItsHookIsRemoved) {
    HostOptions options;
    options.drawRate = 30;
    Host& h = Open(options);
    int builds = 0;
    h.AddFrameHook("ui", [] {});
    // The builder goes by the name of a frame hook, and removing that hook drops it too. At 30
    // draws a second every other frame is drawn, so four frames build twice. The list is kept
    // between builds, which is why revision reaches 2.
    h.SetDrawListBuilder("ui", [&](engine::DrawList& list) {
        ++builds;
        ++list.revision;
    });
    h.RunFrames(4);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(h.drawList().revision, 2u);
    h.RemoveFrameHook("ui");
    h.RunFrames(4);
    EXPECT_EQ(builds, 2);
}

TEST_F(HostTest, AScreenshotThatCannotBeWrittenFailsTheRun) {
    HostOptions options;
    options.frames = 1;
    options.screenshot = "shot.png";
    // The failure shows in the exit code, 1 where the limit tests get 0, and in an error that
    // names the file.
    EXPECT_EQ(Open(options).Run(), 1);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "shot.png"));
}

TEST_F(HostTest, OnlyOneHostAtATimeIsCurrent) {
    EXPECT_EQ(Host::Current(), nullptr);
    Host& h = Open();
    EXPECT_EQ(Host::Current(), &h);
    // Headless there is no window, yet there is still a renderer with a size.
    EXPECT_EQ(h.window(), nullptr);
    EXPECT_EQ(h.renderer().Width(), 540);
    host.reset();
    EXPECT_EQ(Host::Current(), nullptr);
}

}  // namespace
