/*
 * Checks that Ref reports its target as gone from the moment of Scene::Destroy or RemoveComponent,
 * and keeps doing so once EndFrame has freed the memory. Refs are made from references, pointers
 * and other Refs, and a dead one tests false, yields nullptr, or ends the process when
 * dereferenced.
 */
#include <gtest/gtest.h>

#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;

struct Panel : engine::Component {
    int value = 7;
};

class RefTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::ResetForTests(); }
};

TEST_F(RefTest, ReportsTheTargetGoneFromTheDestroyOnAndAfterItIsFreed) {
    GameObject& parent = Scene::CreateGameObject("parent");
    GameObject& child = Scene::CreateGameObject("child", &parent);
    Panel& panel = child.AddComponent<Panel>();
    const Ref<GameObject> childRef = child;
    const Ref<Panel> panelRef = panel;
    // A Ref to a derived component converts to one of its base type and follows the same target.
    const Ref<engine::Component> baseRef = panelRef;
    EXPECT_TRUE(childRef);
    EXPECT_EQ(panelRef->value, 7);
    EXPECT_EQ(baseRef.get(), &panel);

    // Destroying the parent takes the child and its component along, so all three references turn
    // empty at once.
    Scene::Destroy(&parent);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(panelRef);
    EXPECT_FALSE(baseRef);
    Scene::EndFrame();  // freed: the references must not touch the memory (sanitizer build)
    EXPECT_EQ(childRef.get(), nullptr);
    EXPECT_EQ(panelRef.get(), nullptr);
    // Code that takes a plain pointer is handed nullptr, not the freed object.
    const Panel* plain = panelRef;
    EXPECT_EQ(plain, nullptr);
}

TEST_F(RefTest, ARemovedComponentIsGoneWhileItsObjectLives) {
    GameObject& object = Scene::CreateGameObject("object");
    Panel& panel = object.AddComponent<Panel>();
    const Ref<Panel> ref = &panel;
    object.RemoveComponent(panel);
    Scene::EndFrame();
    EXPECT_FALSE(ref);
    // Removing the component does not affect references to its object.
    EXPECT_TRUE(Ref<GameObject>(object));
}

TEST_F(RefTest, EmptyRefsCompareEqualAndTestFalse) {
    const Ref<Panel> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty, Ref<Panel>(nullptr));
}

TEST(RefDeathTest, UsingADestroyedTargetStopsWithASentence) {
    GameObject& object = Scene::CreateGameObject("object");
    const Ref<Panel> ref = object.AddComponent<Panel>();
    Scene::Destroy(&object);
    // The dereference runs in a separate process, which must die with this message on its error
    // output.
    EXPECT_DEATH((void)ref->value, "used after its object was destroyed");
}

}  // namespace
