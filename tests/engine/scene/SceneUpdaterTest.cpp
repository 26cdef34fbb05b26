/*
 * Checks which hooks the update passes of SceneUpdater deliver, to whom and in what order. Each
 * test builds a small tree with recorders, and Frame runs Update then LateUpdate and returns what
 * was logged. The passes go by tree order and skip what is inactive, disabled or destroyed at the
 * moment its turn comes. Hooks caused directly by SetActive, SetEnabled or AddComponent land in
 * the same trace, so it matters whether they happen before Frame clears it or during a pass.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneUpdater.h"
#include "tests/engine/scene/RecorderComponent.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::SceneUpdater;
using scene_test::Recorder;

class SceneUpdaterTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::ResetForTests(); }

    // The label is separate from the object's name, so that two recorders on one object can be
    // told apart, as with "first.a" and "first.b".
    Recorder& Add(GameObject& object, const std::string& label) {
        Recorder& recorder = object.AddComponent<Recorder>(trace, label);
        return recorder;
    }
    // What the passes deliver; Awake and enable hooks are covered elsewhere.
    std::vector<std::string> Frame() {
        // Drops the Awake, OnEnable and OnDisable entries of the setup, so callers can change the
        // scene first and still compare the passes alone.
        trace.clear();
        SceneUpdater::Update();
        SceneUpdater::LateUpdate();
        return trace;
    }

    std::vector<std::string> trace;
};

TEST_F(SceneUpdaterTest, StartOnceThenUpdateInTreeOrderThenLateUpdate) {
    GameObject& first = Scene::CreateGameObject("first");
    GameObject& child = Scene::CreateGameObject("child", &first);
    GameObject& second = Scene::CreateGameObject("second");
    // Added in the reverse of tree order on purpose: the expected trace can then only come from
    // the tree, not from the order of adding. Only the two on "first" follow the order in which
    // they were added.
    Add(second, "second");
    Add(child, "child");
    Add(first, "first.a");
    Add(first, "first.b");
    // Start comes right before the component's own first Update, not in a pass of its own:
    // "first.a" has already updated when "first.b" starts. LateUpdate begins once the whole Update
    // pass is over.
    EXPECT_EQ(Frame(), (std::vector<std::string>{"first.a.Start", "first.a.Update", "first.b.Start",
                                                 "first.b.Update", "child.Start", "child.Update",
                                                 "second.Start", "second.Update",
                                                 "first.a.LateUpdate", "first.b.LateUpdate",
                                                 "child.LateUpdate", "second.LateUpdate"}));
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"first.a.Update", "first.b.Update", "child.Update",
                                        "second.Update", "first.a.LateUpdate", "first.b.LateUpdate",
                                        "child.LateUpdate", "second.LateUpdate"}));
}

TEST_F(SceneUpdaterTest, InactiveAndDisabledComponentsWaitForTheirStart) {
    GameObject& hidden = Scene::CreateGameObject("hidden");
    hidden.SetActive(false);
    Add(hidden, "hidden");
    GameObject& shown = Scene::CreateGameObject("shown");
    Recorder& disabled = Add(shown, "disabled");
    disabled.SetEnabled(false);
    // Neither one gets its Start, which is kept for the first pass that finds the component active
    // and enabled.
    EXPECT_TRUE(Frame().empty());

    hidden.SetActive(true);
    disabled.SetEnabled(true);
    trace.clear();
    EXPECT_EQ(Frame(), (std::vector<std::string>{"hidden.Start", "hidden.Update", "disabled.Start",
                                                 "disabled.Update", "hidden.LateUpdate",
                                                 "disabled.LateUpdate"}));
}

TEST_F(SceneUpdaterTest, ChangesMadeDuringAPassApplyToTheRestOfIt) {
    GameObject& spawner = Scene::CreateGameObject("spawner");
    GameObject& victim = Scene::CreateGameObject("victim");
    GameObject& sleeper = Scene::CreateGameObject("sleeper");
    Add(victim, "victim");
    Add(sleeper, "sleeper");
    // The spawner was created first, so its Update runs before the other two have had their turn.
    // That makes the destroyed and the deactivated object part of "the rest" of this pass.
    Add(spawner, "spawner").onUpdate = [&] {
        Scene::Destroy(&victim);
        sleeper.SetActive(false);
        Add(Scene::CreateGameObject("spawned"), "spawned");
    };
    const std::vector<std::string> first = Frame();
    // The victim is absent altogether, as its hooks wait for EndFrame. The sleeper logs its
    // OnDisable from within SetActive but gets no Start. The spawned object wakes and is enabled
    // at once, yet Start, Update and LateUpdate hold off until the next frame.
    EXPECT_EQ(first, (std::vector<std::string>{"spawner.Start", "spawner.Update",
                                               "sleeper.OnDisable", "spawned.Awake",
                                               "spawned.OnEnable", "spawner.LateUpdate"}));
    Scene::EndFrame();
    // The spawner has to go before the next Frame: its onUpdate would run again and use the
    // victim, which EndFrame has just released.
    Scene::Destroy(&spawner);
    EXPECT_EQ(Frame(),
              (std::vector<std::string>{"spawned.Start", "spawned.Update", "spawned.LateUpdate"}));
}

// The passes leave out a hook a component does not have; the one it has keeps coming, also
// after the scene changed and the components were collected again.
TEST_F(SceneUpdaterTest, AComponentWithOneOfTheTwoHooksKeepsGettingThatOne) {
    struct UpdateOnly : engine::Component {
        explicit UpdateOnly(std::vector<std::string>& out) : trace(out) {}
        void Update() override { trace.push_back("Update"); }
        std::vector<std::string>& trace;
    };
    struct LateOnly : engine::Component {
        explicit LateOnly(std::vector<std::string>& out) : trace(out) {}
        void LateUpdate() override { trace.push_back("LateUpdate"); }
        std::vector<std::string>& trace;
    };
    GameObject& object = Scene::CreateGameObject("object");
    object.AddComponent<UpdateOnly>(trace);
    object.AddComponent<LateOnly>(trace);
    // Each new object changes the scene, so the first Frame in a round runs on components
    // collected afresh and the second on an unchanged scene. Both must deliver the same two hooks.
    for (int frame = 0; frame < 3; ++frame) {
        Scene::CreateGameObject("another " + std::to_string(frame));
        EXPECT_EQ(Frame(), (std::vector<std::string>{"Update", "LateUpdate"})) << frame;
        EXPECT_EQ(Frame(), (std::vector<std::string>{"Update", "LateUpdate"})) << frame;
    }
}

// Deactivating keeps the gathered list (it only loses members); the passes still skip what
// went inactive or disabled, and take it up again once back.
TEST_F(SceneUpdaterTest, WhatIsDeactivatedBetweenFramesIsSkippedUntilItIsBack) {
    GameObject& parent = Scene::CreateGameObject("parent");
    GameObject& child = Scene::CreateGameObject("child", &parent);
    Add(child, "child");
    Recorder& disabled = Add(Scene::CreateGameObject("other"), "other");
    // Uses up the Start hooks, so the trace after the return shows Update and LateUpdate only.
    Frame();
    // One component is stopped through an inactive ancestor, the other by its own enabled flag;
    // the passes must heed both.
    parent.SetActive(false);
    disabled.SetEnabled(false);
    EXPECT_TRUE(Frame().empty());
    parent.SetActive(true);
    disabled.SetEnabled(true);
    EXPECT_EQ(Frame(), (std::vector<std::string>{"child.Update", "other.Update", "child.LateUpdate",
                                                 "other.LateUpdate"}));
}

TEST_F(SceneUpdaterTest, AnExceptionInAHookIsLoggedAndTheOthersStillRun) {
    engine::Log::StartCapture();
    GameObject& object = Scene::CreateGameObject("faulty");
    // "faulty" comes before "fine" in the tree, so finding "fine.Update" proves that the pass went
    // on after the throw.
    Add(object, "faulty").onUpdate = [] { throw std::out_of_range("no such floor"); };
    Add(Scene::CreateGameObject("fine"), "fine");
    const std::vector<std::string> frame = Frame();
    EXPECT_NE(std::find(frame.begin(), frame.end(), "fine.Update"), frame.end());
    EXPECT_TRUE(engine::Log::CapturedContains(
        engine::LogLevel::Error, "SCENE: Recorder.Update on faulty threw: no such floor"));
    engine::Log::StopCapture();
}

TEST_F(SceneUpdaterTest, FocusAndQuitReachEveryActiveEnabledComponent) {
    Add(Scene::CreateGameObject("shown"), "shown");
    GameObject& hidden = Scene::CreateGameObject("hidden");
    Add(hidden, "hidden");
    hidden.SetActive(false);
    trace.clear();
    // No Update pass has run yet: focus and quit are delivered without waiting for Start, and do
    // not bring it about either.
    SceneUpdater::ApplicationFocus(false);
    SceneUpdater::ApplicationFocus(true);
    SceneUpdater::ApplicationQuit();
    EXPECT_EQ(trace,
              (std::vector<std::string>{"shown.Focus(false)", "shown.Focus(true)", "shown.Quit"}));
}

}  // namespace
