/*
 * Copies object trees with engine::Instantiate and checks what the copy carries over and when its
 * hooks run. The copy takes names, transforms, active and enabled flags and copyable components,
 * and only then do Awake and OnEnable run, so a component can look up its own children in Awake.
 * Label tests that lookup, Recorder shows the hook order, and NotCopyable stands for components
 * that have to be left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "tests/engine/scene/RecorderComponent.h"

namespace {

using engine::GameObject;
using engine::Scene;
using scene_test::Recorder;

// Finds its label child in Awake, as screens find their controls once.
struct Label : engine::CopyableComponent<Label> {
    std::string text;
    GameObject* txt = nullptr;
    // Gives null when there is no child of that name, as in the test whose original has no
    // children.
    void Awake() override { txt = gameObject().Find("txt"); }
};

struct NotCopyable : engine::Component {};

class InstantiateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::StartCapture(); }
    void TearDown() override {
        Scene::ResetForTests();
        engine::Log::StopCapture();
    }

    std::vector<std::string> trace;  // outlives the recorders, torn down in TearDown
};

TEST_F(InstantiateTest, CopiesTheWholeTreeUnderTheParentAsItsLastChild) {
    GameObject& list = Scene::CreateGameObject("list");
    GameObject& item = Scene::CreateGameObject("item", &list);
    item.transform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    item.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    GameObject& hidden = Scene::CreateGameObject("badge", &item);
    hidden.SetActive(false);
    Scene::CreateGameObject("txt", &item);
    // Has to come after the txt child is created, because Awake runs inside AddComponent and looks
    // for that child.
    Label& label = item.AddComponent<Label>();
    label.text = "Lv.3";
    // The flag must carry over to the copy, and Awake must still run there although the component
    // is disabled.
    label.SetEnabled(false);

    GameObject* copy = engine::Instantiate(item, &list);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "item(Clone)");
    EXPECT_EQ(copy->parent(), &list);
    // The original item is child 0 of the list, so the copy becomes child 1.
    EXPECT_EQ(copy->GetSiblingIndex(), 1);
    EXPECT_EQ(copy->transform().localPosition(), (engine::Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_EQ(copy->transform().localScale(), (engine::Vec3{2.0f, 2.0f, 2.0f}));
    ASSERT_EQ(copy->childCount(), 2);
    EXPECT_EQ(copy->GetChild(0)->name(), "badge");
    EXPECT_FALSE(copy->GetChild(0)->activeSelf());

    Label* copiedLabel = copy->GetComponent<Label>();
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_NE(copiedLabel, &label);
    EXPECT_EQ(copiedLabel->text, "Lv.3");
    EXPECT_FALSE(copiedLabel->enabled());
    EXPECT_EQ(copiedLabel->txt, copy->Find("txt")) << "Awake ran on the finished copy";
    EXPECT_EQ(label.txt, item.Find("txt"));

    // The copy owns its text, so changing it must leave the original alone.
    copiedLabel->text = "changed";
    EXPECT_EQ(label.text, "Lv.3");
}

TEST_F(InstantiateTest, HooksRunOnceTheWholeCopyExistsAwakeFirst) {
    GameObject& original = Scene::CreateGameObject("original");
    GameObject& child = Scene::CreateGameObject("child", &original);
    original.AddComponent<Recorder>(trace, "parent");
    child.AddComponent<Recorder>(trace, "child");
    // Drops the hooks of the originals, which ran as their components were added.
    trace.clear();
    engine::Instantiate(original, nullptr);
    // Awake runs for the whole tree before the first OnEnable, unlike AddComponent, which runs
    // both for one component at a time.
    EXPECT_EQ(trace, (std::vector<std::string>{"parent.Awake", "child.Awake", "parent.OnEnable",
                                               "child.OnEnable"}));
    // A null parent places the copy at the end of the roots.
    EXPECT_EQ(Scene::roots().back()->name(), "original(Clone)");
}

TEST_F(InstantiateTest, AComponentThatCannotBeCopiedIsLeftOutWithAWarning) {
    GameObject& original = Scene::CreateGameObject("original");
    original.AddComponent<NotCopyable>();
    original.AddComponent<Label>();
    GameObject* copy = engine::Instantiate(original, nullptr);
    // Only the component is skipped; the object and its other components are still copied.
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_NE(copy->GetComponent<Label>(), nullptr);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Warning,
                                              "SCENE: NotCopyable on original cannot be copied"));
}

TEST_F(InstantiateTest, ADestroyedOriginalGivesNothing) {
    GameObject& original = Scene::CreateGameObject("original");
    // Without an EndFrame the object is marked but not yet freed, so passing the reference on is
    // still valid.
    Scene::Destroy(&original);
    EXPECT_EQ(engine::Instantiate(original, nullptr), nullptr);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error,
                                              "SCENE: cannot instantiate original"));
}

}  // namespace
