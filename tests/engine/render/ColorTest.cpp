/*
 * Checks that hex colours need a hash and six or eight hex digits, with alpha 255 when left out,
 * and that modulation multiplies colours.
 */
#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "support/ColorPrinting.h"

namespace engine {
namespace {

TEST(ColorTest, ParsesHexColours) {
    struct Case {
        const char* text;
        std::optional<Color> color;
    };
    const Case cases[] = {
        {"#27893F", Color{0x27, 0x89, 0x3F, 255}},
        {"#55cf73", Color{0x55, 0xCF, 0x73, 255}},
        {"#FF000080", Color{255, 0, 0, 128}},
        {"27893F", std::nullopt},
        {"#27893", std::nullopt},
        {"#27893FF", std::nullopt},
        {"#GG893F", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseHexColor(c.text), c.color) << c.text;
}

TEST(ColorTest, ModulatesChannelByChannel) {
    // Each product is divided by 255: green is 128 * 255 / 255 = 128.
    EXPECT_EQ(Modulate({255, 128, 0, 255}, {128, 255, 255, 128}), (Color{128, 128, 0, 128}));
}

}  // namespace
}  // namespace engine
