/*
 * Builds draw lists from Text components and checks which layout they carry, when it is made again
 * and how text sizes a box. SetUp hands a TextSystem to UiResources by raw pointer, so TearDown
 * takes it out again before the fixture frees it. OnlyText gives the last text item of the built
 * list, or null when there is none.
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
        // A skip here keeps the test body from running, but TearDown still runs, with system and
        // root null.
        if (!font) GTEST_SKIP() << "no font on this machine";
        system = std::make_unique<TextSystem>(font);
        UiResources::Set(system.get(), nullptr);
        root = &MakeCanvas();
    }
    void TearDown() override {
        Scene::ResetForTests();
        UiResources::Set(nullptr, nullptr);
    }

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

    // Setting an equal string counts as no change, so Build returns false.
    label.SetText("1.25K");
    EXPECT_FALSE(builder.Build(list));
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
    // The tag colours single glyphs, so it is enough that some quad has #FFEE00, which is (255,
    // 238, 0).
    for (const GlyphQuad& q : OnlyText()->layout->quads)
        yellow |= q.color == Color{255, 238, 0, 255};
    EXPECT_TRUE(yellow);

    earn.gameObject().transform().SetLocalScale({10, 10, 1});  // the pool's scale: no re-layout
    // Build has not run since the scaling, so this is still the layout made at the old scale.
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
    // The fitted height has to be there as soon as the rect is read, with no Build between SetText
    // and the reading.
    const float oneLine = RectOf(box).rect().height;
    EXPECT_GT(oneLine, 20);
    text.SetText("一行\n两行");
    EXPECT_GT(RectOf(box).rect().height, oneLine * 1.5f);
}

}  // namespace
}  // namespace engine
