// Rasterised SVGs read back from the cache are the pixels drawn the first time; a changed file
// or a damaged entry is drawn again.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/ImageFile.h"
#include "engine/assets/RasterCache.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::RasterCache;

std::string Svg(const char* fill) {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)") +
           R"(<rect x="0" y="0" width="10" height="10" fill=")" + fill + R"("/></svg>)";
}

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override { RasterCache::UseFolder(cache.Path() / "sprites"); }
    void TearDown() override { RasterCache::UseFolder({}); }

    // The sprite of `svg`, written to a file and loaded as the game loads it.
    engine::Sprite Load(const std::string& svg, float scale = 2) {
        const auto path = files.Write("picture.svg", svg);
        auto sprite = engine::LoadSpriteFile(path, scale);
        EXPECT_TRUE(static_cast<bool>(sprite));
        return *sprite;
    }
    static int Entries(const std::filesystem::path& folder) {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            n += entry.is_regular_file();
        return n;
    }
    testsupport::TempFolder cache;
    testsupport::TempFolder files;
};

TEST_F(RasterCacheTest, AnEntryGivesBackThePixelsAndNativeSizeDrawnTheFirstTime) {
    const engine::Sprite drawn = Load(Svg("#0000FF"));
    ASSERT_EQ(Entries(cache.Path() / "sprites"), 1);
    // Drawing is never asked for again while the entry is whole.
    const auto again = RasterCache::Get(Svg("#0000FF"), 2, [] { return RasterCache::Drawn{}; });
    ASSERT_NE(again.surface, nullptr);
    SDL_FreeSurface(again.surface);
    const engine::Sprite read = Load(Svg("#0000FF"));
    EXPECT_EQ(read.nativeSize, (engine::SizeF{20, 10}));
    ASSERT_EQ(read.image->Width(), 40);
    ASSERT_EQ(read.image->Height(), 20);
    for (int y = 0; y < 20; y += 3)
        for (int x = 0; x < 40; x += 3)
            EXPECT_EQ(read.image->PixelArgb(x, y), drawn.image->PixelArgb(x, y)) << x << "," << y;
}

TEST_F(RasterCacheTest, AnotherFileOrScaleIsAnotherEntryAndADamagedOneIsDrawnAgain) {
    Load(Svg("#0000FF"));
    const engine::Sprite red = Load(Svg("#FF0000"));
    EXPECT_EQ(red.image->PixelArgb(2, 2), 0xFFFF0000u);
    Load(Svg("#FF0000"), 1);
    EXPECT_EQ(Entries(cache.Path() / "sprites"), 3);

    for (const auto& entry : std::filesystem::directory_iterator(cache.Path() / "sprites"))
        std::filesystem::resize_file(entry.path(), 40);  // the header and a few pixels
    const engine::Sprite redAgain = Load(Svg("#FF0000"));
    EXPECT_EQ(redAgain.image->PixelArgb(2, 2), 0xFFFF0000u);
    EXPECT_EQ(redAgain.image->Width(), 40);
}

TEST_F(RasterCacheTest, WithoutAFolderOrAWritableOneEveryPictureIsStillDrawn) {
    RasterCache::UseFolder({});
    EXPECT_EQ(Load(Svg("#0000FF")).image->Width(), 40);
    RasterCache::UseFolder(files.Write("a-file", "") / "sprites");
    EXPECT_EQ(Load(Svg("#0000FF")).image->Width(), 40);
}

}  // namespace
