/*
 * Checks how TextSystem breaks text into lines, aligns it, reads its tags and caches its work.
 * Layout takes a text, a style and a box and returns a shared layout of glyph quads with their
 * bounds; Measure gives just the size. Underneath lie a cache of layouts and a set of open font
 * faces, both limited, and the tests tell them apart by comparing layout pointers and counting
 * rasterised glyphs. Box widths are built from measured text, so the expected line breaks do not
 * hang on the exact metrics of the installed font.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/assets/FontLocator.h"
#include "engine/assets/TextSystem.h"
#include "support/ColorPrinting.h"

namespace engine {
namespace {

class TextSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto font = FontLocator::FindCjk();
        ASSERT_TRUE(font) << "no Chinese font installed: run tools/setup.sh (fonts-noto-cjk)";
        text_ = std::make_unique<TextSystem>(font);
        // Metrics of the size the tests use, read from a first layout.
        const auto one = text_->Layout("请", Style(), {});
        // With one character in an empty box, the bounds are that character's advance and the
        // height of one line.
        cjkAdvance_ = one->bounds.w;
        lineHeight_ = one->bounds.h;
    }

    static TextStyle Style() { return TextStyle{.size = 24}; }

    // The y of each line's glyphs, and how many glyphs each line has.
    static std::map<float, int> GlyphsPerLine(const TextLayout& layout) {
        // Glyphs of one line end near its baseline, far less than a line apart.
        std::map<float, int> counts;
        // A glyph joins the line whose first glyph ended within 8 of its own bottom, else it opens
        // a new one. Bottoms of 30, 27 and 60 give {30: 2, 60: 1}. The map is ordered by y, so
        // callers read the counts from the top line down.
        for (const GlyphQuad& q : layout.quads) {
            const float bottom = q.dest.y + q.dest.h;
            auto line = std::find_if(counts.begin(), counts.end(),
                                     [&](const auto& c) { return std::abs(c.first - bottom) < 8; });
            if (line == counts.end())
                counts[bottom] = 1;
            else
                ++line->second;
        }
        return counts;
    }

    std::unique_ptr<TextSystem> text_;
    float cjkAdvance_ = 0;
    float lineHeight_ = 0;
};

TEST_F(TextSystemTest, SameStringTwiceRasterisesNoNewGlyphs) {
    text_->Layout("请等待 钻石不多", Style(), {400, 100});
    // Taken after the first layout, so it already holds the characters that the next two layouts
    // use again.
    const std::size_t glyphs = text_->RasterisedGlyphCount();
    // Another box and colour is a new layout, but made from the cached glyphs.
    TextStyle red = Style();
    red.color = {255, 0, 0, 255};
    text_->Layout("请等待 钻石不多", red, {100, 100});
    text_->Layout("钻石 请等待", Style(), {400, 100});
    EXPECT_EQ(text_->RasterisedGlyphCount(), glyphs);
    text_->Layout("收益", Style(), {400, 100});
    // The two characters of the last text had not been drawn before.
    EXPECT_EQ(text_->RasterisedGlyphCount(), glyphs + 2);
}

TEST_F(TextSystemTest, UnchangedTextIsTheCachedLayout) {
    const auto first = text_->Layout("收益 + 15%", Style(), {300, 40});
    // Compares the returned pointers, not their contents: equal means that the very same layout
    // came back. One changed character or one unit of box width is enough for another.
    EXPECT_EQ(text_->Layout("收益 + 15%", Style(), {300, 40}), first);
    EXPECT_NE(text_->Layout("收益 + 16%", Style(), {300, 40}), first);
    EXPECT_NE(text_->Layout("收益 + 15%", Style(), {301, 40}), first);
}

TEST_F(TextSystemTest, OldestLayoutsLeaveAFullCache) {
    // The second argument is the number of layouts kept.
    TextSystem small(FontLocator::FindCjk(), 2);
    const auto a = small.Layout("a", Style(), {});
    small.Layout("b", Style(), {});
    EXPECT_EQ(small.Layout("a", Style(), {}), a);  // a is now the most recent
    small.Layout("c", Style(), {});                // drops b
    EXPECT_EQ(small.CachedLayoutCount(), 2u);
    EXPECT_EQ(small.Layout("a", Style(), {}), a);
}

TEST_F(TextSystemTest, ClosesTheLeastUsedSizesAndKeepsTheirLayoutsWhole) {
    // Room for 100 layouts keeps that cache from dropping any here, and the last argument lets two
    // faces stay open.
    TextSystem text(FontLocator::FindCjk(), 100, 2);
    const auto small = text.Layout("收", TextStyle{.size = 10}, {});
    text.Layout("收", TextStyle{.size = 20}, {});
    // The new box makes this a new layout. With the first box the cached layout could answer
    // without touching the face of size 10.
    text.Layout("收", TextStyle{.size = 10}, {100, 0});  // size 10 used again
    text.Layout("收", TextStyle{.size = 30}, {});        // closes size 20
    EXPECT_EQ(text.OpenFaceCount(), 2u);
    const std::size_t glyphs = text.RasterisedGlyphCount();
    // Again a box not used before, so the face itself is needed; had it been closed, the glyph
    // would be drawn anew and the count would rise.
    text.Layout("收", TextStyle{.size = 10}, {200, 0});
    EXPECT_EQ(text.RasterisedGlyphCount(), glyphs);  // still open: nothing drawn again
    // A rich text may use more sizes than stay open; all of it is laid out.
    TextStyle rich{.size = 12, .richText = true};
    EXPECT_EQ(text.Layout("<size=14>a</size><size=16>b</size>c", rich, {})->quads.size(), 3u);
    EXPECT_EQ(text.OpenFaceCount(), 2u);
    // The three sizes of the rich text were used after size 10 and two faces stay open, so that
    // face is gone by now. The layout made from it must still hold its atlas page.
    ASSERT_EQ(small->pages.size(), 1u);
    EXPECT_GT(small->pages[0]->Width(), 0);
}

TEST_F(TextSystemTest, ChineseWrapsBetweenAnyTwoCharacters) {
    // Room for three characters and a little more, but not four, so seven characters break as 3, 3
    // and 1.
    const auto layout = text_->Layout("请等待钻石不多", Style(), {cjkAdvance_ * 3 + 5, 200});
    EXPECT_EQ(layout->lineCount, 3);
    std::vector<int> counts;
    for (auto [y, n] : GlyphsPerLine(*layout)) counts.push_back(n);
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 1}));
    EXPECT_FLOAT_EQ(layout->bounds.h, lineHeight_ * 3);
}

TEST_F(TextSystemTest, ClosingPunctuationNeverStartsALine) {
    // Four characters fit, which would leave the full stop to open the second line. The character
    // before it moves down with it instead: 3 and 2.
    const auto layout = text_->Layout("钻石不多。", Style(), {cjkAdvance_ * 4 + 2, 200});
    std::vector<int> counts;
    for (auto [y, n] : GlyphsPerLine(*layout)) counts.push_back(n);
    EXPECT_EQ(counts, (std::vector<int>{3, 2}));
}

TEST_F(TextSystemTest, LatinWrapsAtSpacesAndSplitsOnlyWordsWiderThanTheBox) {
    const float wordWidth = text_->Measure("abcd", Style(), {}).w;
    struct Case {
        const char* text;
        float width;
        std::vector<int> glyphsPerLine;
    };
    // Spaces make no quads, so two words on a line count 8. In the mixed case "ab" and one Chinese
    // character make 3, the next line holds two characters and the last holds one.
    const Case cases[] = {
        {"abcd abcd abcd", wordWidth * 2.5f, {8, 4}},
        {"abcd    abcd", wordWidth * 1.2f, {4, 4}},  // the spaces at the break vanish
        // no space to break at: split by letters
        {"abcdabcdabcd", text_->Measure("abcdab", Style(), {}).w + 1, {6, 6}},
        {"ab 收益很多", text_->Measure("ab 收", Style(), {}).w + 1, {3, 2, 1}},
        // a path too wide for the box is cut after its slashes, not inside a folder's name
        {"abcd/abcd/abcd", text_->Measure("abcd/ab", Style(), {}).w + 1, {5, 5, 4}},
        // a slash that opens the line makes no line of its own
        {"/abcdabcd", text_->Measure("/abcd", Style(), {}).w + 1, {5, 4}},
    };
    for (const Case& c : cases) {
        const auto layout = text_->Layout(c.text, Style(), {c.width, 200});
        std::vector<int> counts;
        for (auto [y, n] : GlyphsPerLine(*layout)) counts.push_back(n);
        EXPECT_EQ(counts, c.glyphsPerLine) << c.text;
        // Spaces dropped at a break must not count towards the width either.
        EXPECT_LE(layout->bounds.w, c.width) << c.text;
    }
}

TEST_F(TextSystemTest, ExplicitLineBreaksCountEvenWithoutWrapping) {
    TextStyle noWrap = Style();
    noWrap.wrap = false;
    struct Case {
        const char* text;
        int lines;
    };
    // An empty line counts, "\r\n" is one break, and a break at the very end opens one more line:
    // the third text has two breaks and so 3 lines. The last text is far wider than the box and
    // stays on one line.
    for (const Case& c : {Case{"请等待\n钻石不多", 2}, Case{"请\n\n待", 3}, Case{"请\r\n待\n", 3},
                          Case{"请等待钻石不多请等待钻石不多", 1}}) {
        const auto layout = text_->Layout(c.text, noWrap, {cjkAdvance_ * 2, 50});
        EXPECT_EQ(layout->lineCount, c.lines) << c.text;
        EXPECT_FLOAT_EQ(layout->bounds.h, lineHeight_ * c.lines) << c.text;
    }
}

TEST_F(TextSystemTest, AlignsEachLineInsideTheBox) {
    const SizeF box{300, 100};
    const float w = cjkAdvance_ * 2;
    struct Case {
        HAlign h;
        VAlign v;
        float x;
        float y;
    };
    // The free space goes after, around or before the text. If w were 48, the free 252 would put
    // centred text at x 126; halves are rounded to whole pixels.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, 0},
        {HAlign::Center, VAlign::Middle, std::round((300 - w) / 2),
         std::round((100 - lineHeight_) / 2)},
        {HAlign::Right, VAlign::Bottom, 300 - w, 100 - lineHeight_},
    };
    for (const Case& c : cases) {
        TextStyle style = Style();
        style.horizontal = c.h;
        style.vertical = c.v;
        const auto layout = text_->Layout("收益", style, box);
        EXPECT_FLOAT_EQ(layout->bounds.x, c.x);
        EXPECT_FLOAT_EQ(layout->bounds.y, c.y);
        EXPECT_FLOAT_EQ(layout->bounds.w, w);
        for (const GlyphQuad& q : layout->quads) {
            EXPECT_GE(q.dest.x, c.x - 1);
            EXPECT_LE(q.dest.x + q.dest.w, c.x + w + 1);
        }
    }
    // Lines of a centred text are centred one by one.
    TextStyle centred = Style();
    centred.horizontal = HAlign::Center;
    const auto two = text_->Layout("收益很多\n收益", centred, box);
    // The bounds are as wide as the longest line, here four characters.
    EXPECT_FLOAT_EQ(two->bounds.w, cjkAdvance_ * 4);
    // Starts beyond any real x, so the first match replaces it. Glyphs whose top lies below half a
    // line height are taken as the second line.
    float shortLineLeft = 1e9;
    for (const GlyphQuad& q : two->quads)
        if (q.dest.y > lineHeight_ / 2) shortLineLeft = std::min(shortLineLeft, q.dest.x);
    EXPECT_NEAR(shortLineLeft, (300 - w) / 2, 3);
}

TEST_F(TextSystemTest, RichTextColoursAndSizesItsSpans) {
    TextStyle rich = Style();
    rich.richText = true;
    rich.color = {10, 20, 30, 255};
    const auto layout =
        text_->Layout("<color=#FF0000>收<size=48>益</size></color>多", rich, {500, 100});
    ASSERT_EQ(layout->quads.size(), 3u);
    // The colour span encloses the size span, so the second glyph has both; after the closing tags
    // the third has the style's colour again.
    EXPECT_EQ(layout->quads[0].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(layout->quads[1].color, (Color{255, 0, 0, 255}));
    EXPECT_EQ(layout->quads[2].color, rich.color);
    // Size 48 is twice the style's 24; the factor 1.6 leaves room for rounding and for the
    // different shapes of the characters.
    EXPECT_GT(layout->quads[1].dest.h, layout->quads[0].dest.h * 1.6f);
    // The big glyph sets the line's height; the small ones sit on the same baseline.
    EXPECT_GT(layout->bounds.h, lineHeight_ * 1.6f);
    const float smallBottom = layout->quads[0].dest.y + layout->quads[0].dest.h;
    const float bigBottom = layout->quads[1].dest.y + layout->quads[1].dest.h;
    EXPECT_NEAR(smallBottom, bigBottom, 6);
}

TEST_F(TextSystemTest, TagsAreTextWhenRichTextIsOffOrTheTagIsUnknown) {
    TextStyle rich = Style();
    rich.richText = true;
    // An unknown tag is drawn letter by letter: 3 + 1 + 4 glyphs. With rich text off the size tag
    // gives 9 + 1 + 7 = 17, and with it on just the one character.
    EXPECT_EQ(text_->Layout("<b>收</b>", rich, {500, 100})->quads.size(), 8u);
    EXPECT_EQ(text_->Layout("<size=30>收</size>", Style(), {500, 100})->quads.size(), 17u);
    EXPECT_EQ(text_->Layout("<size=30>收</size>", rich, {500, 100})->quads.size(), 1u);
}

TEST_F(TextSystemTest, ScaleTurnsUnitsIntoPixels) {
    const auto atOne = text_->Layout("收益", Style(), {300, 100}, 1);
    const auto atTwo = text_->Layout("收益", Style(), {300, 100}, 2);
    // Layout answers in pixels, so scale 2 doubles the width, give or take rounding. Measure turns
    // its result back into units, so its width stays near that of scale 1.
    EXPECT_NEAR(atTwo->bounds.w, atOne->bounds.w * 2, 2);
    const SizeF measured = text_->Measure("收益", Style(), {300, 100}, 2);
    EXPECT_NEAR(measured.w, atOne->bounds.w, 1);
}

TEST_F(TextSystemTest, MalformedUtf8IsDrawnAsReplacementGlyphs) {
    // The literal is split because "\xc3b" would be read as one longer hex escape. 0xff is never
    // valid in UTF-8 and 0xc3 wants a continuation byte, which "b" is not: each becomes one
    // replacement glyph and "b" is kept, so 4 in all.
    const auto layout = text_->Layout(std::string("a\xff\xc3") + "b", Style(), {300, 100});
    EXPECT_EQ(layout->quads.size(), 4u);
}

TEST(TextSystemWithoutFontTest, LaysOutNothing) {
    TextSystem text(std::nullopt);
    // Without a font the caller still gets a layout it can read, with no quads in it.
    const auto layout = text.Layout("请等待", TextStyle{}, {100, 100});
    EXPECT_TRUE(layout->quads.empty());
    EXPECT_EQ(text.RasterisedGlyphCount(), 0u);
}

}  // namespace
}  // namespace engine
