/*
 * Builds draw lists from labels on a test canvas and checks the text layouts in them, using a real
 * font found on the machine. The fixture lends its TextSystem to UiResources and sets the text
 * size scale, both shared by all labels, so TearDown puts them back. Tests change a label, a box
 * or the scale, call Build, and read the result from the list, or read a fitted box's rect
 * directly.
 */
#include <gtest/gtest.h>

#include "engine/assets/TextSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiResources.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using namespace test;

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto font = TextSystem::FindDefaultFont();
        // Skipping here keeps the test body from running, but TearDown still runs, so it must cope
        // with a system that was not made.
        if (!font) GTEST_SKIP() << "no font on this machine";
        system = std::make_unique<TextSystem>(font);
        Text::SetSizeScale(1);
        UiResources::Set(system.get(), nullptr);
        root = &MakeCanvas();
    }
    void TearDown() override {
        Text::SetSizeScale(1);
        Scene::ResetForTests();
        // UiResources holds a plain pointer to the system, so it is cleared before the fixture
        // destroys its owner.
        UiResources::Set(nullptr, nullptr);
    }

    // Gives the last text item, or null if there is none. The pointer leads into the list, so it
    // is fetched again after each Build.
    const TextItem* OnlyText() const {
        const TextItem* found = nullptr;
        for (const DrawItem& item : list.items) {
            if (const auto* text = std::get_if<TextItem>(&item)) found = text;
        }
        return found;
    }

    std::unique_ptr<TextSystem> system;
    GameObject* root = nullptr;
    UiDrawListBuilder builder;
    DrawList list;
};

TEST_F(TextTest, UnchangedLabelKeepsItsLayoutAndAChangedOneIsSetAgain) {
    Text& label = MakeRect(*root, "txtCost", Sized({300, 60})).AddComponent<Text>();
    label.SetText("1.25K");
    builder.Build(list);
    ASSERT_NE(OnlyText(), nullptr);
    const auto first = OnlyText()->layout;
    EXPECT_FALSE(first->quads.empty());

    label.SetText("1.25K");
    // Setting the same text again counts as no change, so Build reports false.
    EXPECT_FALSE(builder.Build(list));
    // A new rect makes the builder go over the tree again, which shows that the label itself keeps
    // its layout and not just that the list was left alone.
    MakeRect(*root, "other", Sized({10, 10}));  // something else changes
    builder.Build(list);
    EXPECT_EQ(OnlyText()->layout, first) << "the same layout object, not a new one";

    label.SetText("等级12");
    EXPECT_TRUE(builder.Build(list));
    EXPECT_NE(OnlyText()->layout, first);
    EXPECT_FALSE(OnlyText()->layout->quads.empty());
}

TEST_F(TextTest, RichTextLinesAndGroupScaleComeThrough) {
    Text& earn = MakeRect(*root, "txtEarn", Sized({400, 200})).AddComponent<Text>();
    earn.SetRichText(true);
    earn.SetText("+120\n<color=#FFEE00>x3</color>");
    root->transform().SetLocalScale({1, 1, 1});
    builder.Build(list);
    ASSERT_NE(OnlyText(), nullptr);
    EXPECT_EQ(OnlyText()->layout->lineCount, 2);
    bool yellow = false;
    // The tag's FFEE00 is 255, 238, 0, and the glyphs of "x3" should carry it with full alpha.
    for (const GlyphQuad& q : OnlyText()->layout->quads)
        yellow |= q.color == Color{255, 238, 0, 255};
    EXPECT_TRUE(yellow);

    earn.gameObject().transform().SetLocalScale({10, 10, 1});  // the pool's scale: no re-layout
    const auto before = OnlyText()->layout;
    builder.Build(list);
    EXPECT_EQ(OnlyText()->layout, before);
    EXPECT_FLOAT_EQ(OnlyText()->scale, 10);
}

TEST_F(TextTest, FitterSizesABoxToItsText) {
    GameObject& box = MakeRect(*root, "tip", Sized({300, 0}));
    Text& text = box.AddComponent<Text>();
    text.SetFontSize(30);
    box.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                 ContentSizeFitter::Fit::PreferredSize);
    text.SetText("一行");
    // No Build comes before this, so reading the rect has to bring the fitted height up to date
    // with the new text.
    const float oneLine = RectOf(box).rect().height;
    EXPECT_GT(oneLine, 20);
    text.SetText("一行\n两行");
    EXPECT_GT(RectOf(box).rect().height, oneLine * 1.5f);
}

// The bounds the label's text is set in, laid out for a frame at the given text size.
RectF SetBounds(UiDrawListBuilder& builder, DrawList& list, float scale) {
    // The scale stays set after the call, so a later call must pass 1 to measure the text at its
    // own size again.
    Text::SetSizeScale(scale);
    builder.Build(list);
    for (const DrawItem& item : list.items) {
        if (const auto* text = std::get_if<TextItem>(&item)) return text->layout->bounds;
    }
    return {};
}

// The growth asked for is 1.3 times. With twice the room the text gets all of it; with 1.15 times
// the width or 1.1 times the height it stops at the box; in a box of 0.8 times its width it keeps
// its own size.
TEST_F(TextTest, TheSharedTextSizeGrowsATextAsFarAsItsBoxHoldsIt) {
    Text& label = MakeRect(*root, "txtName", Sized({1000, 100})).AddComponent<Text>();
    label.SetFontSize(40);
    label.SetWrap(false);
    label.SetText("Upgrade");
    RectTransform& rect = RectOf(label.gameObject());
    const RectF own = SetBounds(builder, list, 1);
    ASSERT_GT(own.w, 0);
    enum class Grows { Fully, Partly, Not };
    const struct {
        const char* box;
        float width;
        float height;
        Grows grows;
    } cases[] = {
        {"room for more", own.w * 2, own.h * 2, Grows::Fully},
        {"room for some across", own.w * 1.15f, own.h * 2, Grows::Partly},
        {"room across, a little up", own.w * 2, own.h * 1.1f, Grows::Partly},
        {"too small already: never set smaller", own.w * 0.8f, own.h * 2, Grows::Not},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        rect.SetSizeDelta({c.width, c.height});
        // At scale 1 the width must be the same in all the boxes, even the one narrower than the
        // text, so what is measured next comes from the scale alone.
        ASSERT_FLOAT_EQ(SetBounds(builder, list, 1).w, own.w);
        const RectF grown = SetBounds(builder, list, 1.3f);  // no change to the label itself
        switch (c.grows) {
            case Grows::Fully:
                EXPECT_NEAR(grown.w, own.w * 1.3f, own.w * 0.05f);
                break;
            case Grows::Partly:
                EXPECT_GT(grown.w, own.w + 0.5f);
                // Full growth would give 1.3 times the width, so staying under 1.25 shows that the
                // box held it back.
                EXPECT_LT(grown.w, own.w * 1.25f);
                EXPECT_LE(grown.w, c.width + 0.5f);
                EXPECT_LE(grown.h, c.height + 0.5f);
                break;
            case Grows::Not:
                EXPECT_FLOAT_EQ(grown.w, own.w);
                break;
        }
    }
}

TEST_F(TextTest, AOneLineLabelGrowsOnOneLineEvenWhereItsBoxHasRoomForTwo) {
    Text& label = MakeRect(*root, "txtSpin", Sized({1000, 100})).AddComponent<Text>();
    label.SetFontSize(40);
    label.SetText("Spin now");
    const RectF own = SetBounds(builder, list, 1);
    RectOf(label.gameObject()).SetSizeDelta({own.w * 1.1f, own.h * 3});
    const RectF grown = SetBounds(builder, list, 1.3f);
    EXPECT_EQ(OnlyText()->layout->lineCount, 1);
    EXPECT_GT(grown.w, own.w + 0.5f);
    EXPECT_LE(grown.w, own.w * 1.1f + 0.5f);
}

TEST_F(TextTest, ABoxSizedFromItsTextGrowsWithTheSharedTextSize) {
    GameObject& box = MakeRect(*root, "tip", Sized({300, 0}));
    Text& text = box.AddComponent<Text>();
    text.SetFontSize(30);
    box.AddComponent<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                 ContentSizeFitter::Fit::PreferredSize);
    text.SetText("一行");
    const float own = RectOf(box).rect().height;
    // The box takes its height from the text, so that height must not hold the growth back: it
    // follows the scale to about 1.3 times, within a tenth.
    Text::SetSizeScale(1.3f);
    EXPECT_NEAR(RectOf(box).rect().height, own * 1.3f, own * 0.1f);
}

}  // namespace
}  // namespace engine
