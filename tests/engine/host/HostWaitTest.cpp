// When the loop may wait for events: headless it never sleeps but tells the wait it would take.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/IdleMotion.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/ScreenRest.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Host;
using engine::Scene;

// The expected waits below subtract whole frames of this length. Open sets no frame length of its
// own, so they hold only while a headless host steps by a sixtieth of a second by default.
constexpr double kFrame = 1.0 / 60.0;

// Has an Update but does not say when it is due, so the loop has to run every frame for it and may
// not wait.
class Ticking : public engine::Component {
protected:
    void Update() override {}
};

// Asks for its next frame anew in each Update. The full 0.25 s is therefore still ahead after the
// quiet frames, while a routine's wait has shrunk by then.
class Timed : public engine::Component {
public:
    double dueIn = 0.25;

protected:
    void Update() override { engine::FrameDemand::InRealSeconds(dueIn); }
    // Without this the Update alone would count as a demand for every frame, as it does for
    // Ticking.
    bool SaysWhenDue() const override { return true; }
};

class Inert : public engine::Component {};

// Work a frame at a time with nothing to show until it is done, like a loader.
class Loader : public engine::Component {
public:
    int framesLeft = 3;

protected:
    void Update() override {
        if (framesLeft-- > 0) engine::FrameDemand::AtOnce();
    }
};

// A decoration that hops every 4.5 s for 0.45 s, moved 20 times a second, or drifts.
engine::IdleMotion& Decoration() {
    engine::GameObject& object = Scene::CreateGameObject("cloud");
    object.AddComponent<engine::RectTransform>();
    auto& motion = object.AddComponent<engine::IdleMotion>();
    motion.hop = 14;
    motion.every = 4.5f;
    motion.hopSeconds = 0.45f;
    motion.stepsPerSecond = 20;
    return motion;
}

// A decoration drifting 8 units a second, moved 4 times a second.
void Cloud() {
    // Starts from the hopping decoration. With the hop at zero only the drift steps are left to
    // set the next due moment, and at 4 a second they lie 0.25 s apart.
    engine::IdleMotion& cloud = Decoration();
    cloud.hop = 0;
    cloud.drift = {8, 0};
    cloud.wrap = 1500;
    cloud.stepsPerSecond = 4;
}

// The wait is taken by value, so the suspended coroutine holds its own copy and the caller's
// temporary may go.
engine::Routine Waiting(engine::WaitRealSeconds wait) {
    co_await wait;
}
engine::Routine WaitingGameTime(engine::WaitSeconds wait) {
    co_await wait;
}
// Never ends by itself; StopAll in TearDown removes it.
engine::Routine EveryFrame() {
    for (;;) co_await engine::WaitFrame{};
}

class HostWaitTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::StartCapture(); }
    // Also called by hand between the cases of a table. The runner, tweens, scene, input and time
    // are shared by the whole process, so whatever stayed behind would set the next case's wait.
    void TearDown() override {
        host.reset();
        engine::RoutineRunner::Main().StopAll();
        engine::TweenManager::Main().KillAll();
        Scene::ResetForTests();
        engine::Input::ResetForTests();
        engine::Time::Reset();
        engine::Log::StopCapture();
    }
    // The reference is good until the next Open or TearDown, as both destroy the host it points
    // to.
    Host& Open(float speed = 1.0f) {
        engine::HostOptions options;
        options.headless = true;
        options.speed = speed;
        host = Host::Create(options);
        return *host;
    }
    std::unique_ptr<Host> host;
};

TEST_F(HostWaitTest, AfterQuietFramesTheLoopWaitsUntilTheFirstMomentDue) {
    const int quiet = Host::kQuietFramesBeforeWait;
    // Time left once the quiet frames have run.
    const double afterQuiet = 0.5 - quiet * kFrame;
    struct Case {
        const char* what;
        float speed;
        std::function<void()> setUp;
        // In real seconds. One game second at speed 2 takes 0.5 s, so that case shares its value
        // with the 0.5 s real-time routine; the 5 s routine is cut to the longest wait.
        double wait;
    };
    const Case cases[] = {
        {"nothing due", 1, [] {}, Host::kLongestWait},
        {"a component without an Update", 1,
         [] { Scene::CreateGameObject("inert").AddComponent<Inert>(); }, Host::kLongestWait},
        {"a component with an Update", 1,
         [] { Scene::CreateGameObject("ticking").AddComponent<Ticking>(); }, 0},
        {"a component that says when it is due", 1,
         [] { Scene::CreateGameObject("timed").AddComponent<Timed>(); }, 0.25},
        {"a routine waiting real time", 1,
         [] { engine::RoutineRunner::Main().Start(Waiting({0.5f}), "Waiting"); }, afterQuiet},
        {"a routine waiting game time at double speed", 2,
         [] { engine::RoutineRunner::Main().Start(WaitingGameTime({1.0f}), "Waiting"); },
         afterQuiet},
        {"a routine waiting beyond the longest wait", 1,
         [] { engine::RoutineRunner::Main().Start(Waiting({5.0f}), "Waiting"); },
         Host::kLongestWait},
        {"a routine waiting for the next frame", 1,
         [] { engine::RoutineRunner::Main().Start(EveryFrame(), "EveryFrame"); }, 0},
        {"a tween", 1, [] { engine::TweenFloat([] { return 0.0f; }, [](float) {}, 1.0f, 10.0f); },
         0},
        // Steps of a quarter second, the next one 0.25 s in.
        {"a drifting decoration", 1, [] { Cloud(); }, 0.25 - quiet * kFrame},
        // Steps of 0.1 s inside a hop that began at 0.
        {"a decoration within its hop", 1, [] { Decoration(); }, 0.1 - quiet * kFrame},
        // 4 s into its 4.5 s loop: the next hop is due.
        {"a decoration between hops", 1, [] { Decoration().phase = 4.0f; }, 0.5 - quiet * kFrame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host& h = Open(c.speed);
        c.setUp();
        // Stops one short of the quiet count: these frames must plan no wait, and the next one is
        // the first that may.
        for (int frame = 1; frame < quiet; ++frame) {
            h.RunOneFrame();
            EXPECT_EQ(h.idleWaitSeconds(), 0.0) << "frame " << frame;
        }
        h.RunOneFrame();
        EXPECT_NEAR(h.idleWaitSeconds(), c.wait, 1e-5);
        // The fixture's own TearDown still follows the last case, so each round ends with a SetUp
        // to leave it a running log capture.
        TearDown();
        SetUp();
    }
}

TEST_F(HostWaitTest, InputAndEventsRestartTheQuietFrames) {
    Host& h = Open();
    // Counts frames up to and including the first that plans a wait. It gives 0 when 20 frames
    // pass without one, which cannot be mistaken for a frame number.
    auto framesToWait = [&h] {
        for (int frame = 1; frame <= 20; ++frame) {
            h.RunOneFrame();
            if (h.idleWaitSeconds() > 0.0) return frame;
        }
        return 0;
    };
    EXPECT_EQ(framesToWait(), Host::kQuietFramesBeforeWait);
    // The frames after a wait are watched again, fewer of them.
    EXPECT_EQ(framesToWait(), Host::kQuietFramesAfterWait);
    h.RunFrames(2);
    engine::Input::Queue({engine::PointerEvent::Kind::Down, 10.0f, 20.0f});
    // One more than the quiet count, because the frame that takes the event is not quiet itself.
    // The full count applies again, not the shorter one used after a wait.
    EXPECT_EQ(framesToWait(), Host::kQuietFramesBeforeWait + 1);
    h.RunFrames(2);
    h.InjectFocus(false);
    EXPECT_EQ(framesToWait(), Host::kQuietFramesBeforeWait + 1);
    // A hook that injects an event for the next frame keeps this one from waiting.
    h.RunFrames(Host::kQuietFramesAfterWait - 1);
    // The last call ended on a wait and one frame fewer than the shorter count has run since, so
    // this frame would wait if the hook injected nothing.
    h.AddFrameHook("focus", [&h] { h.InjectFocus(true); });
    h.RunOneFrame();
    h.RemoveFrameHook("focus");
    EXPECT_EQ(h.idleWaitSeconds(), 0.0);
}

TEST_F(HostWaitTest, AComponentWithAnUpdateKeepsItsFramesWhileActive) {
    Host& h = Open();
    engine::GameObject& object = Scene::CreateGameObject("ticking");
    object.AddComponent<Ticking>();
    // Twice the quiet count, so a zero here cannot come from quiet frames that are still being
    // counted.
    h.RunFrames(Host::kQuietFramesBeforeWait * 2);
    EXPECT_EQ(h.idleWaitSeconds(), 0.0);
    object.SetActive(false);
    // An inactive object's Update no longer asks for frames, and one full run of quiet frames is
    // enough to reach the longest wait.
    h.RunFrames(Host::kQuietFramesBeforeWait);
    EXPECT_EQ(h.idleWaitSeconds(), Host::kLongestWait);
}

TEST_F(HostWaitTest, FramesAskedAtOnceAreNotPacedAndTheFrameAfterThemIsDrawn) {
    Host& h = Open();
    Scene::CreateGameObject("loader").AddComponent<Loader>();
    // Drawn at 30 a second, every other frame of 1/60 s: the first and the third.
    h.RunFrames(3);
    EXPECT_TRUE(h.nextFrameAtOnce());
    EXPECT_EQ(h.idleWaitSeconds(), 0.0);
    EXPECT_EQ(h.framesDrawn(), 2);
    // The loader is done: its last frame is shown now, not a draw interval later.
    h.RunOneFrame();
    EXPECT_FALSE(h.nextFrameAtOnce());
    EXPECT_EQ(h.framesDrawn(), 3);
    h.RunOneFrame();
    EXPECT_EQ(h.framesDrawn(), 3);
}

TEST_F(HostWaitTest, TheScreenRestsAfterQuietSecondsOrWithoutFocusAndInputEndsItAtOnce) {
    engine::HostOptions options;
    options.headless = true;
    options.restAfter = 0.5;
    host = Host::Create(options);
    Host& h = *host;
    h.RunFrames(29);
    EXPECT_FALSE(engine::ScreenRest::IsResting());
    h.RunOneFrame();
    EXPECT_TRUE(engine::ScreenRest::IsResting());
    // Nothing is due: after the frame that woke, the loop may wait again straight away.
    EXPECT_GT(h.idleWaitSeconds(), 0.0);
    h.RunOneFrame();
    EXPECT_GT(h.idleWaitSeconds(), 0.0);

    engine::Input::Queue({engine::PointerEvent::Kind::Move, 10.0f, 20.0f});
    h.RunOneFrame();
    EXPECT_FALSE(engine::ScreenRest::IsResting());
    h.InjectFocus(false);
    h.RunOneFrame();
    EXPECT_TRUE(engine::ScreenRest::IsResting());
    h.InjectFocus(true);
    h.RunOneFrame();
    EXPECT_FALSE(engine::ScreenRest::IsResting());
    host.reset();
    EXPECT_FALSE(engine::ScreenRest::IsResting());

    // Headless, unless asked, never rests.
    Host& plain = Open();
    plain.RunFrames(600);
    EXPECT_FALSE(engine::ScreenRest::IsResting());
}

}  // namespace
