/*
 * Drives the tween manager with tweens of plain floats, so no scene is needed. A tween reads its
 * start through a getter, writes through a setter, and advances in a manager step that follows a
 * clock advance. The tests pin down when a tween begins and completes, what killing does to its
 * value and its completion, and what happens when callbacks start or kill tweens during a step.
 * Manager and clock are global, so the fixture clears both after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"

namespace {

using engine::Completion;
using engine::Ease;
using engine::Time;
using engine::Tween;
using engine::TweenClock;
using engine::TweenManager;

// The setters made by the helper capture the fixture, so a tween that outlived its test would
// write into a destroyed object. KillAll in the tear-down prevents that.
class TweenManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    void TearDown() override {
        TweenManager::Main().KillAll();
        Time::Reset();
    }

    // One host frame: the clock moves, then the tweens are stepped.
    static void Frame(float dt) {
        Time::Advance(dt);
        TweenManager::Main().Step();
    }

    // Linear easing replaces the default, so expected values follow by simple proportion. A test
    // can still set another ease on the returned handle.
    Tween FloatTo(float to, float duration) {
        return engine::TweenFloat([this] { return value; }, [this](float v) { value = v; }, to,
                                  duration)
            .SetEase(Ease::Linear);
    }

    float value = 0.0f;
    std::vector<std::string> trace;
};

TEST_F(TweenManagerTest, CompletesInTheFirstStepAtWhichTheDurationHasPassed) {
    struct Case {
        float duration;
        float frame;
        int framesToComplete;
    };
    // 0.3 s in 0.1 s frames: float sums reach 0.3 only at the third frame or later, never
    // earlier. A zero duration completes in the next step even when that step is empty.
    const std::vector<Case> cases{{0.3f, 0.1f, 3}, {0.25f, 0.1f, 3}, {1.0f, 0.5f, 2},
                                  {0.0f, 0.0f, 1}, {-1.0f, 0.1f, 1}, {0.1f, 1.0f, 1}};
    // For 0.25 s in frames of 0.1 s the sums are 0.1, 0.2 and 0.3, so the third frame is the first
    // to pass the duration. A negative duration acts like zero and ends in the first step.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "duration " << c.duration << " frame " << c.frame);
        value = 0.0f;
        int completions = 0;
        Tween tween = FloatTo(10.0f, c.duration).OnComplete([&] { ++completions; });
        int frames = 0;
        // The cap of 100 frames turns a tween that does not end into a failed check instead of a
        // hang.
        while (tween.IsActive() && frames < 100) {
            Frame(c.frame);
            ++frames;
        }
        EXPECT_GE(frames, c.framesToComplete);
        EXPECT_LE(frames, c.framesToComplete + 1);  // float rounding of the frame sum
        // Exact, because the completing step writes the target itself, even where a frame of 1 s
        // runs far past a duration of 0.1 s.
        EXPECT_EQ(value, 10.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenManagerTest, WritesTheEasedValueBetweenTheEnds) {
    FloatTo(8.0f, 1.0f).SetEase(Ease::InQuad);
    // The eased share is the square of the progress: 8 * 0.5^2 = 2, then 8 * 0.75^2 = 4.5.
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 4.5f);
}

TEST_F(TweenManagerTest, UsesTheDefaultEaseWhenNoneIsSet) {
    engine::TweenFloat([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, engine::Evaluate(engine::kDefaultEase, 0.5f));
}

TEST_F(TweenManagerTest, UnscaledTweensRunWhileGameTimeIsStopped) {
    float scaled = 0.0f;
    Tween game =
        engine::TweenFloat([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 0.3f);
    Tween window = FloatTo(1.0f, 0.3f).SetUpdate(TweenClock::Unscaled);
    // A scale of 0 stops game time but not the unscaled clock, so the same frames finish one tween
    // and leave the other at its start. Four frames where three would do on paper leave room for
    // rounding in the sum.
    Time::setTimeScale(0.0f);
    for (int i = 0; i < 4; ++i) Frame(0.1f);
    EXPECT_FALSE(window.IsActive());
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(game.IsActive());
    EXPECT_EQ(scaled, 0.0f);

    Time::setTimeScale(2.0f);
    Frame(0.1f);
    // At scale 2 a frame of 0.1 s counts as 0.2 s, which is two thirds of the duration. The next
    // frame reaches 0.4 s and ends the tween.
    EXPECT_NEAR(scaled, engine::Evaluate(engine::kDefaultEase, 0.2f / 0.3f), 1e-5f);
    Frame(0.1f);
    EXPECT_FALSE(game.IsActive());
}

TEST_F(TweenManagerTest, DelayHoldsTheStartAndTheStartValueIsReadWhenTheTweenBegins) {
    Tween tween = FloatTo(10.0f, 1.0f).SetDelay(0.5f);
    Frame(0.25f);
    value = 4.0f;  // changed while the tween waits: it starts from here
    // The delay is used up exactly here, 0.25 + 0.25 = 0.5, with no time left over for the tween,
    // so the value is still 4. Half the duration later it is 4 + 0.5 * (10 - 4) = 7.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Frame(0.5f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenManagerTest, KillStopsWhereItIsWithoutCompletionUnlessAskedTo) {
    int completions = 0;
    Tween silent = FloatTo(10.0f, 1.0f).OnComplete([&] { ++completions; });
    Frame(0.5f);
    silent.Kill();
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(silent.IsActive());

    // This tween starts from 5, where the killed one left the value. Completion::Run then writes
    // the target and calls the completion at once, without waiting for a step.
    Tween completed = FloatTo(-2.0f, 1.0f).OnComplete([&] { ++completions; });
    Frame(0.5f);
    completed.Kill(Completion::Run);
    EXPECT_EQ(value, -2.0f);
    EXPECT_EQ(completions, 1);
    completed.Kill(Completion::Run);  // already over
    Frame(1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenManagerTest, KillWithCompletionBeforeTheFirstStepStillEndsAtTheTarget) {
    value = 3.0f;
    // The tween is still in its delay and has not begun, yet it ends at 7: finishing takes the
    // target alone, not a start value or any elapsed time.
    FloatTo(7.0f, 1.0f).SetDelay(5.0f).Kill(Completion::Run);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenManagerTest, ATweenWhoseTargetIsGoneEndsSilently) {
    auto alive = std::make_shared<bool>(true);
    int completions = 0;
    // The address serves as the key for killing, and the shared flag tells whether the target
    // still lives.
    Tween tween = FloatTo(10.0f, 1.0f).SetTarget(&value, alive).OnComplete([&] { ++completions; });
    Frame(0.5f);
    *alive = false;
    // The handle sees the flag at once, before any step. From then on even Completion::Run neither
    // writes nor calls back, so the value stays at 5, its half-way point.
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(Completion::Run);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, KillByTargetReachesOnlyThatTargetsTweens) {
    float other = 0.0f;
    FloatTo(10.0f, 1.0f).SetTarget(&value);
    FloatTo(10.0f, 1.0f).SetTarget(&value).OnComplete([&] { trace.push_back("completed"); });
    engine::TweenFloat([&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
        .SetTarget(&other);
    // Both tweens under this key are counted, though only one has a completion to run.
    EXPECT_EQ(TweenManager::Main().Kill(&value, Completion::Run), 2);
    EXPECT_EQ(trace, std::vector<std::string>{"completed"});
    EXPECT_EQ(TweenManager::Main().Kill(&value), 0);
    // Null matches nothing rather than everything, so the tween on the other float stays the one
    // still active.
    EXPECT_EQ(TweenManager::Main().Kill(nullptr), 0);
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 1u);
}

TEST_F(TweenManagerTest, ATweenStartedInACompletionBeginsNextStepFromTheEndValue) {
    // The click pulse: shrink, then grow from wherever the shrink ended.
    Tween first = FloatTo(0.8f, 0.1f).OnComplete([&] {
        trace.push_back("shrunk");
        FloatTo(1.2f, 0.1f).OnComplete([&] { trace.push_back("grown"); });
    });
    // Set after the tween is created but before its first step. The start is read when the tween
    // begins, so the shrink runs from 1 and not from 0.
    value = 1.0f;
    Frame(0.1f);
    EXPECT_EQ(value, 0.8f);
    EXPECT_EQ(trace, std::vector<std::string>{"shrunk"});
    // The growing tween was created inside the last step and starts with this one: half of its 0.1
    // s gives 0.8 + 0.5 * 0.4 = 1.
    Frame(0.05f);
    EXPECT_FLOAT_EQ(value, 1.0f);
    Frame(0.05f);
    EXPECT_EQ(value, 1.2f);
    EXPECT_EQ(trace, (std::vector<std::string>{"shrunk", "grown"}));
}

TEST_F(TweenManagerTest, ACompletionMayKillOtherTweensAndItsOwn) {
    // Declared ahead of the callback, which captures it by reference, and filled in after the
    // first tween exists, so that the first one is the older of the two.
    Tween later;
    Tween first = FloatTo(1.0f, 0.1f);
    first.OnComplete([&] {
        first.Kill(Completion::Run);  // its own handle: already over, nothing happens
        later.Kill();
        TweenManager::Main().KillAll();
        trace.push_back("first");
    });
    later = engine::TweenFloat([] { return 0.0f; }, [&](float) { trace.push_back("later moved"); },
                               1.0f, 1.0f);
    // The first tween completes here and kills the other during the same step. The other's setter
    // must then not run, not even for the rest of this step, or it would show up in the trace.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(trace, std::vector<std::string>{"first"});
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0u);
}

TEST_F(TweenManagerTest, TheNewestTweenOfAValueWinsTheFrame) {
    FloatTo(10.0f, 1.0f);
    FloatTo(-10.0f, 1.0f);
    // Both tweens write their targets in this step. The one created later has to write last for
    // -10 to remain.
    Frame(1.0f);
    EXPECT_EQ(value, -10.0f);
}

TEST_F(TweenManagerTest, AnEmptyHandleIsHarmless) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    // Each call on an empty handle returns a handle again, so a whole chain can be written without
    // a check. The completion must not run, even when the kill asks for it.
    none.SetEase(Ease::OutBack)
        .SetDelay(1.0f)
        .OnComplete([&] { trace.push_back("ran"); })
        .Kill(Completion::Run);
    EXPECT_TRUE(trace.empty());
}

TEST_F(TweenManagerTest, TheHostStepsTheMainManagerOnceAFrame) {
    engine::HostOptions options;
    options.headless = true;
    options.dt = 0.1f;
    auto host = engine::Host::Create(options);
    ASSERT_NE(host, nullptr);
    Tween tween = FloatTo(3.0f, 0.3f);
    // The test does not step the manager itself, so the value moves only if the host does it
    // within its frame: 3 * 0.1 / 0.3 = 1 after the first.
    host->RunFrames(1);
    EXPECT_NEAR(value, 1.0f, 1e-5f);
    host->RunFrames(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(value, 3.0f);
}

}  // namespace
