/*
 * Checks how scene objects come to an end: by Destroy, by a scene load and by a full reset.
 * Recorder components append the hooks they receive to one shared trace, so a test clears the
 * trace, acts, then compares the entries in order. Destroy takes an object out of lookups at once
 * while its OnDisable and OnDestroy wait for Scene::EndFrame, so checks stand on both sides of
 * that call. The scene is static state shared by the tests, which is why the fixture resets it
 * after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/RecorderComponent.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using scene_test::Recorder;

class SceneTest : public ::testing::Test {
protected:
    // The reset runs the hooks of whatever a test left behind, and recorders still write to trace
    // then. TearDown comes before the fixture's members are destroyed, so trace is there to take
    // them.
    void TearDown() override { Scene::ResetForTests(); }

    Recorder& WithRecorder(GameObject& object) {
        Recorder& recorder = object.AddComponent<Recorder>(trace, object.name());
        return recorder;
    }

    std::vector<std::string> trace;
};

TEST_F(SceneTest, DestroyTakesTheObjectOutAtOnceAndRunsItsHooksAtTheEndOfTheFrame) {
    GameObject& parent = Scene::CreateGameObject("parent");
    GameObject& doomed = Scene::CreateGameObject("doomed", &parent);
    GameObject& grandchild = Scene::CreateGameObject("grandchild", &doomed);
    WithRecorder(doomed);
    WithRecorder(grandchild);
    // Adding the recorders already logged their Awake and OnEnable; dropping those leaves only
    // what the destruction adds.
    trace.clear();
    const Ref<GameObject> doomedRef = &doomed;
    const Ref<GameObject> grandchildRef = &grandchild;

    Scene::Destroy(&doomed);
    EXPECT_TRUE(doomed.IsDestroyed());
    EXPECT_TRUE(grandchild.IsDestroyed());
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_EQ(parent.Find("doomed"), nullptr);
    EXPECT_EQ(Scene::FindObjectOfType<Recorder>(), nullptr);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(doomed.name(), "doomed");  // still in memory for the rest of the frame

    Scene::EndFrame();
    // The destroyed object comes before its child, and each runs OnDisable then OnDestroy before
    // the next begins.
    EXPECT_EQ(trace, (std::vector<std::string>{"doomed.OnDisable", "doomed.OnDestroy",
                                               "grandchild.OnDisable", "grandchild.OnDestroy"}));
    EXPECT_EQ(doomedRef.get(), nullptr);
    Scene::Destroy(&parent);
    Scene::Destroy(&parent);  // twice is harmless
    Scene::Destroy(nullptr);
    Scene::EndFrame();
    EXPECT_TRUE(Scene::roots().empty());
}

TEST_F(SceneTest, DestroyedObjectsAreTornDownInTheOrderTheyWereDestroyed) {
    GameObject& first = Scene::CreateGameObject("first");
    GameObject& second = Scene::CreateGameObject("second");
    GameObject& inactive = Scene::CreateGameObject("inactive");
    WithRecorder(first);
    WithRecorder(second);
    WithRecorder(inactive);
    inactive.SetActive(false);
    trace.clear();
    Scene::Destroy(&second);
    Scene::Destroy(&inactive);
    Scene::Destroy(&first);
    Scene::EndFrame();
    // SetActive(false) had already run the OnDisable of "inactive", and the clear dropped that
    // entry, so only its OnDestroy is left to come here.
    EXPECT_EQ(trace, (std::vector<std::string>{"second.OnDisable", "second.OnDestroy",
                                               "inactive.OnDestroy", "first.OnDisable",
                                               "first.OnDestroy"}));
}

TEST_F(SceneTest, ObjectsDestroyedByOnDestroyGoInTheSameEndOfFrame) {
    GameObject& owner = Scene::CreateGameObject("owner");
    GameObject& dependent = Scene::CreateGameObject("dependent");
    // This runs inside EndFrame, so "dependent" joins the destroyed objects while they are being
    // worked through. The single EndFrame below has to pick it up as well.
    WithRecorder(owner).onDestroy = [&] { Scene::Destroy(&dependent); };
    WithRecorder(dependent);
    trace.clear();
    Scene::Destroy(&owner);
    Scene::EndFrame();
    EXPECT_TRUE(Scene::roots().empty());
    EXPECT_EQ(trace.back(), "dependent.OnDestroy");
}

TEST_F(SceneTest, AnOnDestroyThatKeepsDestroyingCannotHangTheFrame) {
    engine::Log::StartCapture();
    // The lambda reaches itself by reference, and each object gets a copy that reads this variable
    // when its hook runs. Giving the variable a new value therefore also changes what hooks
    // already handed out will do next.
    std::function<void()> spawnAndDestroy = [&] {
        GameObject& next = Scene::CreateGameObject("next");
        WithRecorder(next).onDestroy = spawnAndDestroy;
        Scene::Destroy(&next);
    };
    GameObject& first = Scene::CreateGameObject("first");
    WithRecorder(first).onDestroy = spawnAndDestroy;
    Scene::Destroy(&first);
    // Each OnDestroy leaves one more destroyed object, so working until none is left would never
    // end. EndFrame has to give up at some point and log the warning checked below.
    Scene::EndFrame();
    EXPECT_TRUE(
        engine::Log::CapturedContains(engine::LogLevel::Warning, "SCENE: OnDestroy hooks keep"));
    engine::Log::StopCapture();
    // Break the chain, then tear down while the lambda it refers to still exists.
    spawnAndDestroy = [] {};
    Scene::ResetForTests();
}

struct Marker : engine::Component {};

TEST_F(SceneTest, FindObjectOfTypeSearchesEveryLoadedObjectInTreeOrder) {
    GameObject& hidden = Scene::CreateGameObject("hidden");
    GameObject& inner = Scene::CreateGameObject("inner", &hidden);
    GameObject& visible = Scene::CreateGameObject("visible");
    Marker& inactiveMarker = inner.AddComponent<Marker>();
    Marker& activeMarker = visible.AddComponent<Marker>();
    hidden.SetActive(false);
    // "inner" is inactive through its parent, yet it is found, and ahead of the active marker
    // because its root was created first.
    EXPECT_EQ(Scene::FindObjectOfType<Marker>(), &inactiveMarker);
    Scene::Destroy(&hidden);
    EXPECT_EQ(Scene::FindObjectOfType<Marker>(), &activeMarker);
    visible.RemoveComponent(activeMarker);
    EXPECT_EQ(Scene::FindObjectOfType<Marker>(), nullptr);
}

TEST_F(SceneTest, LoadSceneKeepsOnlyTheRootsMarkedToSurvive) {
    GameObject& launch = Scene::CreateGameObject("Launch");
    GameObject& windowRoot = Scene::CreateGameObject("UIRoot");
    GameObject& window = Scene::CreateGameObject("window", &windowRoot);
    Scene::CreateGameObject("level");
    Scene::DontDestroyOnLoad(&launch);
    Scene::DontDestroyOnLoad(&window);  // keeps its root with it
    Scene::LoadScene();
    Scene::EndFrame();
    // "level" is gone, and the two survivors keep the order in which they were created.
    ASSERT_EQ(Scene::roots().size(), 2u);
    EXPECT_EQ(Scene::roots()[0].get(), &launch);
    EXPECT_EQ(Scene::roots()[1].get(), &windowRoot);
    EXPECT_EQ(windowRoot.Find("window"), &window);
}

TEST_F(SceneTest, ResetForTestsDestroysEverythingAtOnceWithItsHooks) {
    GameObject& kept = Scene::CreateGameObject("kept");
    Scene::DontDestroyOnLoad(&kept);
    WithRecorder(kept);
    WithRecorder(Scene::CreateGameObject("plain"));
    trace.clear();
    Scene::ResetForTests();
    EXPECT_TRUE(Scene::roots().empty());
    // No EndFrame was called: the reset runs the hooks itself, also for the root marked to survive
    // loads.
    EXPECT_EQ(trace, (std::vector<std::string>{"kept.OnDisable", "kept.OnDestroy",
                                               "plain.OnDisable", "plain.OnDestroy"}));
}

}  // namespace
