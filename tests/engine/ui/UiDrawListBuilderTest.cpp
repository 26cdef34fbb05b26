/*
 * Builds draw lists from small UI scenes and checks their items: fills with colour and window
 * rect, clip pushes and pops, and their order. Builder and list are kept in the fixture, since a
 * revision only means something across builds of the same list. Rebuilt compares revisions, while
 * FillColors and Fill pick the fills out in drawing order. Scene y runs upwards and window y
 * downwards, so expected y values flip.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "support/ColorPrinting.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using namespace test;

class UiDrawListBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { root = &MakeCanvas(); }
    void TearDown() override { Scene::ResetForTests(); }

    // Builds and returns whether a new revision came out.
    bool Rebuilt() {
        // Build writes into the same list, so the old revision has to be read first.
        const auto before = list.revision;
        builder.Build(list);
        return list.revision != before;
    }

    std::vector<Color> FillColors() const {
        std::vector<Color> colors;
        for (const DrawItem& item : list.items) {
            if (const auto* fill = std::get_if<FillItem>(&item)) colors.push_back(fill->color);
        }
        return colors;
    }

    const FillItem& Fill(std::size_t index) const {
        std::size_t seen = 0;
        for (const DrawItem& item : list.items) {
            // The && stops at items that are no fill, so seen counts fills alone: index 1 is the
            // second fill, whatever clips lie between.
            if (const auto* fill = std::get_if<FillItem>(&item); fill && seen++ == index)
                return *fill;
        }
        // A reference cannot stand for "none", so a missing fill throws, which fails the test.
        throw std::out_of_range("no such fill");
    }

    GameObject* root = nullptr;
    UiDrawListBuilder builder;
    DrawList list;
};

TEST_F(UiDrawListBuilderTest, OnlyChangesOnScreenMakeANewList) {
    GameObject& panel = MakeImage(*root, "panel", {100, 100});
    UiImage& image = *panel.GetComponent<UiImage>();
    EXPECT_TRUE(Rebuilt());
    EXPECT_FALSE(Rebuilt()) << "nothing changed";

    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on the same panel and their changes pile up: "active again"
    // changes something only because the case before it switched the panel off.
    const Case cases[] = {
        {"colour",
         [&] {
             image.SetColor({255, 0, 0, 255});
         }},
        {"fill amount",
         [&] {
             image.SetFilled(true);
             image.SetFillAmount(0.5f);
         }},
        {"anchored position",
         [&] {
             RectOf(panel).SetAnchoredPosition({5, 5});
         }},
        {"a tween moving the transform",
         [&] {
             panel.transform().SetLocalScale({2, 2, 1});
         }},
        {"active flag", [&] { panel.SetActive(false); }},
        {"active again", [&] { panel.SetActive(true); }},
        {"a new object",
         [&] {
             MakeImage(*root, "more", {10, 10});
         }},
        {"sibling order", [&] { panel.SetAsLastSibling(); }},
        {"window size",
         [&] {
             Canvas::SetScreenSize({540, 960});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        EXPECT_TRUE(Rebuilt());
        // The second build has to keep the revision, or the first result would say nothing about
        // the change.
        EXPECT_FALSE(Rebuilt());
    }
    image.SetColor(image.color());  // the same value again
    EXPECT_FALSE(Rebuilt());
}

TEST_F(UiDrawListBuilderTest, PlacesInWindowPixelsAndDrawsLayersInOrder) {
    Canvas::SetScreenSize({540, 960});  // half the reference: everything at half size
    // The layers are created in the order 3, 0, 2, 1, so the colours come out as 1 to 4 only if
    // that number decides and not the order of creation.
    GameObject& system = MakeLayer(*root, "SystemPanel", 3);
    GameObject& normal = MakeLayer(*root, "NormalPanel", 0);
    GameObject& tips = MakeLayer(*root, "TipsPanel", 2);
    GameObject& modal = MakeLayer(*root, "ModalPanel", 1);
    const Color colors[] = {{1, 0, 0, 255}, {2, 0, 0, 255}, {3, 0, 0, 255}, {4, 0, 0, 255}};
    GameObject* layers[] = {&normal, &modal, &tips, &system};
    for (int i = 0; i < 4; ++i) {
        MakeImage(*layers[i], "img", {200, 100}, {100, 0})
            .GetComponent<UiImage>()
            ->SetColor(colors[i]);
    }
    builder.Build(list);
    EXPECT_EQ(FillColors(), std::vector<Color>(std::begin(colors), std::end(colors)));
    const FillItem& first = Fill(0);
    // The window's centre is (270, 480). At half size the offset of 100 becomes 50 and the image
    // 100 x 50, so its left edge lies 50 left of its own centre and its top 25 above.
    EXPECT_FLOAT_EQ(first.rect.x, 270 + 50 - 50);
    EXPECT_FLOAT_EQ(first.rect.y, 480 - 25);
    EXPECT_FLOAT_EQ(first.rect.w, 100);
    EXPECT_FLOAT_EQ(first.rect.h, 50);
}

TEST_F(UiDrawListBuilderTest, GroupAlphaMultipliesDownTheTree) {
    GameObject& window = MakeRect(*root, "Win", Sized({400, 400}));
    auto& outer = window.AddComponent<CanvasGroup>();
    outer.SetAlpha(0.5f);
    GameObject& inner = MakeRect(window, "Root", Sized({400, 400}));
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    MakeImage(inner, "bg", {10, 10}).GetComponent<UiImage>()->SetColor({255, 255, 255, 200});
    builder.Build(list);
    ASSERT_EQ(FillColors().size(), 1u);
    // Both groups and the image's own alpha count: 200 x 0.5 x 0.5 = 50.
    EXPECT_EQ(FillColors()[0].a, 50);

    outer.SetAlpha(0);
    builder.Build(list);
    EXPECT_TRUE(FillColors().empty()) << "a window faded out draws nothing";
}

TEST_F(UiDrawListBuilderTest, ShadowGoesBehindAndDisabledButtonsTint) {
    GameObject& btn = MakeImage(*root, "btnUpgrade", {100, 100});
    btn.GetComponent<UiImage>()->SetColor(*ParseHexColor("#55CF73"));
    auto& shadow = btn.AddComponent<Shadow>();
    shadow.SetEffectColor(*ParseHexColor("#27893F"));
    shadow.SetEffectDistance({0, -6});
    auto& button = btn.AddComponent<Button>();
    // The tint is set while the button is still enabled, so the first build must show the plain
    // colour.
    button.SetDisabledTint(Color{128, 128, 128, 255});
    builder.Build(list);
    ASSERT_EQ(FillColors().size(), 2u);
    EXPECT_EQ(FillColors()[0], *ParseHexColor("#27893F"));
    EXPECT_FLOAT_EQ(Fill(0).rect.y, Fill(1).rect.y + 6);  // 6 units lower on screen
    EXPECT_EQ(FillColors()[1], *ParseHexColor("#55CF73"));

    button.SetInteractable(false);
    builder.Build(list);
    EXPECT_EQ(FillColors()[1], Modulate(*ParseHexColor("#55CF73"), {128, 128, 128, 255}));
}

TEST_F(UiDrawListBuilderTest, ScrollViewClipsItsContentAndFilledImagesCrop) {
    GameObject& scroll = MakeRect(*root, "Scroll", Sized({400, 200}));
    scroll.AddComponent<ScrollRect>().SetContentPath("Viewport");
    GameObject& content = MakeRect(scroll, "Viewport", TopAnchored({400, 1000}));
    UiImage& bar = *MakeImage(content, "bar", {200, 20}).GetComponent<UiImage>();
    bar.SetFilled(true);
    bar.SetFillAmount(0.25f);
    builder.Build(list);
    // Push, fill, pop: the pop ends the clip, so it does not reach what is drawn after the scroll
    // view.
    ASSERT_EQ(list.items.size(), 3u);
    const auto* clip = std::get_if<ClipPush>(&list.items[0]);
    ASSERT_NE(clip, nullptr);
    // The 400 x 200 view is centred on (540, 960), so its corner is at (540 - 200, 960 - 100).
    EXPECT_EQ(clip->rect, (RectF{340, 860, 400, 200}));
    EXPECT_FLOAT_EQ(std::get<FillItem>(list.items[1]).rect.w, 50);
    EXPECT_TRUE(std::holds_alternative<ClipPop>(list.items[2]));

    // The crop moves to the height: a quarter of 20 is 5, and the width, cut to 50 before, is back
    // at 200.
    bar.SetFillMethod(UiImage::FillMethod::Vertical, UiImage::FillOrigin::Start);
    builder.Build(list);
    const RectF cropped = std::get<FillItem>(list.items[1]).rect;
    EXPECT_FLOAT_EQ(cropped.h, 5);
    EXPECT_FLOAT_EQ(cropped.w, 200);
}

}  // namespace
}  // namespace engine
