/*
 * Checks how canvas trees turn RectSpecs into rects and positions, and when that work is redone.
 * The tests build a small scene, change a size, a position or a component, and read the result
 * back, often without Force because reading a rect brings the layout up to date. The scene is
 * shared static state, so the fixture empties it after each test. The last test looks at cost
 * instead: Ensure returns a key that changes with the picture, while Passes counts the layout
 * runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/assets/TextSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiResources.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::MakeCanvas;
using test::MakeRect;
using test::RectOf;
using test::Sized;

class UiLayoutTest : public ::testing::Test {
protected:
    void TearDown() override { Scene::ResetForTests(); }
};

TEST_F(UiLayoutTest, RootCanvasScalesTheReferenceToTheWindowKeepingItAllVisible) {
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 units;
    };
    // The scale is the smaller of the two window-to-reference ratios, and the canvas grows along
    // the other axis. For 1280 x 720 the ratios are 1280 / 1080 = 1.19 and 720 / 1920 = 0.375, so
    // the scale is 0.375 and the width becomes 1280 / 0.375 = 3413.33 units.
    const Case cases[] = {
        {{540, 960}, 0.5f, {1080, 1920}},         // same shape
        {{1280, 720}, 0.375f, {3413.33f, 1920}},  // landscape desktop: wider canvas
        {{1080, 2340}, 1.0f, {1080, 2340}},       // tall phone: taller canvas
    };
    for (const auto& c : cases) {
        GameObject& root = MakeCanvas(c.screen);
        GameObject& corner = MakeRect(root, "corner");
        RectSpec placement = Sized({100, 100}, {50, -50});
        // Both anchors sit on the top-left corner, so {50, -50} is the offset from there to the
        // square's centre.
        placement.anchorMin = placement.anchorMax = {0, 1};
        RectOf(corner).SetSpec(placement);
        UiLayout::Force();
        EXPECT_FLOAT_EQ(root.transform().localScale().x, c.scale);
        EXPECT_NEAR(RectOf(root).rect().width, c.units.x, 0.01f);
        EXPECT_NEAR(RectOf(root).rect().height, c.units.y, 0.01f);
        // The top-left square's centre sits 50 units in from the window's top-left corner,
        // in window pixels with y up.
        const Vec3 world = corner.transform().position();
        EXPECT_NEAR(world.x, 50 * c.scale, 0.01f);
        EXPECT_NEAR(world.y, c.screen.y - 50 * c.scale, 0.01f);
        Scene::ResetForTests();
    }
}

TEST_F(UiLayoutTest, StretchedChildFollowsItsParentsResize) {
    GameObject& root = MakeCanvas();
    GameObject& panel = MakeRect(root, "panel", Sized({400, 300}));
    GameObject& fill = MakeRect(panel, "fill", test::Stretch());
    // A rect is given relative to its pivot, here the middle, so 400 x 300 starts at -200, -150.
    EXPECT_EQ(RectOf(fill).rect(), (Rect{-200, -150, 400, 300}));
    RectOf(panel).SetSizeDelta({600, 100});
    EXPECT_EQ(RectOf(fill).rect(), (Rect{-300, -50, 600, 100}));
}

TEST_F(UiLayoutTest, MovesThroughTheTransformBecomeAnchoredPositions) {
    GameObject& root = MakeCanvas();
    GameObject& panel = MakeRect(root, "panel", Sized({100, 100}, {10, 20}));
    UiLayout::Force();
    Vec3 local = panel.transform().localPosition();
    panel.transform().SetLocalPosition({local.x + 5, local.y - 7, 0});  // a tween's step
    // The move is added to the anchored position: 10 + 5 = 15 and 20 - 7 = 13. The next Force must
    // keep it rather than put the panel back at 10, 20.
    EXPECT_EQ(RectOf(panel).anchoredPosition(), (Vec2{15, 13}));
    UiLayout::Force();
    EXPECT_EQ(panel.transform().localPosition(), (Vec3{15, 13, 0}));
    RectOf(panel).SetAnchoredPosition({0, 0});
    EXPECT_EQ(panel.transform().localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(UiLayoutTest, VerticalGroupWithFitterStacksActiveRowsAndSizesToThem) {
    GameObject& root = MakeCanvas();
    RectSpec contentSpec;
    // Anchored along the parent's top edge with the pivot at the top, so the content is as wide as
    // the canvas and grows downwards.
    contentSpec.anchorMin = {0, 1};
    contentSpec.anchorMax = {1, 1};
    contentSpec.pivot = {0.5f, 1};
    contentSpec.sizeDelta = {0, 0};
    GameObject& content = MakeRect(root, "Viewport", contentSpec);
    auto& group = content.AddComponent<VerticalLayoutGroup>();
    group.SetPadding({10, 10, 20, 20});
    group.SetSpacing(5);
    group.SetControlChildSize(true, false);
    content.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                     ContentSizeFitter::Fit::PreferredSize);
    GameObject& a = MakeRect(content, "a", Sized({50, 100}));
    GameObject& hidden = MakeRect(content, "hidden", Sized({50, 999}));
    hidden.SetActive(false);
    GameObject& b = MakeRect(content, "b", Sized({50, 200}));

    // Padding, the two active rows and one gap give 345. The inactive row adds neither its 999 nor
    // a second gap.
    EXPECT_FLOAT_EQ(RectOf(content).rect().height, 20 + 100 + 5 + 200 + 20);
    EXPECT_FLOAT_EQ(RectOf(a).rect().width, 1080 - 20);
    // Rows are placed from the content's top-left corner to their centre: 10 of padding plus half
    // of 1060 across, 20 of padding plus half of 100 down.
    EXPECT_EQ(RectOf(a).anchoredPosition(), (Vec2{10 + 530, -(20 + 50)}));
    EXPECT_EQ(RectOf(b).anchoredPosition(), (Vec2{10 + 530, -(20 + 100 + 5 + 100)}));

    // A new row (as a copied floor row would be) lengthens the content on the next read.
    MakeRect(content, "c", Sized({50, 50}));
    EXPECT_FLOAT_EQ(RectOf(content).rect().height, 20 + 100 + 5 + 200 + 5 + 50 + 20);
}

TEST_F(UiLayoutTest, NestedHorizontalGroupReportsItsPreferredWidthToTheFitter) {
    GameObject& root = MakeCanvas();
    GameObject& bar = MakeRect(root, "bar", Sized({0, 80}));
    auto& row = bar.AddComponent<HorizontalLayoutGroup>();
    row.SetSpacing(10);
    row.SetChildAlignment(ChildAlignment::MiddleLeft);
    bar.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                 ContentSizeFitter::Fit::Unconstrained);
    GameObject& first = MakeRect(bar, "first", Sized({140, 40}));
    MakeRect(bar, "second", Sized({140, 60}));
    // The fitter replaces the width of 0 with what the row asks for: 140 + 10 + 140 = 290.
    EXPECT_FLOAT_EQ(RectOf(bar).rect().width, 290);
    EXPECT_FLOAT_EQ(RectOf(first).anchoredPosition().y, -40);  // middle of the 80 high bar
}

TEST_F(UiLayoutTest, OnlyChangesThatCanMoveARectLayOutAgain) {
    const auto font = TextSystem::FindDefaultFont();
    if (!font) GTEST_SKIP() << "no font on this system";
    TextSystem textSystem(font);
    UiResources::Set(&textSystem, nullptr);
    GameObject& root = MakeCanvas();
    GameObject& bar = MakeRect(root, "bar", Sized({0, 80}));
    bar.AddComponent<HorizontalLayoutGroup>();
    bar.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                 ContentSizeFitter::Fit::Unconstrained);
    GameObject& icon = MakeRect(bar, "icon", Sized({40, 40}));
    // These three sit on a member of the group, so the repaint cases show that being in a group
    // does not by itself turn a colour, fill, alpha or shadow change into a layout pass.
    auto& image = icon.AddComponent<UiImage>();
    auto& group = icon.AddComponent<CanvasGroup>();
    auto& shadow = icon.AddComponent<Shadow>();
    GameObject& label = MakeRect(bar, "label", Sized({100, 40}));
    auto& text = label.AddComponent<Text>();
    // Sized by its rect alone, as an earn number is.
    auto& loose = MakeRect(root, "loose", Sized({100, 40})).AddComponent<Text>();
    // Unlike loose, this text decides the size of its rect, so new words must lead to a pass.
    GameObject& fitted = MakeRect(root, "fitted", Sized({100, 40}));
    auto& fittedText = fitted.AddComponent<Text>();
    fitted.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize,
                                                    ContentSizeFitter::Fit::PreferredSize);
    // Ensure runs before Passes is read, so the first layout is not counted in the baseline.
    std::uint64_t key = UiLayout::Ensure();
    const std::uint64_t passes = UiLayout::Passes();
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Color red{255, 0, 0, 255};
    const Change repaints[] = {
        {"a colour", [&] { image.SetColor(red); }},
        {"a fill", [&] { image.SetFillAmount(0.5f); }},
        {"an alpha", [&] { group.SetAlpha(0.5f); }},
        {"a shadow", [&] { shadow.SetEffectColor(red); }},
        {"a text's colour", [&] { text.SetColor(red); }},
        {"a text no rect is sized by", [&] { loose.SetText("12.5K"); }},
        {"the size of a text no rect is sized by", [&] { loose.SetFontSize(40); }},
        {"a move outside any group",
         [&] {
             RectOf(loose.gameObject()).SetAnchoredPosition({5, 6});
         }},
    };
    for (const Change& change : repaints) {
        SCOPED_TRACE(change.what);
        change.apply();
        // Drawn anew, not laid out anew.
        EXPECT_NE(UiLayout::Ensure(), key);
        // The new key becomes the baseline for the next change, and asking again must not cost a
        // pass either.
        key = UiLayout::Ensure();
        EXPECT_EQ(UiLayout::Passes(), passes);
    }
    // The move reached the transform although no layout pass ran.
    EXPECT_EQ(loose.transform().localPosition().x, 5);
    // A row of a group, a fitted text, a new object.
    text.SetText("a longer label");
    EXPECT_NE(UiLayout::Ensure(), key);
    EXPECT_EQ(UiLayout::Passes(), passes + 1);
    fittedText.SetText("grows");
    UiLayout::Ensure();
    EXPECT_EQ(UiLayout::Passes(), passes + 2);
    EXPECT_GT(RectOf(fitted).rect().width, 0);
    MakeRect(bar, "more", Sized({10, 10}));
    UiLayout::Ensure();
    EXPECT_EQ(UiLayout::Passes(), passes + 3);
    // TearDown would empty the scene only after the local text system is gone, so the scene and
    // the pointer to that system are cleared here first.
    Scene::ResetForTests();
    UiResources::Set(nullptr, nullptr);
}

}  // namespace
}  // namespace engine
