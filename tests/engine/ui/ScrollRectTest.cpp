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

TEST_F(ScrollRectTest, ScrollToShowMovesTheLeastThatShowsTheWholeChild) {
    struct Case {
        float top, height, contentY;
    };
    // Rows of the 1000 unit content, from its top; the view shows 300 units.
    const Case cases[] = {
        {0, 100, 0},      // in view: nothing moves
        {400, 100, 200},  // below: its bottom comes to the view's bottom
        {100, 100, 100},  // above the view now: its top comes to the view's top
        {600, 500, 600},  // taller than the view: its top shows
        {900, 100, 700},  // at the end: no further than the end
    };
    for (const auto& c : cases) {
        GameObject& row =
            MakeRect(content->gameObject(), "row", TopAnchored({400, c.height}, {0, -c.top}));
        UiLayout::Ensure();
        scroll->ScrollToShow(RectOf(row));
        EXPECT_FLOAT_EQ(ContentY(), c.contentY) << c.top;
    }
}

TEST_F(ScrollRectTest, ASidewaysListTakesTheWheelAndTheSidewaysWheel) {
    scroll->SetAxes(true, false);
    RectSpec left;
    left.anchorMin = left.anchorMax = left.pivot = {0, 0.5f};
    left.sizeDelta = {1400, 300};
    content->SetSpec(left);
    scroll->SetWheelStep(100);
    UiLayout::Ensure();
    struct Turn {
        float steps, sideways, x;
    };
    for (const Turn& t : {Turn{-1, 0, -100}, Turn{0, 1, -200}, Turn{1, 0, -100}, Turn{2, 0, 0}}) {
        scroll->Wheel(t.steps, t.sideways);
        UiLayout::Ensure();
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, t.x) << t.steps << " " << t.sideways;
    }
}

TEST_F(ScrollRectTest, TheIndicatorShowsThePartInViewWhileThereIsMore) {
    GameObject& bar = MakeRect(scroll->gameObject(), "Bar", Stretch());
    GameObject& thumb = MakeRect(bar, "Thumb", Stretch());
    scroll->SetIndicatorPath("Bar");
    struct Case {
        float contentY, from, to;
    };
    // 300 of 1000 units shown: the thumb covers 0.3 of the bar, from the top.
    for (const Case& c : {Case{0, 0.7f, 1.0f}, Case{350, 0.35f, 0.65f}, Case{700, 0.0f, 0.3f}}) {
        content->SetAnchoredPosition({0, c.contentY});
        UiLayout::Ensure();
        EXPECT_TRUE(bar.activeSelf());
        EXPECT_NEAR(RectOf(thumb).anchorMin().y, c.from, 1e-4) << c.contentY;
        EXPECT_NEAR(RectOf(thumb).anchorMax().y, c.to, 1e-4) << c.contentY;
    }
    content->SetSizeDelta({400, 200});  // it all fits: no bar
    UiLayout::Ensure();
    EXPECT_FALSE(bar.activeSelf());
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
