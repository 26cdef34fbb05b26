/*
 * Tests the pool that hands out effect objects made from templates and takes them back for reuse.
 * Get returns a recycled object of that name if there is one and otherwise makes a new one;
 * Recycle deactivates the object. The flag on Recycle decides whether the object moves under the
 * pool or stays where it is, and the flag on Get whether its position and rotation are reset. The
 * fixture supplies one small template and a parent to hang objects on.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/ui/ObjectPool.h"
#include "tests/game/ui/WindowTestSupport.h"

namespace {

using engine::GameObject;
using engine::Log;
using game::ObjectPool;

class ObjectPoolTest : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, since the template is then written through it.
        WindowFixture::SetUp();
        Write(
            "Prefab/FxFly.json",
            R"({"name": "FxFly", "rect": {"size": [40, 40]}, "components": [{"type": "Image"}]})");
        Pool().Init();
        parent = &engine::Scene::CreateGameObject("Effects");
    }
    static ObjectPool& Pool() { return ObjectPool::Instance(); }

    GameObject* parent = nullptr;
};

TEST_F(ObjectPoolTest, ARecycledObjectIsHandedOutBeforeANewOneIsMade) {
    GameObject* first = Pool().Get("FxFly", parent->transform(), true);
    GameObject* second = Pool().Get("FxFly", parent->transform(), true);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (GameObject* made : {first, second}) {
        EXPECT_EQ(made->name(), "FxFly(Clone)");
        EXPECT_EQ(made->parent(), parent);
        EXPECT_TRUE(made->activeSelf());
    }

    // Moved and turned so that the reset on reuse shows: position and angle must both be back at
    // zero.
    first->transform().SetLocalPosition({30, 40, 0});
    first->transform().SetLocalRotationZ(45);
    Pool().Recycle(*first, true);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), &Pool().GetTrans().gameObject());
    EXPECT_EQ(first->parent()->name(), "Pool");

    // Only the first object was given back, so it must come out again; the second is still in use.
    GameObject* third = Pool().Get("FxFly", parent->transform(), true);
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->parent(), parent);
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(third->transform().localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(third->transform().localRotationZ(), 0.0f);
    EXPECT_EQ(parent->childCount(), 2) << "no third object was made";
}

TEST_F(ObjectPoolTest, AnObjectRecycledInPlaceKeepsItsParentAndItsPlace) {
    // Made through the overload with an extra first argument, yet handed out below by name alone,
    // so both overloads share their recycled objects.
    GameObject* effect = Pool().Get("Particle", "FxFly", parent->transform(), false);
    ASSERT_NE(effect, nullptr);
    effect->transform().SetLocalPosition({10, 20, 0});
    Pool().Recycle(*effect, false);
    EXPECT_EQ(effect->parent(), parent);
    EXPECT_FALSE(effect->activeSelf());

    GameObject& elsewhere = engine::Scene::CreateGameObject("Elsewhere");
    // The new parent stands at x = 100, so keeping the world position (10, 20, 0) means a local x
    // of 10 - 100 = -90.
    elsewhere.transform().SetLocalPosition({100, 0, 0});
    GameObject* again = Pool().Get("FxFly", elsewhere.transform(), false);
    EXPECT_EQ(again, effect);
    EXPECT_EQ(again->parent(), &elsewhere);
    EXPECT_EQ(again->transform().position(), (engine::Vec3{10, 20, 0}))
        << "keeps its place in the world";
}

TEST_F(ObjectPoolTest, AnObjectRecycledTwiceIsHandedOutOnce) {
    GameObject* effect = Pool().Get("FxFly", false);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->parent(), &Pool().GetTrans().gameObject())
        << "without a parent it waits under the pool";
    Pool().Recycle(*effect, true);
    // The second call must add nothing. If the object were stored twice, both Gets below would
    // return it and two users would share one object.
    Pool().Recycle(*effect, true);
    EXPECT_EQ(Pool().Get("FxFly", false), effect);
    EXPECT_NE(Pool().Get("FxFly", false), effect);
}

TEST_F(ObjectPoolTest, AMissingTemplateGivesNothing) {
    EXPECT_EQ(Pool().Get("Nothing", parent->transform(), true), nullptr);
    EXPECT_TRUE(
        Log::CapturedContains(engine::LogLevel::Error, "Failed Load_UIPrefab from Prefab/Nothing"));
    // A failed Get must not leave an empty object under the parent.
    EXPECT_EQ(parent->childCount(), 0);
}

}  // namespace
