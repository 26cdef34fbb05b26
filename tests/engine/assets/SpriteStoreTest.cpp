/*
 * Checks that SpriteStore turns PNG and SVG files into sprites with the right pixels, native size
 * and nine-slice borders. Tests write small files into a folder of their own and load them with
 * FromFile, or look a name up with Find, which goes through a file resolver. The log is captured
 * for the length of a test, so that a failed load can be checked both by its empty result and by
 * the line it logs.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Log.h"
#include "support/ImageChecks.h"

namespace engine {
namespace {

// The macro has to come from the build as a string with the path of the source assets.
const std::filesystem::path kUiAtlas = std::filesystem::path(BARNSTACK_SOURCE_ASSETS) / "Atlas/UI";

class SpriteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder bears the test's name, so tests do not overwrite one another's files. It may
        // be there from an earlier run, which create_directories accepts.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(dir_);
        Log::StartCapture();
    }
    void TearDown() override { Log::StopCapture(); }

    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before a caller reads it. Binary mode keeps the bytes as given.
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }

    std::filesystem::path dir_;
};

TEST_F(SpriteStoreTest, ReadsPngPixelsAsTheyWereSaved) {
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    // Half-transparent red: alpha 0x80 is the 128 expected below. Red must come back as 255, which
    // it would not if the colour were stored multiplied by its alpha.
    SDL_FillRect(source, nullptr, 0x80FF0000);
    // The last pixel of the last row, so swapped axes or a wrong row length would show.
    SDL_Rect corner{2, 1, 1, 1};
    SDL_FillRect(source, &corner, 0xFF00FF00);
    const auto path = dir_ / "tiny.png";
    ASSERT_EQ(IMG_SavePNG(source, path.string().c_str()), 0);
    SDL_FreeSurface(source);

    SpriteStore store;
    const auto sprite = store.FromFile(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->nativeSize, (SizeF{3, 2}));
    EXPECT_EQ(sprite->source, (RectI{0, 0, 3, 2}));
    EXPECT_EQ(testsupport::PixelAt(*sprite->image, 0, 0), (Color{255, 0, 0, 128}));
    EXPECT_EQ(testsupport::PixelAt(*sprite->image, 2, 1), (Color{0, 255, 0, 255}));
    EXPECT_EQ(store.FromFile(dir_ / "." / "tiny.png")->image, sprite->image);  // cached by path
}

TEST_F(SpriteStoreTest, RasterisesSvgFinerThanItsNativeSize) {
    const auto path =
        Write("square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
                            R"(<rect x="0" y="0" width="10" height="10" fill="#0000FF"/></svg>)");
    // The argument is the scale of the raster: 20 by 10 units become 60 by 30 pixels, while
    // nativeSize stays in units.
    SpriteStore store(3);
    const auto sprite = store.FromFile(path);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->nativeSize, (SizeF{20, 10}));
    EXPECT_EQ(sprite->image->Width(), 60);
    EXPECT_EQ(sprite->image->Height(), 30);
    // The blue square covers units 0 to 10, thus pixels 0 to 30: x 15 is inside it and x 45 in the
    // empty right half.
    EXPECT_TRUE(testsupport::Near(testsupport::PixelAt(*sprite->image, 15, 15), {0, 0, 255, 255}));
    EXPECT_EQ(testsupport::PixelAt(*sprite->image, 45, 15).a, 0);
}

TEST_F(SpriteStoreTest, ReadsTheNineSliceBordersAnSvgNames) {
    struct Case {
        const char* attribute;
        Edges slice;
    };
    // Four values are taken as they stand, one goes to all four edges, and two repeat, so "6 2"
    // gives 6, 2, 6, 2. Any other count seen here, or no attribute, gives no borders.
    const Case cases[] = {
        {R"( data-slice="4 3 2 1")", {4, 3, 2, 1}},
        {R"( data-slice="5")", {5, 5, 5, 5}},
        {R"( data-slice="6 2")", {6, 2, 6, 2}},
        {"", {}},
        {R"( data-slice="1 2 3")", {}},  // malformed: drawn whole stretched
    };
    int n = 0;
    for (const Case& c : cases) {
        SpriteStore store(1);
        const auto path = Write("f" + std::to_string(n++) + ".svg",
                                std::string(R"(<svg xmlns="http://www.w3.org/2000/svg")") +
                                    c.attribute + R"( width="20" height="10"></svg>)");
        const auto sprite = store.FromFile(path);
        ASSERT_TRUE(sprite) << c.attribute;
        EXPECT_EQ(sprite->slice, c.slice) << c.attribute;
    }
    // Logged for the three-value case, whose sprite is still loaded.
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "data-slice wants"));
    Log::ClearCapture();
}

TEST_F(SpriteStoreTest, ShipsTheUiSprites) {
    SpriteStore store;
    for (const char* name : {"coin", "diamond", "button_green", "panel"}) {
        const auto sprite = store.FromFile(kUiAtlas / (std::string(name) + ".svg"));
        ASSERT_TRUE(sprite) << name;
        // A store made without a scale draws at twice the native size.
        EXPECT_EQ(sprite->image->Width(), sprite->nativeSize.w * 2) << name;
        // Guards against a sprite that loads with the right size but comes out blank or nearly so.
        EXPECT_GT(testsupport::OpaquePixels(*sprite->image),
                  sprite->image->Width() * sprite->image->Height() / 3)
            << name;
    }
}

TEST_F(SpriteStoreTest, UnreadableFilesAreNoneAndLogged) {
    SpriteStore store;
    EXPECT_FALSE(store.FromFile(Write("broken.png", "not a png at all")));
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "SPRITE: cannot read"));
    EXPECT_FALSE(store.FromFile(dir_ / "missing.png"));
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "missing.png"));
}

// Looking up a name that resolves to no file is a normal outcome, unlike FromFile on a missing
// path, which logs an error.
TEST_F(SpriteStoreTest, AbsentSpriteIsNoneWithoutALogLine) {
    SpriteStore store;
    EXPECT_FALSE(store.Find("Atlas/UI/nothing"));  // no resolver at all
    store.SetFileResolver([](std::string_view) { return std::optional<std::filesystem::path>(); });
    EXPECT_FALSE(store.Find("Atlas/UI/nothing"));
    EXPECT_TRUE(Log::Captured().empty());
}

}  // namespace
}  // namespace engine
