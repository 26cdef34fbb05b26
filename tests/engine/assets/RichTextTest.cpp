/*
 * Checks how a string with colour and size tags is cut into spans, and which tags are left as
 * plain text. ExpectSpans compares the complete list of spans; an unset colour or size means that
 * no tag sets it at that point.
 */
#include <gtest/gtest.h>

#include "engine/assets/RichText.h"
#include "support/ColorPrinting.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kGreen{0, 255, 0, 255};

struct Expected {
    std::string text;
    std::optional<Color> color;
    std::optional<float> size;
};

void ExpectSpans(std::string_view input, const std::vector<Expected>& expected) {
    const auto spans = ParseRichText(input);
    // A different count ends this helper before the loop could index past the expected spans.
    ASSERT_EQ(spans.size(), expected.size()) << input;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].text, expected[i].text) << input << " span " << i;
        EXPECT_EQ(spans[i].color, expected[i].color) << input << " span " << i;
        EXPECT_EQ(spans[i].size, expected[i].size) << input << " span " << i;
    }
}

TEST(RichTextTest, ColourAndSizeTagsNest) {
    ExpectSpans("+1.5K\nx2", {{"+1.5K\nx2", {}, {}}});
    ExpectSpans("<color=#FF0000>+15</color>", {{"+15", kRed, {}}});
    // Eight digits carry alpha as well: 80 in hexadecimal is 128. Lower case digits are accepted.
    ExpectSpans("<color=#ff000080>a</color>", {{"a", Color{255, 0, 0, 128}, {}}});
    // An inner tag adds to the outer one, so c is both green and 40 high, while d is back to the
    // size alone.
    ExpectSpans(
        "a<size=40>b<color=#00FF00>c</color>d</size>e",
        {{"a", {}, {}}, {"b", {}, 40.0f}, {"c", kGreen, 40.0f}, {"d", {}, 40.0f}, {"e", {}, {}}});
    ExpectSpans("<color=#FF0000>a<color=#00FF00>b</color>c</color>",
                {{"a", kRed, {}}, {"b", kGreen, {}}, {"c", kRed, {}}});
    // A tag left open runs to the end.
    ExpectSpans("<size=12.5>收益", {{"收益", {}, 12.5f}});
}

TEST(RichTextTest, AnythingElseStaysText) {
    const char* asText[] = {
        "<b>bold</b>",      "<color=red>x</color>",
        "<color=#FFF>x",    "<size=0>x",
        "<size=-3>x",       "<size=big>x",
        "a < b > c",        "</color>x",
        "<color=#GG0000>x", "x<",
        "<size=12px>x",
    };
    for (const char* text : asText) {
        const auto spans = ParseRichText(text);
        std::string joined;
        // The pieces are joined because only lost or changed characters matter here, not how many
        // spans the text is cut into.
        for (const auto& s : spans) joined += s.text;
        // The closing tags of a refused opening one stay text too.
        EXPECT_EQ(joined, text) << text;
    }
}

TEST(RichTextTest, EmptyTextHasNoSpans) {
    EXPECT_TRUE(ParseRichText("").empty());
}

}  // namespace
}  // namespace engine
