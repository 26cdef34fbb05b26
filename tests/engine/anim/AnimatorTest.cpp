/*
 * Exercises the Animator by stepping the global clock by hand: Frame advances Time, then runs one
 * scene update, and the tests compare transforms, opacity and state names with values worked out
 * from the clips. Track and Clip build animations in code, while the last three tests read them
 * from JSON. Time and the scene are global, so the fixture resets them around tests; log capture
 * is started by the tests that need it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneUpdater.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/TemplateInstantiate.h"
#include "engine/ui/TemplateParser.h"

namespace {

using engine::Animator;
using engine::AnimClip;
using engine::AnimProperty;
using engine::AnimTrack;
using engine::GameObject;
using engine::Log;
using engine::Scene;
using engine::Time;
using engine::Vec3;

// With an empty path the track drives the animator's own object; otherwise the path names a
// descendant. Keys go through AddKey, which keeps them sorted.
AnimTrack Track(AnimProperty property, std::vector<engine::AnimKey> keys, std::string path = {}) {
    AnimTrack track;
    track.property = property;
    track.path = std::move(path);
    for (const auto& key : keys) track.AddKey(key.time, key.value);
    return track;
}

AnimClip Clip(std::vector<AnimTrack> tracks, bool loop = false) {
    AnimClip clip;
    clip.tracks = std::move(tracks);
    clip.loop = loop;
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { Time::Reset(); }
    // Objects and time outlive a test unless reset here, and a leftover animator would go on being
    // updated by the next test's frames.
    void TearDown() override {
        Scene::ResetForTests();
        Time::Reset();
    }

    static void Frame(float dt) {
        // Time moves first so that the update plays this frame's dt and not the previous one.
        Time::Advance(dt);
        engine::SceneUpdater::Update();
    }

    // A toast: shown at full size, "Close" shrinks it over 0.5 s.
    Animator& Toast() {
        // "Show" is added first and no default is named, so it is the state the toast starts in.
        // Its single key simply holds the scale at 1.
        Animator& anim = object.AddComponent<Animator>();
        anim.AddState("Show", Clip({Track(AnimProperty::Scale, {{0.0f, {1, 1, 1}}})}));
        anim.AddState("Close",
                      Clip({Track(AnimProperty::Scale, {{0.0f, {1, 1, 1}}, {0.5f, {0, 0, 0}}})}));
        anim.AddTransition("Close", "Close");
        return anim;
    }

    // The framework builds a new fixture for each test, so each starts with its own object,
    // created before SetUp runs.
    GameObject& object = Scene::CreateGameObject("toast");
};

TEST_F(AnimatorTest, TheDefaultStatePlaysFromTheFirstFrameAndHoldsItsEnd) {
    object.transform().SetLocalScale({0, 0, 0});
    Animator& anim = object.AddComponent<Animator>();
    anim.AddState("Grow",
                  Clip({Track(AnimProperty::Scale, {{0.0f, {0, 0, 0}}, {1.0f, {2, 2, 2}}})}));
    Frame(0.25f);  // Start enters the state, the Update plays the frame's time
    EXPECT_EQ(anim.currentState(), "Grow");
    // A quarter of the one-second clip from 0 to 2 gives 0.5.
    EXPECT_EQ(object.transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(anim.isHolding());
    // The total of 1.25 s runs past the clip's end, so the last key is held and not overshot.
    Frame(1.0f);
    EXPECT_EQ(object.transform().localScale(), (Vec3{2, 2, 2}));
    EXPECT_TRUE(anim.isHolding());
}

TEST_F(AnimatorTest, ATriggerMovesToItsStateAtTheNextUpdate) {
    Animator& anim = Toast();
    Frame(0.1f);
    anim.SetTrigger("Close");
    // Setting a trigger only records it; the state changes in the next update.
    EXPECT_EQ(anim.currentState(), "Show");
    Frame(0.25f);
    EXPECT_EQ(anim.currentState(), "Close");
    // The frame that takes the transition also plays its whole 0.25 s in the new state: half of
    // the 0.5 s clip, so the scale is halfway from 1 to 0.
    EXPECT_EQ(object.transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    Frame(0.25f);
    EXPECT_EQ(object.transform().localScale(), (Vec3{0, 0, 0}));
    Frame(0.25f);  // the trigger was used up: no restart
    EXPECT_EQ(object.transform().localScale(), (Vec3{0, 0, 0}));
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatLeavesOnIt) {
    Animator& anim = object.AddComponent<Animator>();
    // The third argument names the state to go to when the clip ends, here after 0.2 s.
    anim.AddState("Intro",
                  Clip({Track(AnimProperty::RotationZ, {{0.0f, {0, 0, 0}}, {0.2f, {90, 0, 0}}})}),
                  "Idle");
    anim.AddState("Idle", Clip({}));
    anim.AddState("Out", Clip({Track(AnimProperty::RotationZ, {{0.0f, {-45, 0, 0}}})}));
    // The third argument limits this transition to "Idle", so the trigger has to stay pending
    // while "Intro" plays.
    anim.AddTransition("Leave", "Out", "Idle");
    Frame(0.1f);
    anim.SetTrigger("Leave");  // "Intro" has no way out on it
    Frame(0.1f);
    EXPECT_EQ(anim.currentState(), "Idle");  // its clip ended and handed over
    // "Idle" has no tracks, so the angle "Intro" ended on stays. Rotation tracks take the angle in
    // degrees from the key's first component.
    EXPECT_FLOAT_EQ(object.transform().localRotationZ(), 90.0f);
    // The trigger set two frames earlier is still pending and is used now that "Idle" is the
    // current state.
    Frame(0.1f);
    EXPECT_EQ(anim.currentState(), "Out");
    EXPECT_FLOAT_EQ(object.transform().localRotationZ(), -45.0f);
}

TEST_F(AnimatorTest, RebindRestoresTheAuthoredValuesClearsTriggersAndStartsOver) {
    // Set before the animator first runs, so this is the authored position that Rebind has to
    // bring back.
    object.transform().SetLocalPosition({0, 40, 0});
    Animator& anim = object.AddComponent<Animator>();
    anim.AddState("Show", Clip({}));
    anim.AddState("Close",
                  Clip({Track(AnimProperty::Position, {{0.0f, {0, 40, 0}}, {0.5f, {0, 200, 0}}})}));
    anim.AddTransition("Close", "Close");
    Frame(0.1f);
    anim.SetTrigger("Close");
    // One second is longer than the 0.5 s clip, so the position rests on its last key.
    Frame(1.0f);
    EXPECT_EQ(object.transform().localPosition(), (Vec3{0, 200, 0}));

    anim.SetTrigger("Close");  // pending when the toast is shown again
    anim.Rebind();
    // Rebind takes effect at once, with no frame in between.
    EXPECT_EQ(anim.currentState(), "Show");
    EXPECT_EQ(anim.stateTime(), 0.0f);
    EXPECT_EQ(object.transform().localPosition(), (Vec3{0, 40, 0}));
    // Had the pending trigger survived Rebind, this frame would move the toast to "Close" again.
    Frame(0.1f);
    EXPECT_EQ(anim.currentState(), "Show");
}

TEST_F(AnimatorTest, PlayJumpsToAStateAndAnUnknownNameChangesNothing) {
    Animator& anim = Toast();
    Log::StartCapture();
    // Called before any frame has run: the state changes immediately, and the first update must
    // carry on from it and not fall back to "Show".
    anim.Play("Close");
    EXPECT_EQ(anim.currentState(), "Close");
    Frame(0.25f);
    EXPECT_EQ(object.transform().localScale(), (Vec3{0.5f, 0.5f, 0.5f}));
    anim.Play("Open");
    // The unknown name leaves the current state alone and is only reported as a warning.
    EXPECT_EQ(anim.currentState(), "Close");
    EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Warning, "ANIM: no state \"Open\""));
}

TEST_F(AnimatorTest, LoopingClipsWrapAndUnscaledAnimatorsIgnoreTheTimeScale) {
    Animator& anim = object.AddComponent<Animator>();
    anim.AddState(
        "Spin",
        Clip({Track(AnimProperty::RotationZ, {{0.0f, {0, 0, 0}}, {1.0f, {360, 0, 0}}})}, true));
    anim.SetUpdate(engine::TweenClock::Unscaled);
    // A time scale of 0 stops scaled time, so movement in the next two frames can come only from
    // the unscaled clock.
    Time::setTimeScale(0.0f);
    Frame(0.5f);
    Frame(0.75f);
    // 0.5 s and 0.75 s make 1.25 s, which wraps to 0.25 s of a one-second turn: 90 of 360 degrees.
    // The tolerance allows for rounding in the wrap.
    EXPECT_NEAR(object.transform().localRotationZ(), 90.0f, 1e-3f);
    EXPECT_FALSE(anim.isHolding());

    anim.SetUpdate(engine::TweenClock::Scaled);
    Frame(0.5f);
    // Back on scaled time, the frame adds nothing and the angle stays where it was.
    EXPECT_NEAR(object.transform().localRotationZ(), 90.0f, 1e-3f);
}

TEST_F(AnimatorTest, TracksReachChildrenAndAlphaGoesThroughTheGroupOpacity) {
    // The inner call creates "Root" under the toast first, so the icon ends up at the path
    // "Root/icon".
    GameObject& icon = Scene::CreateGameObject("icon", &Scene::CreateGameObject("Root", &object));
    Animator& anim = object.AddComponent<Animator>();
    anim.AddState(
        "Fade",
        Clip({Track(AnimProperty::Alpha, {{0.0f, {1, 0, 0}}, {1.0f, {0, 0, 0}}}, "Root/icon"),
              Track(AnimProperty::Scale, {{0.0f, {3, 3, 3}}}, "Root/missing")}));
    Log::StartCapture();
    Frame(0.25f);
    Frame(0.25f);
    // The icon was created without a CanvasGroup; the alpha track has to add one to have an
    // opacity to drive.
    ASSERT_NE(icon.GetComponent<engine::CanvasGroup>(), nullptr);
    // Two frames of 0.25 s reach the middle of the fade from 1 to 0.
    EXPECT_FLOAT_EQ(icon.GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    anim.Rebind();
    int warnings = 0;
    for (const auto& line : Log::Captured())
        warnings += line.text.find("no child \"Root/missing\"") != std::string::npos;
    // Two frames and a Rebind have passed, yet the missing child is reported once and the other
    // track still plays.
    EXPECT_EQ(warnings, 1);
    EXPECT_FLOAT_EQ(icon.GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnObjects) {
    Scene::CreateGameObject("icon", &object);
    Animator& anim = object.AddComponent<Animator>();
    anim.AddState(
        "Pop", Clip({Track(AnimProperty::Scale, {{0.0f, {0, 0, 0}}, {1.0f, {2, 2, 2}}}, "icon")}));
    // Copied before any frame has run, so the copy has to start by itself and find its own "icon".
    GameObject* copy = engine::Instantiate(object);
    ASSERT_NE(copy, nullptr);
    // An inactive original gets no updates, so only the copy can move.
    object.SetActive(false);
    Frame(0.5f);
    // The copy's 1 is halfway from 0 to 2, while the original's 1 is its untouched scale. The
    // values are equal, so the state names below tell the two apart.
    EXPECT_EQ(copy->Find("icon")->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(object.Find("icon")->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(copy->GetComponent<Animator>()->currentState(), "Pop");
    // The empty name shows that the original never entered a state.
    EXPECT_EQ(anim.currentState(), "");
}

TEST_F(AnimatorTest, ATemplateAnimatorClosesAToast) {
    // "Close" is listed first, so starting in "Show" depends on "defaultState". The scale values
    // have two components, which leaves z as it was.
    const auto node =
        engine::ParseTemplate(R"({
        "name": "Toast",
        "children": [ { "name": "imgBG", "components": [ {
            "type": "Animator",
            "defaultState": "Show",
            "states": [
                { "name": "Close", "next": "Gone",
                  "tracks": [ { "property": "scale", "ease": "InQuad",
                                "keys": [ { "time": 0, "value": [1, 1] }, { "time": 0.5, "value": [0, 0] } ] },
                              { "property": "alpha", "keys": [ { "time": 0, "value": 1 }, { "time": 0.5, "value": 0 } ] } ] },
                { "name": "Show", "tracks": [ { "property": "position", "keys": [ { "time": 0, "value": [0, 10] } ] } ] },
                { "name": "Gone", "loop": true }
            ],
            "transitions": [ { "trigger": "Close", "to": "Close" } ] } ] } ]
    })",
                              "ui/Win_Toast", [](std::string_view) { return std::nullopt; });
    // Stops the test with the parser's message before an empty result could be dereferenced.
    ASSERT_TRUE(node) << node.error().message;
    GameObject& toast = engine::Instantiate(*node, nullptr, "ui/Win_Toast");
    GameObject& background = *toast.Find("imgBG");
    Animator* anim = background.GetComponent<Animator>();
    ASSERT_NE(anim, nullptr);
    Frame(0.1f);
    EXPECT_EQ(anim->currentState(), "Show");
    EXPECT_EQ(background.transform().localPosition(), (Vec3{0, 10, 0}));
    anim->SetTrigger("Close");
    Frame(0.25f);
    // Halfway through the clip, InQuad gives 0.25, so the scale falls from 1 to 0.75. The alpha
    // track names no ease and is linear, so it is at 0.5.
    EXPECT_EQ(background.transform().localScale(),
              (Vec3{0.75f, 0.75f, 1}));  // in-quad halfway, z kept at 1
    EXPECT_FLOAT_EQ(background.GetComponent<engine::CanvasGroup>()->alpha(), 0.5f);
    Frame(0.25f);
    // At 0.5 s the clip has ended and "next" hands over to "Gone" within the same update.
    EXPECT_EQ(anim->currentState(), "Gone");
}

TEST_F(AnimatorTest, MalformedFieldsAreReportedAndSkippedWhileTheRestLoads) {
    // Each case pairs a component's JSON with part of the warning it must cause; a new field check
    // can be covered by adding a row.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"states": [ {"tracks": []} ]})", "field 'states' has a state without a name"},
        {R"({"states": [ {"name": "A", "tracks": [ {"property": "colour", "keys": []} ]} ]})",
         "field 'states' has a track of unknown property \"colour\""},
        {R"({"states": [ {"name": "A", "tracks": [ {"property": "scale", "keys": [ {"time": 0, "value": 1} ]} ]} ]})",
         "field 'states' has a position or scale key whose value is not [x, y] or [x, y, z]"},
        {R"({"states": [ {"name": "A", "tracks": [ {"property": "alpha", "keys": [ {"value": 1} ]} ]} ]})",
         "field 'states' has a key without a \"time\" number"},
        {R"({"states": [ {"name": "A", "tracks": [ {"property": "alpha", "ease": "Wobbly", "keys": []} ]} ]})",
         "field 'states' has a track of unknown ease \"Wobbly\""},
        {R"({"states": [ {"name": "A", "loop": "yes"} ]})",
         "field 'states' has a \"loop\" of state \"A\""},
        {R"({"states": [ {"name": "A"} ], "transitions": [ {"trigger": "Close", "to": "B"} ]})",
         "field 'transitions' needs a \"trigger\", a known \"to\" state"},
        {R"({"states": [ {"name": "A"} ], "defaultState": "B"})",
         "field 'defaultState' names no state: B"},
        {R"({"states": {"name": "A"}})", "field 'states' must be a list"},
    };
    Log::StartCapture();
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        // Without this, a warning left by an earlier case could satisfy the check for this one.
        Log::ClearCapture();
        const auto fields = nlohmann::json::parse(text);
        Animator anim;
        // The reader's second argument is the place name that starts the warning, which is why the
        // expected text below repeats it.
        EXPECT_FALSE(anim.ReadFields(engine::FieldReader(fields, "ui/Win_Test: imgBG: Animator")));
        EXPECT_TRUE(Log::CapturedContains(engine::LogLevel::Warning,
                                          "TEMPLATE: ui/Win_Test: imgBG: Animator: " + message));
    }
}

TEST_F(AnimatorTest, TheGoodPartsOfMalformedFieldsStillPlay) {
    // Two faults are mixed in: the key at time 1 has no value, and "glow" is no known property.
    const auto fields = nlohmann::json::parse(R"({"states": [
        {"name": "Pop", "tracks": [ {"property": "scale", "keys": [ {"time": 0, "value": [2, 2, 2]}, {"time": 1} ]},
                                    {"property": "glow", "keys": []} ]} ]})");
    Animator fresh;
    // False reports that something was skipped, not that nothing was loaded.
    EXPECT_FALSE(fresh.ReadFields(engine::FieldReader(fields, "test")));
    // The component is built as a copy of the one just read, so the states that loaded come along
    // with it.
    Animator& anim = object.AddComponent<Animator>(fresh);
    Frame(0.5f);
    EXPECT_EQ(anim.currentState(), "Pop");
    // Only the key at time 0 is left, so its scale of 2 is held at any time; a second key read as
    // zero would have pulled it down to 1 here.
    EXPECT_EQ(object.transform().localScale(), (Vec3{2, 2, 2}));
}

}  // namespace
