/*
 * Drives coroutines through a RoutineRunner and checks when they resume, end and are torn down.
 * Routines write what they do into a shared trace, and Frame() plays the host by advancing the
 * clock before stepping the runner, so a test can compare the exact order of events frame by
 * frame. The clock and the log capture are shared by the whole process, so the fixture resets the
 * clock around each test, and tests that capture the log end the capture themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;
using engine::RoutineRunner;

class RoutineRunnerTest : public ::testing::Test {
protected:
    // The clock is static, so without a reset the frame numbers and time scale of one test would
    // leak into the next.
    void SetUp() override { engine::Time::Reset(); }
    void TearDown() override { engine::Time::Reset(); }

    // One host frame: the clock moves, then routines are stepped.
    void Frame(float dt = 1.0f / 60.0f) {
        // The clock has to move first: a Step in the same frame as the wait resumes nothing.
        engine::Time::Advance(dt);
        runner.Step();
    }

    std::vector<std::string> trace;
    // Declared after trace so that it is destroyed before it: frames still suspended in the runner
    // hold references to trace.
    RoutineRunner runner;
};

// Records its destruction, so a test sees whether a routine's frame was torn down.
struct Sentinel {
    std::function<void()> onDestroy;
    ~Sentinel() { onDestroy(); }
};

// The name is taken by value because parameters are kept in the coroutine's frame and the caller's
// temporary is gone after the first wait. The trace is a reference and must outlive the routine.
// With frames == 0 the loop never waits and the body runs from start to end in one go.
Routine Steps(std::vector<std::string>& trace, std::string name, int frames) {
    trace.push_back(name + " start");
    for (int i = 1; i <= frames; ++i) {
        co_await engine::WaitFrame{};
        trace.push_back(name + " " + std::to_string(i));
    }
    trace.push_back(name + " end");
}

TEST_F(RoutineRunnerTest, StartRunsToTheFirstWaitAndARoutineWithoutWaitsIsDoneAtOnce) {
    const RoutineHandle waiting = runner.Start(Steps(trace, "a", 1), "Steps");
    EXPECT_EQ(trace, (std::vector<std::string>{"a start"}));
    EXPECT_TRUE(runner.IsRunning(waiting));

    const RoutineHandle done = runner.Start(Steps(trace, "b", 0), "Steps");
    // The handle of a finished routine still counts as set; only IsRunning tells that it has
    // ended.
    EXPECT_TRUE(done);
    EXPECT_FALSE(runner.IsRunning(done));
    EXPECT_EQ(trace.back(), "b end");
}

TEST_F(RoutineRunnerTest, StepResumesInStartOrderAndNotInTheFrameOfTheWait) {
    runner.Start(Steps(trace, "a", 2), "Steps");
    runner.Start(Steps(trace, "b", 1), "Steps");
    runner.Step();  // same frame as the Start calls: nothing resumes
    EXPECT_EQ(trace.size(), 2u);
    // Frame 1 gives "a 1", "b 1" and "b end", frame 2 gives "a 2" and "a end", and frame 3 finds
    // nothing left to resume.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"a start", "b start", "a 1", "b 1", "b end", "a 2",
                                               "a end"}));
    EXPECT_EQ(runner.RunningCount(), 0u);
}

Routine WaitThen(std::vector<int>& resumedAtFrame, engine::WaitSeconds wait) {
    co_await wait;
    resumedAtFrame.push_back(static_cast<int>(engine::Time::frameCount()));
}

Routine WaitRealThen(std::vector<int>& resumedAtFrame, engine::WaitRealSeconds wait) {
    co_await wait;
    resumedAtFrame.push_back(static_cast<int>(engine::Time::frameCount()));
}

// The resume frame is the first one at which the counted time reaches the wait. With dt 0.25 and
// scale 2, each frame adds 0.5 s of scaled time, so one second ends on frame 2, while real seconds
// add 0.25 s and end on frame 4. A resumeFrame of -1 stands for a wait that never ended.
TEST_F(RoutineRunnerTest, SecondsCountScaledTimeAndRealSecondsIgnoreTheScale) {
    const struct {
        const char* what;
        bool real;
        float seconds;
        float timeScale;
        float dt;
        int resumeFrame;
    } cases[] = {
        {"one second at 1/60 s frames", false, 1.0f, 1.0f, 1.0f / 60.0f, 60},
        {"scaled time runs twice as fast", false, 1.0f, 2.0f, 0.25f, 2},
        {"paused time never ends a wait", false, 0.1f, 0.0f, 0.25f, -1},
        {"zero seconds waits one frame", false, 0.0f, 1.0f, 0.25f, 1},
        {"real seconds ignore the scale", true, 1.0f, 2.0f, 0.25f, 4},
        {"real seconds go on while paused", true, 0.5f, 0.0f, 0.25f, 2},
    };
    for (const auto& c : cases) {
        engine::Time::Reset();
        engine::Time::setTimeScale(c.timeScale);
        std::vector<int> resumedAt;
        if (c.real) {
            runner.Start(WaitRealThen(resumedAt, {c.seconds}), "WaitRealThen");
        } else {
            runner.Start(WaitThen(resumedAt, {c.seconds}), "WaitThen");
        }
        // The cap of 100 frames ends the loop for the paused case, whose scaled time stands still.
        for (int frame = 0; frame < 100 && resumedAt.empty(); ++frame) Frame(c.dt);
        EXPECT_EQ(resumedAt.empty() ? -1 : resumedAt.front(), c.resumeFrame) << c.what;
        // The paused routine is still waiting here and refers to resumedAt, which goes away with
        // this pass of the loop.
        runner.StopAll();
    }
}

TEST_F(RoutineRunnerTest, ARoutineStartedDuringStepIsResumedOnTheNextStep) {
    auto child = [this]() -> Routine {
        trace.push_back("child start");
        co_await engine::WaitFrame{};
        trace.push_back("child 1");
    };
    auto parent = [this, child]() -> Routine {
        co_await engine::WaitFrame{};
        // Start runs the child up to its first wait before it returns, which is why "child start"
        // comes before "parent after start". The child's wait began in this frame, so the Step in
        // progress must not resume it.
        runner.Start(child(), "child");
        trace.push_back("parent after start");
    };
    runner.Start(parent(), "parent");
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"child start", "parent after start"}));
    Frame();
    EXPECT_EQ(trace.back(), "child 1");
}

TEST_F(RoutineRunnerTest, ARoutineWaitsOnAnotherAndGoesOnAtOnceWhenThatOneIsDone) {
    auto outer = [this]() -> Routine {
        // With no frames to wait, this routine is over before outer waits on it. Such a wait must
        // not suspend, so "outer past finished" is already in the trace when the outer Start
        // returns.
        const RoutineHandle finished = runner.Start(Steps(trace, "sync", 0), "Steps");
        co_await engine::WaitRoutine{finished};
        trace.push_back("outer past finished");
        co_await engine::WaitRoutine{runner.Start(Steps(trace, "inner", 2), "Steps")};
        trace.push_back("outer end");
    };
    runner.Start(outer(), "outer");
    EXPECT_EQ(trace, (std::vector<std::string>{"sync start", "sync end", "outer past finished",
                                               "inner start"}));
    Frame();
    Frame();  // inner ends, after outer was visited in this step
    EXPECT_EQ(trace.back(), "inner end");
    Frame();
    EXPECT_EQ(trace.back(), "outer end");
}

// The sentinel lives in the coroutine's frame, so its destructor shows that Stop frees the frame
// at once and not at some later Step.
TEST_F(RoutineRunnerTest, StoppingAWaitingRoutineDestroysItsFrameAndItNeverResumes) {
    bool destroyed = false;
    auto waiting = [&]() -> Routine {
        Sentinel sentinel{[&] { destroyed = true; }};
        co_await engine::WaitSeconds{1.0f};
        trace.push_back("resumed");
    };
    const RoutineHandle handle = runner.Start(waiting(), "waiting");
    runner.Stop(handle);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(runner.IsRunning(handle));
    // 120 frames of 1/60 s are two seconds, well past the one second wait, so a routine that was
    // still alive would have resumed.
    for (int i = 0; i < 120; ++i) Frame();
    EXPECT_TRUE(trace.empty());
    runner.Stop(handle);  // stopping a stopped routine is harmless
}

TEST_F(RoutineRunnerTest, StopByNameStopsEveryRoutineOfThatNameOnly) {
    // The name given to Start is what Stop matches. The "a1" and "a2" passed to Steps are just
    // labels in the trace.
    const RoutineHandle a1 = runner.Start(Steps(trace, "a1", 3), "Blink");
    const RoutineHandle a2 = runner.Start(Steps(trace, "a2", 3), "Blink");
    const RoutineHandle b = runner.Start(Steps(trace, "b", 3), "Fade");
    runner.Stop(std::string_view("Blink"));
    EXPECT_FALSE(runner.IsRunning(a1));
    EXPECT_FALSE(runner.IsRunning(a2));
    EXPECT_TRUE(runner.IsRunning(b));
}

TEST_F(RoutineRunnerTest, TheMacroNamesTheRoutineAfterItsMethod) {
    struct Lamp {
        std::vector<std::string>* trace;
        // Blink is no coroutine itself but passes on the one made by Steps. The name is still
        // "Blink", since it is taken from the call as written in the macro.
        Routine Blink(int frames) { return Steps(*trace, "blink", frames); }
    } lamp{&trace};
    const RoutineHandle handle = runner.Start(ENGINE_ROUTINE(lamp.Blink(5)));
    runner.Stop(std::string_view("Blink"));
    EXPECT_FALSE(runner.IsRunning(handle));
}

TEST_F(RoutineRunnerTest, StopOwnerStopsOnlyThatOwnersRoutines) {
    // An owner is told apart by its address alone, so two plain ints will do.
    int ownerA = 0;
    int ownerB = 0;
    const RoutineHandle a = runner.Start(Steps(trace, "a", 3), "Steps", &ownerA);
    const RoutineHandle b = runner.Start(Steps(trace, "b", 3), "Steps", &ownerB);
    runner.StopOwner(&ownerA);
    EXPECT_FALSE(runner.IsRunning(a));
    EXPECT_TRUE(runner.IsRunning(b));
}

TEST_F(RoutineRunnerTest, WaitersOfAStoppedRoutineResumeOnTheNextStep) {
    // One hundred frames keep the target from ending by itself, so only the Stop below can release
    // the waiter.
    const RoutineHandle target = runner.Start(Steps(trace, "target", 100), "Steps");
    auto waiter = [&]() -> Routine {
        co_await engine::WaitRoutine{target};
        trace.push_back("waiter resumed");
    };
    runner.Start(waiter(), "waiter");
    Frame();
    runner.Stop(target);
    // Stop does not run the waiter from within itself; the waiter finds its target gone on the
    // next Step.
    EXPECT_NE(trace.back(), "waiter resumed");
    Frame();
    EXPECT_EQ(trace.back(), "waiter resumed");
}

TEST_F(RoutineRunnerTest, StoppingARoutineThatWaitsOnAnotherLeavesTheOtherRunning) {
    const RoutineHandle target = runner.Start(Steps(trace, "target", 2), "Steps");
    auto waiter = [&]() -> Routine { co_await engine::WaitRoutine{target}; };
    const RoutineHandle waiting = runner.Start(waiter(), "waiter");
    runner.Stop(waiting);
    Frame();
    Frame();
    EXPECT_EQ(trace.back(), "target end");
    EXPECT_FALSE(runner.IsRunning(waiting));
}

TEST_F(RoutineRunnerTest, ARoutineThatStopsItselfRunsToItsNextWaitAndEndsThere) {
    RoutineHandle self;
    bool destroyed = false;
    auto selfStopping = [&]() -> Routine {
        Sentinel sentinel{[&] { destroyed = true; }};
        // This wait is needed before self is used: self is assigned when Start returns, and Start
        // runs the routine up to here.
        co_await engine::WaitFrame{};
        // A running coroutine's frame cannot be destroyed under it, so Stop takes effect at the
        // next wait. "after stop" is still written, and the frame is torn down within the same
        // Step.
        runner.Stop(self);
        trace.push_back("after stop");
        co_await engine::WaitFrame{};
        trace.push_back("after wait");
    };
    self = runner.Start(selfStopping(), "selfStopping");
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"after stop"}));
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(runner.IsRunning(self));
    Frame();
    EXPECT_EQ(trace.size(), 1u);
}

TEST_F(RoutineRunnerTest, ARoutineStoppingTheOneThatStartedItTakesEffectAtTheParentsWait) {
    RoutineHandle parentHandle;
    auto child = [&]() -> Routine {
        runner.Stop(parentHandle);
        // Without a co_return the lambda would be an ordinary function and not a coroutine.
        co_return;
    };
    auto parent = [&]() -> Routine {
        runner.Start(child(), "child");
        trace.push_back("parent goes on");
        co_await engine::WaitFrame{};
        trace.push_back("parent resumed");
    };
    // The child runs inside the parent's Start, so the handle is read from the routine first.
    Routine routine = parent();
    parentHandle = routine.Handle();
    // The child stops the parent while this Start is still running it. The parent goes on to its
    // wait and ends there, so the handle returned belongs to a routine that is already over.
    EXPECT_EQ(runner.Start(std::move(routine), "parent"), parentHandle);
    EXPECT_FALSE(runner.IsRunning(parentHandle));
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"parent goes on"}));
}

TEST_F(RoutineRunnerTest, AnExceptionEndsOnlyTheRoutineItEscapes) {
    engine::Log::StartCapture();
    auto failing = [&]() -> Routine {
        co_await engine::WaitFrame{};
        throw std::runtime_error("table missing");
    };
    const RoutineHandle bad = runner.Start(failing(), "Load");
    const RoutineHandle good = runner.Start(Steps(trace, "good", 2), "Steps");
    // The failing routine was started first, so this Step meets the exception before it reaches
    // the good one, which must still be resumed.
    Frame();
    EXPECT_FALSE(runner.IsRunning(bad));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "ROUTINE: Load"));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "table missing"));
    Frame();
    EXPECT_EQ(trace.back(), "good end");
    EXPECT_FALSE(runner.IsRunning(good));
    engine::Log::StopCapture();
}

TEST_F(RoutineRunnerTest, AnExceptionBeforeTheFirstWaitIsLoggedInStart) {
    engine::Log::StartCapture();
    auto failing = []() -> Routine {
        throw std::runtime_error("at once");
        // Never reached, but its presence makes the lambda a coroutine, so the throw happens when
        // Start runs it and not in the call failing().
        co_return;
    };
    const RoutineHandle handle = runner.Start(failing(), "Boom");
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "ROUTINE: Boom"));
    engine::Log::StopCapture();
}

TEST_F(RoutineRunnerTest, ARoutineWaitingOnItselfIsToldAndGoesOn) {
    engine::Log::StartCapture();
    RoutineHandle self;
    auto selfWaiting = [&]() -> Routine {
        co_await engine::WaitFrame{};
        // A routine waiting for its own end would wait forever. The runner logs an error and lets
        // it go on without a suspension, so "went on" appears in the same Frame.
        co_await engine::WaitRoutine{self};
        trace.push_back("went on");
    };
    self = runner.Start(selfWaiting(), "selfWaiting");
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"went on"}));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "ROUTINE:"));
    engine::Log::StopCapture();
}

TEST_F(RoutineRunnerTest, TeardownThatCallsBackIntoTheRunnerIsSafe) {
    // A local's destructor stops another routine and starts a new one while StopAll runs.
    const RoutineHandle other = runner.Start(Steps(trace, "other", 5), "Steps");
    auto cleanup = [&]() -> Routine {
        Sentinel sentinel{[&] {
            runner.Stop(other);
            runner.Start(Steps(trace, "late", 1), "Steps");
        }};
        co_await engine::WaitFrame{};
    };
    runner.Start(cleanup(), "cleanup");
    runner.StopAll();
    EXPECT_FALSE(runner.IsRunning(other));
    // The "late" routine was started from a destructor during StopAll and has to be gone as well,
    // or the count would be 1.
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST(RoutineRunner, DestroyingTheRunnerDestroysTheFramesOfRunningRoutines) {
    int destroyed = 0;
    // A named lambda: a coroutine lambda's captures live in the lambda object, not the frame.
    auto longWait = [&]() -> Routine {
        Sentinel sentinel{[&] { ++destroyed; }};
        co_await engine::WaitSeconds{10.0f};
    };
    {
        // The inner scope ends the runner while longWait and the counter still exist, since the
        // sentinels write to the counter as their frames are destroyed.
        RoutineRunner runner;
        for (int i = 0; i < 3; ++i) runner.Start(longWait(), "long");
    }
    EXPECT_EQ(destroyed, 3);
}

}  // namespace
