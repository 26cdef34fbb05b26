/*
 * Checks that FusionSpriteProvider reads two ordered ids from a name and composes a picture in
 * which that order shows. The provider gets its parent pictures from the function handed to its
 * constructor, here Disc, so the expected colours follow directly from the ids.
 */
#include <gtest/gtest.h>

#include "engine/assets/SpritePainting.h"
#include "engine/core/Log.h"
#include "game/art/FusionSpriteProvider.h"
#include "support/ImageChecks.h"

namespace game {
namespace {

using namespace engine;

// Stand-in parents: plain discs of a colour per ID, so the test needs no font.
std::optional<Sprite> Disc(int id) {
    // Ids from 1 to 9 give hues 0.1 to 0.9. Anything higher has no picture, which the
    // missing-parent test relies on when it asks for 12.
    if (id > 9) return std::nullopt;
    auto image = Image::Create(128, 128);
    PaintDisc(*image, HueColor(id / 10.0));
    return Sprite{image, {0, 0, 128, 128}, {128, 128}};
}

// Exactly two ids are needed, and they may be equal: 2_2 parses, while 3_1_2 does not.
TEST(FusionSpriteProviderTest, ParsesOrderedPairs) {
    using Pair = std::optional<std::pair<int, int>>;
    struct Case {
        const char* name;
        Pair pair;
    };
    for (const Case& c :
         {Case{"Fusion/animal3_1", Pair{{3, 1}}}, Case{"Fusion/animal12_7", Pair{{12, 7}}},
          Case{"Fusion/animal2_2", Pair{{2, 2}}}, Case{"Fusion/animal3", Pair{}},
          Case{"Fusion/animal3_", Pair{}}, Case{"Fusion/animal_3", Pair{}},
          Case{"Fusion/animal3_1_2", Pair{}}, Case{"animal/animal3", Pair{}}}) {
        EXPECT_EQ(FusionSpriteProvider::ParseName(c.name), c.pair) << c.name;
    }
}

TEST(FusionSpriteProviderTest, PairAndItsReverseLookDifferent) {
    FusionSpriteProvider provider(Disc);
    for (auto [a, b] : {std::pair{1, 2}, std::pair{3, 7}, std::pair{5, 6}}) {
        const auto forward =
            provider.Make("Fusion/animal" + std::to_string(a) + "_" + std::to_string(b));
        const auto reverse =
            provider.Make("Fusion/animal" + std::to_string(b) + "_" + std::to_string(a));
        ASSERT_TRUE(forward && reverse);
        // At least a quarter of the picture, more than 4096 pixels, has to change when the parents
        // swap places.
        EXPECT_GT(testsupport::DifferentPixels(*forward->image, *reverse->image), 128 * 128 / 4);
        EXPECT_NE(FusionSpriteProvider::BandColor(a, b), FusionSpriteProvider::BandColor(b, a));
        // The first parent is the big picture on the left.
        EXPECT_TRUE(testsupport::Near(testsupport::PixelAt(*forward->image, 40, 40),
                                      HueColor(a / 10.0), 4));
    }
}

// One missing parent is enough to fail: animal 1 has a picture, 12 has none.
TEST(FusionSpriteProviderTest, MissingParentIsNoneAndLogged) {
    Log::StartCapture();
    FusionSpriteProvider provider(Disc);
    EXPECT_FALSE(provider.Make("Fusion/animal1_12"));
    EXPECT_TRUE(
        Log::CapturedContains(LogLevel::Error, "no picture of animal 12 for Fusion/animal1_12"));
}

}  // namespace
}  // namespace game
