/*
 * Runs AnimalSpriteProvider down both of its drawing paths: emoji glyphs chosen through a JSON
 * map, and plain discs when the font or a usable map entry is absent. Sprites are requested by
 * name, and the pictures are judged by pixel counts and sampled points, with no stored reference
 * images. Log capture has to start before a provider is constructed, because the warnings and
 * errors checked here are already logged by the time the constructor returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "engine/assets/FontLocator.h"
#include "engine/assets/TextSystem.h"
#include "engine/core/Log.h"
#include "game/art/AnimalSpriteProvider.h"
#include "support/ImageChecks.h"

namespace game {
namespace {

using namespace engine;

const std::filesystem::path kEmojiMap =
    std::filesystem::path(BARNSTACK_SOURCE_ASSETS) / "Atlas/UI/animal/emoji.json";

// Index i of the result holds animal i + 1. After a failed sprite the vector is shorter than
// count, so callers loop over images.size() and never index by the count they asked for.
std::vector<std::shared_ptr<const Image>> Animals(AnimalSpriteProvider& provider, int count) {
    std::vector<std::shared_ptr<const Image>> images;
    for (int id = 1; id <= count; ++id) {
        const auto sprite = provider.Make("animal/animal" + std::to_string(id));
        EXPECT_TRUE(sprite) << id;
        // EXPECT_TRUE does not stop the function, and ASSERT_TRUE cannot be used where a value is
        // returned, so this return keeps the lines below from dereferencing an empty sprite.
        if (!sprite) return images;
        EXPECT_EQ(sprite->nativeSize, (SizeF{128, 128}));
        images.push_back(sprite->image);
    }
    return images;
}

// Visits each unordered pair once, so 24 images take 24 * 23 / 2 = 276 comparisons. The limit of
// 500 is about 3% of the 16384 pixels in a 128 x 128 picture.
void ExpectAllDifferent(const std::vector<std::shared_ptr<const Image>>& images) {
    for (std::size_t i = 0; i < images.size(); ++i)
        for (std::size_t j = i + 1; j < images.size(); ++j)
            EXPECT_GT(testsupport::DifferentPixels(*images[i], *images[j]), 500)
                << "animals " << i + 1 << " and " << j + 1 << " look alike";
}

// An id is a positive number without sign, leading zero or trailing text. Parsing sets no limit at
// the 24 animals drawn below: 300 is accepted too.
TEST(AnimalSpriteProviderTest, KnowsOnlyAnimalNames) {
    struct Case {
        const char* name;
        bool known;
    };
    for (const Case& c : {Case{"animal/animal1", true}, Case{"animal/animal24", true},
                          Case{"animal/animal300", true}, Case{"animal/animal0", false},
                          Case{"animal/animal", false}, Case{"animal/animal01", false},
                          Case{"animal/animal-1", false}, Case{"animal/animal2x", false},
                          Case{"Fusion/animal1_2", false}, Case{"coin", false}}) {
        EXPECT_EQ(AnimalSpriteProvider::ParseName(c.name).has_value(), c.known) << c.name;
    }
}

TEST(AnimalSpriteProviderTest, DrawsEachAnimalAsItsOwnColourEmoji) {
    const auto font = FontLocator::FindEmoji();
    ASSERT_TRUE(font) << "no colour emoji font: run tools/setup.sh (fonts-noto-color-emoji)";
    AnimalSpriteProvider provider(kEmojiMap, font, nullptr);
    ASSERT_TRUE(provider.HasEmojiFont());
    const auto images = Animals(provider, 24);
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Integer division makes the limits 3276 pixels here and 819 on the next line, a fifth and
        // a twentieth of the picture.
        EXPECT_GT(testsupport::OpaquePixels(*images[i]), 128 * 128 / 5) << i + 1;
        EXPECT_GT(testsupport::NonWhitePixels(*images[i]), 128 * 128 / 20) << i + 1;
        EXPECT_EQ(testsupport::PixelAt(*images[i], 0, 0).a, 0) << "corner stays clear";
    }
    ExpectAllDifferent(images);
}

TEST(AnimalSpriteProviderTest, WithoutEmojiFontDrawsNumberedDiscsOfDistinctColours) {
    Log::StartCapture();
    TextSystem labels(FontLocator::FindCjk());
    AnimalSpriteProvider provider(kEmojiMap, std::nullopt, &labels);
    // No sprite has been made yet, so this warning comes from constructing the provider without a
    // font.
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "no colour emoji font"));
    const auto images = Animals(provider, 24);
    // A set drops repeats, so its size matches the number of images only when no two discs share a
    // colour.
    std::set<std::uint32_t> discColours;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const Image& disc = *images[i];
        EXPECT_EQ(testsupport::PixelAt(disc, 2, 2).a, 0);      // outside the disc
        const Color rim = testsupport::PixelAt(disc, 64, 10);  // inside, above the number
        EXPECT_EQ(rim.a, 255);
        discColours.insert(disc.PixelArgb(64, 10));
        // The number is written in white across the middle.
        int white = 0;
        // Scans the 68 columns from 30 to 97 on the middle row. A tolerance of 10 lets softened
        // edges count as white, and four hits are enough, so a narrow digit passes.
        for (int x = 30; x < 98; ++x)
            if (testsupport::Near(testsupport::PixelAt(disc, x, 64), Color::White(), 10)) ++white;
        EXPECT_GT(white, 3) << "number of animal " << i + 1;
    }
    EXPECT_EQ(discColours.size(), images.size());
    ExpectAllDifferent(images);
}

TEST(AnimalSpriteProviderTest, FallsBackToDiscsForIdsAndMapsItCannotUse) {
    const auto font = FontLocator::FindEmoji();
    const auto dir = std::filesystem::path(::testing::TempDir());
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the provider reads it. Entry 1 is usable, "x" is no id, 3 has a number for its value, and 4
    // is a control character. The raw string leaves that escape for the JSON parser to decode.
    std::ofstream(dir / "emoji_bad.json") << R"({"1": "🐤", "x": "🐖", "3": 7, "4": "\u0001"})";
    Log::StartCapture();
    AnimalSpriteProvider provider(dir / "emoji_bad.json", font, nullptr);
    // Bad entries are dropped one at a time: animal 1 from the same map is still drawn as an emoji
    // below.
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "\"x\" ignored"));
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "\"3\" ignored"));
    const auto chick = provider.Make("animal/animal1");
    const auto unmapped = provider.Make("animal/animal2");
    const auto notInFont = provider.Make("animal/animal4");
    ASSERT_TRUE(chick && unmapped && notInFont);
    EXPECT_GT(testsupport::NonWhitePixels(*chick->image), 1000);
    // Discs are full circles: opaque right at the centre and at the rim's inner edge.
    for (const auto& disc : {unmapped, notInFont}) {
        EXPECT_EQ(testsupport::PixelAt(*disc->image, 64, 64).a, 255);
        EXPECT_EQ(testsupport::PixelAt(*disc->image, 64, 4).a, 255);
    }

    // An unreadable map is logged as an error, yet Make still returns a picture, even with no text
    // system to write a number.
    AnimalSpriteProvider noMap(dir / "no_such_map.json", font, nullptr);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "no animal emoji map"));
    EXPECT_TRUE(noMap.Make("animal/animal1"));
    std::ofstream(dir / "emoji_list.json") << "[1, 2]";
    AnimalSpriteProvider listMap(dir / "emoji_list.json", font, nullptr);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "is not a JSON object"));
}

}  // namespace
}  // namespace game
