// Needs a display (tools/test.sh runs the suite under Xvfb); skipped without one.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/assets/FontLocator.h"
#include "engine/assets/SpriteStore.h"
#include "engine/assets/TextSystem.h"
#include "engine/render/SdlRenderer.h"
#include "support/IgnoreLeaks.h"
#include "support/ImageChecks.h"

namespace engine {
namespace {

// The sprite resolver of the screenshot test looks for its SVG files under this folder.
const std::filesystem::path kAssets = BARNSTACK_SOURCE_ASSETS;
constexpr Color kSky{191, 230, 255, 255};

// Gives each test its own window of 360 by 640 and a renderer made for it. When SetUp skips or
// fails, googletest leaves out the test body but still runs TearDown, so TearDown has to cope with
// null members.
class SdlRendererWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The guard lives until SetUp returns, so it also spans the making of the window and the
        // renderer.
        const testsupport::IgnoreLeaks displayStartUp;
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no display: " << SDL_GetError();
        window_ = SDL_CreateWindow("Barnstack render test", SDL_WINDOWPOS_UNDEFINED,
                                   SDL_WINDOWPOS_UNDEFINED, 360, 640, SDL_WINDOW_RESIZABLE);
        ASSERT_TRUE(window_) << SDL_GetError();
        renderer_ = SdlRenderer::ForWindow(window_);
        ASSERT_TRUE(renderer_);
    }
    void TearDown() override {
        // The renderer was made for the window, so it is let go while the window still exists.
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        // Shuts every SDL subsystem down, so the next test's SDL_InitSubSystem starts from
        // nothing.
        SDL_Quit();
    }

    // The first present makes the window's frame buffer, which the X libraries never free.
    void Draw(const DrawList& list) {
        const testsupport::IgnoreLeaks frameBuffer;
        renderer_->Draw(list);
    }

    static void PumpEvents() {
        // Pumping lets SDL take in what the window system reports, such as a new size. The queued
        // events themselves are not read here, so they are thrown away.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(SdlRendererWindowTest, NeverDrawsThroughCpuEmulatedOpenGl) {
    // llvmpipe and softpipe are Mesa's CPU rasterisers. Where the description names neither, the
    // test passes without checking more.
    const std::string& description = renderer_->Description();
    if (description.find("llvmpipe") != std::string::npos ||
        description.find("softpipe") != std::string::npos) {
        EXPECT_TRUE(renderer_->IsSoftware()) << description;
    }
}

// Opening an OpenGL renderer only to find it emulated maps LLVM and Mesa's rasteriser for good:
// where the answer is known beforehand, no OpenGL renderer is made.
TEST_F(SdlRendererWindowTest, ChoosesSoftwareWithoutOpeningOpenGlWhereThereIsNoGpu) {
    if (!std::filesystem::exists("/dev/dri")) {
        EXPECT_EQ(renderer_->Description(), "software (no GPU render node in /dev/dri)");
    }
    // SDL allows one renderer per window, so the fixture's own must go before ForWindow is called
    // again.
    renderer_.reset();
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    renderer_ = SdlRenderer::ForWindow(window_);
    // Unset before the first assertion, so a failing ASSERT cannot leave the variable behind for
    // later tests.
    unsetenv("LIBGL_ALWAYS_SOFTWARE");
    ASSERT_TRUE(renderer_);
    EXPECT_TRUE(renderer_->IsSoftware());
    EXPECT_EQ(renderer_->Description(), "software (LIBGL_ALWAYS_SOFTWARE is set)");
}

TEST_F(SdlRendererWindowTest, RedrawsAnUnchangedListAfterAResize) {
    DrawList list;
    list.revision = 1;
    list.items = {FillItem{.rect = {0, 0, 50, 50}, .color = {255, 0, 0, 255}}};
    Draw(list);
    Draw(list);
    // The second Draw had the same revision and window size, so it added no frame.
    EXPECT_EQ(renderer_->FramesDrawn(), 1u);

    SDL_SetWindowSize(window_, 400, 700);
    // The window system applies a resize in its own time, so this waits up to 20 rounds of 10 ms,
    // about 200 ms. Only the width ends the loop.
    for (int i = 0; i < 20 && renderer_->Width() != 400; ++i) {
        PumpEvents();
        SDL_Delay(10);
    }
    PumpEvents();
    EXPECT_EQ(renderer_->Width(), 400);
    EXPECT_EQ(renderer_->Height(), 700);
    Draw(list);
    // The list still has revision 1, so the new size alone caused this second frame.
    EXPECT_EQ(renderer_->FramesDrawn(), 2u);
}

// The look of text, animals and merge pictures in a real window, kept as a PNG in the
// test folder for people to look at.
TEST_F(SdlRendererWindowTest, ScreenshotShowsChineseTextAnimalsAndMergePictures) {
    TextSystem text(FontLocator::FindCjk());
    SpriteStore sprites;
    // Turns a sprite name into a file, so "Atlas/UI/coin" becomes Atlas/UI/coin.svg under kAssets.
    // A name without a file gives nullopt.
    sprites.SetFileResolver([](std::string_view name) -> std::optional<std::filesystem::path> {
        auto file = kAssets / (std::string(name) + ".svg");
        return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
    });
    // A missing sprite fails the test but still yields an item, with a null image, so the rest of
    // the picture is built and every missing name gets reported.
    auto sprite = [&](const std::string& name, RectF dest) -> DrawItem {
        const auto s = sprites.Find("Atlas/UI/" + name);
        EXPECT_TRUE(s) << name;
        return SpriteItem{
            .image = s ? s->image : nullptr, .source = s ? s->source : RectI{}, .dest = dest};
    };

    DrawList list;
    list.revision = 1;
    list.background = kSky;
    list.items.push_back(sprite("panel", {20, 20, 320, 240}));
    // The 260 wide text box starts at x = 50, so centred text has its middle at 180, half of the
    // window's 360.
    const TextStyle title{.size = 30, .color = {90, 58, 26, 255}, .horizontal = HAlign::Center};
    list.items.push_back(
        TextItem{.layout = text.Layout("请等待 钻石不多 收益 + 15%", title, {260, 120}),
                 .origin = {50, 44}});
    list.items.push_back(sprite("coin", {50, 150, 40, 40}));
    const TextStyle rich{.size = 26, .color = {90, 58, 26, 255}, .richText = true};
    list.items.push_back(TextItem{
        .layout = text.Layout("<color=#27893F>+1.5K</color> <size=18>x2</size>", rich, {200, 40}),
        .origin = {98, 156}});
    list.items.push_back(sprite("diamond", {250, 150, 40, 40}));
    list.items.push_back(sprite("button_green", {100, 200, 160, 48}));
    const TextStyle label{.size = 24, .horizontal = HAlign::Center, .vertical = VAlign::Middle};
    list.items.push_back(
        TextItem{.layout = text.Layout("升级", label, {160, 44}), .origin = {100, 200}});
    // Animals are 54 wide and 57 apart: the first covers x 10 to 64, the sixth 295 to 349, still
    // inside the window.
    for (int id = 1; id <= 6; ++id)
        list.items.push_back(
            sprite("animal/animal" + std::to_string(id), {10.0f + (id - 1) * 57, 280, 54, 54}));
    list.items.push_back(sprite("Fusion/animal1_2", {30, 420, 140, 140}));
    list.items.push_back(sprite("Fusion/animal2_1", {190, 420, 140, 140}));
    Draw(list);

    const auto path = std::filesystem::path(::testing::TempDir()) / "barnstack_render_demo.png";
    ASSERT_TRUE(renderer_->SaveScreenshot(path));
    std::printf("screenshot: %s (%s)\n", path.c_str(), renderer_->Description().c_str());
    // The checks read the saved PNG back, so they cover the file as well as the drawing.
    auto image = Image::Adopt(IMG_Load(path.c_str()));
    ASSERT_TRUE(image);
    // The panel starts at 20, 20, so this pixel shows bare background.
    EXPECT_EQ(testsupport::PixelAt(*image, 5, 5), kSky);
    int textInk = 0;  // the brown title over the cream panel
    // The rows stop at 150, where the coin and the diamond begin. The tolerance of 40 also counts
    // glyph edges that blend a little into the panel.
    for (int y = 44; y < 150; ++y)
        for (int x = 40; x < 320; ++x)
            if (testsupport::Near(testsupport::PixelAt(*image, x, y), {90, 58, 26, 255}, 40))
                ++textInk;
    EXPECT_GT(textInk, 400);
    EXPECT_NE(testsupport::PixelAt(*image, 106, 518), kSky);  // the merge picture's body
}

}  // namespace
}  // namespace engine
