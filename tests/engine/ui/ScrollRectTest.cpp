#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using namespace test;

class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& root = MakeCanvas();
        GameObject& object = MakeRect(root, "Scroll", Sized({400, 300}));
        scroll = &object.AddComponent<ScrollRect>();
        scroll->SetContentPath("Viewport");
        content = &RectOf(MakeRect(object, "Viewport", TopAnchored({400, 1000})));
    }
    void TearDown() override { Scene::ResetForTests(); }

    float ContentY() {
        UiLayout::Ensure();
        return content->anchoredPosition().y;
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, ContentSetByCodeIsKeptInsideTheView) {
    struct Case {
        float asked;
        float kept;
    };
    // 1000 units of content in a 300 unit view: y runs from 0 (top shown) to 700 (end shown).
    const Case cases[] = {{1000, 700}, {350, 350}, {-20, 0}, {700, 700}};
    for (const auto& c : cases) {
        content->SetAnchoredPosition({0, c.asked});
        EXPECT_FLOAT_EQ(ContentY(), c.kept) << c.asked;
    }
    // Content shorter than the view rests at its top.
    content->SetSizeDelta({400, 100});
    content->SetAnchoredPosition({0, 50});
    EXPECT_FLOAT_EQ(ContentY(), 0);
}

TEST_F(ScrollRectTest, NormalizedPositionAndWheel) {
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 1}));
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(ContentY(), 700);
    scroll->SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(ContentY(), 350);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.5f);

    scroll->SetWheelStep(100);
    scroll->Wheel(-1);  // towards the end
    EXPECT_FLOAT_EQ(ContentY(), 450);
    scroll->Wheel(-10);
    EXPECT_FLOAT_EQ(ContentY(), 700);
}

TEST_F(ScrollRectTest, HorizontalListMovesLeftAndStopsAtItsEnds) {
    scroll->SetAxes(true, false);
    RectSpec left;
    left.anchorMin = left.anchorMax = left.pivot = {0, 0.5f};
    left.sizeDelta = {1400, 300};
    content->SetSpec(left);
    struct Case {
        float asked;
        float kept;
    };
    const Case cases[] = {{-420, -420}, {-5000, -1000}, {300, 0}};
    for (const auto& c : cases) {
        content->SetAnchoredPosition({c.asked, 0});
        UiLayout::Ensure();
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, c.kept) << c.asked;
    }
}

}  // namespace
}  // namespace engine
