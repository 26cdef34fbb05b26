/*
 * Checks the arithmetic of nested transforms on one parent and child: local to world, world back
 * to local, and the change of parent. The fixture gives the parent a scale, a rotation and an
 * offset together, so a step left out or taken in the wrong order shows up in the numbers.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;

// Turning by 90 degrees in floats leaves tiny remainders where zero is expected, hence the
// tolerance on each axis.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class TransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // parent at (10, 0) rotated 90 degrees and scaled 2; child 1 along its x.
        parent.transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        parent.transform().SetLocalRotationZ(90.0f);
        parent.transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        child.transform().SetLocalPosition({1.0f, 0.0f, 5.0f});
    }
    void TearDown() override { Scene::ResetForTests(); }

    // Created with the fixture, before SetUp uses them. The parent must stay declared first,
    // because the child's initializer takes its address.
    GameObject& parent = Scene::CreateGameObject("parent");
    GameObject& child = Scene::CreateGameObject("child", &parent);
};

TEST_F(TransformTest, WorldPositionComesThroughTheParentsScaleRotationAndPosition) {
    // Scale first: (1, 0) becomes (2, 0). The quarter turn makes that (0, 2), and the offset of 10
    // gives (10, 2). With a z scale of 1, the 5 passes through unchanged.
    ExpectNear(child.transform().position(), {10.0f, 2.0f, 5.0f}, "child");
    ExpectNear(child.transform().lossyScale(), {2.0f, 2.0f, 1.0f}, "scale");
    EXPECT_FLOAT_EQ(child.transform().rotationZ(), 90.0f);
}

TEST_F(TransformTest, SetPositionAndInverseTransformPointUndoTheChain) {
    child.transform().SetPosition({4.0f, -6.0f, 1.0f});
    ExpectNear(child.transform().position(), {4.0f, -6.0f, 1.0f}, "set world position");
    // Backwards: (4, -6) less (10, 0) is (-6, -6), turned back by 90 degrees it is (-6, 6), and
    // halved (-3, 3).
    ExpectNear(child.transform().localPosition(), {-3.0f, 3.0f, 1.0f}, "local");
    const Vec3 world{3.0f, 7.0f, 0.0f};
    ExpectNear(child.transform().TransformPoint(child.transform().InverseTransformPoint(world)),
               world, "round trip");
}

TEST_F(TransformTest, ReparentingKeepsWorldOrLocalValuesAsAsked) {
    GameObject& other = Scene::CreateGameObject("other");
    other.transform().SetLocalPosition({-5.0f, 5.0f, 0.0f});

    child.SetParent(&other, true);
    ExpectNear(child.transform().position(), {10.0f, 2.0f, 5.0f}, "world kept");
    ExpectNear(child.transform().lossyScale(), {2.0f, 2.0f, 1.0f}, "scale kept");
    EXPECT_FLOAT_EQ(child.transform().rotationZ(), 90.0f);

    child.SetParent(&parent, false);
    // Under "other" the local position had become (10, 2) less (-5, 5), which is (15, -3). That
    // value now stays as it is, although the parent differs.
    ExpectNear(child.transform().localPosition(), {15.0f, -3.0f, 5.0f}, "local kept");
}

TEST_F(TransformTest, ACollapsedAxisHasNoInverseAndGivesZero) {
    parent.transform().SetLocalScale({0.0f, 2.0f, 1.0f});
    // (12, 4) less (10, 0) is (2, 4), turned back (4, -2). The y gives -2 / 2 = -1, while x would
    // be divided by 0 and yields 0 instead.
    ExpectNear(parent.transform().InverseTransformPoint({12.0f, 4.0f, 0.0f}), {0.0f, -1.0f, 0.0f},
               "x collapsed");
}

}  // namespace
