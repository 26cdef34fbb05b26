#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/assets/FontLocator.h"
#include "engine/assets/TextSystem.h"
#include "engine/core/Log.h"
#include "engine/render/SdlRenderer.h"
#include "support/ImageChecks.h"

namespace engine {
namespace {

using testsupport::Near;
using testsupport::PixelAt;

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGrey{40, 40, 40, 255};

// A software renderer on a 100x80 surface: no display needed.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 100, 80, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SdlRenderer::ForSurface(surface_);
        ASSERT_TRUE(renderer_);
        list_.background = kGrey;
    }
    void TearDown() override {
        // The renderer draws into the surface, so it has to go first.
        renderer_.reset();
        SDL_FreeSurface(surface_);
    }

    void Draw() {
        // Without a new revision the renderer would take the list for one already drawn and skip
        // it.
        ++list_.revision;
        renderer_->Draw(list_);
    }
    Color At(int x, int y) const { return PixelAt(surface_, x, y); }

    // Draws the list once directly, then three times more (from its copies once it stays
    // still), and counts the pixels that end more than `tolerance` away from the direct
    // frame's; `direct` keeps that frame.
    int PixelsOffAfterRedraws(int tolerance, std::vector<Color>& direct) {
        Draw();
        direct.clear();
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x) direct.push_back(At(x, y));
        for (int frame = 0; frame < 3; ++frame) Draw();
        int off = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                if (!Near(At(x, y), direct[static_cast<std::size_t>(y * 100 + x)], tolerance))
                    ++off;
        return off;
    }

    // A 2x1 image: red on the left, blue on the right.
    static std::shared_ptr<Image> RedBlue() {
        auto image = Image::Create(2, 1);
        auto* pixels = static_cast<Uint32*>(image->MutableSurface()->pixels);
        // The surface holds ARGB values, so this is opaque red and the next one opaque blue.
        pixels[0] = 0xFFFF0000;
        pixels[1] = 0xFF0000FF;
        return image;
    }

    SDL_Surface* surface_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    DrawList list_;
};

TEST_F(SdlRendererTest, ReportsTheSurfaceSize) {
    EXPECT_EQ(renderer_->Width(), 100);
    EXPECT_EQ(renderer_->Height(), 80);
    EXPECT_TRUE(renderer_->IsSoftware());
}

TEST_F(SdlRendererTest, FillsRectanglesBackToFrontWithAlpha) {
    list_.items = {FillItem{.rect = {10, 10, 30, 20}, .color = kRed},
                   FillItem{.rect = {20, 10, 30, 20}, .color = {0, 0, 255, 128}}};
    Draw();
    EXPECT_EQ(At(5, 5), kGrey);
    EXPECT_EQ(At(15, 15), kRed);
    // Alpha 128 is about half: red falls to 255 * 127 / 255 = 127 and blue rises to 128. Over
    // grey, 40 drops to about 20 and blue becomes 20 + 128 = 148.
    EXPECT_TRUE(Near(At(30, 15), {127, 0, 128, 255}, 2));  // half blue over red
    EXPECT_TRUE(Near(At(45, 15), {20, 20, 148, 255}, 2));  // half blue over grey
}

TEST_F(SdlRendererTest, TurnsRectanglesAboutTheirPivot) {
    // A tall thin bar turned a quarter about its centre lies flat.
    list_.items = {
        FillItem{.rect = {48, 20, 4, 40}, .color = kRed, .rotation = 90, .pivot = {50, 40}}};
    Draw();
    // Upright, the bar would cover this pixel. Turned about (50, 40) it spans x 30 to 70 and y 38
    // to 42, which takes in the next two probes.
    EXPECT_EQ(At(50, 25), kGrey);
    EXPECT_EQ(At(35, 40), kRed);
    EXPECT_EQ(At(65, 40), kRed);
}

TEST_F(SdlRendererTest, StretchesTintsAndCutsSprites) {
    const auto image = RedBlue();
    list_.items = {
        SpriteItem{.image = image, .source = {0, 0, 2, 1}, .dest = {0, 0, 40, 20}},
        SpriteItem{.image = image,
                   .source = {1, 0, 1, 1},
                   .dest = {50, 0, 20, 20},
                   .tint = {255, 255, 255, 128}},
        SpriteItem{
            .image = image, .source = {0, 0, 2, 1}, .dest = {0, 40, 40, 20}, .fillAmount = 0.5f},
        SpriteItem{
            .image = image, .source = {0, 0, 2, 1}, .dest = {50, 40, 40, 20}, .fillAmount = 0},
    };
    Draw();
    // The probes stay away from x 20, where the two colours meet and scaling may mix them.
    EXPECT_TRUE(Near(At(5, 10), kRed, 8));
    EXPECT_TRUE(Near(At(35, 10), kBlue, 8));
    EXPECT_TRUE(Near(At(60, 10), {20, 20, 148, 255}, 3));  // half-transparent blue
    EXPECT_TRUE(Near(At(5, 50), kRed, 8));                 // the left half of a half fill
    // Half of the 40 pixel width ends at x 20, so the background shows here.
    EXPECT_EQ(At(30, 50), kGrey);
    EXPECT_EQ(At(70, 50), kGrey);  // empty fill draws nothing
}

TEST_F(SdlRendererTest, TurnsSpritesAboutThePivot) {
    auto image = Image::Create(1, 1);
    SDL_FillRect(image->MutableSurface(), nullptr, 0xFFFF0000);
    // A bar from (50,40) to the right, turned 90 degrees clockwise about its left end, points down.
    list_.items = {SpriteItem{.image = image,
                              .source = {0, 0, 1, 1},
                              .dest = {50, 38, 30, 4},
                              .rotation = 90,
                              .pivot = {50, 40}}};
    Draw();
    // The unturned bar would cover this pixel. After the turn it spans x 48 to 52 and y 40 to 70.
    EXPECT_EQ(At(70, 40), kGrey);
    EXPECT_EQ(At(50, 65), kRed);
}

TEST_F(SdlRendererTest, ClipsNestAndAnEmptyClipHidesEverything) {
    list_.items = {
        ClipPush{{0, 0, 50, 80}},
        ClipPush{{20, 0, 80, 40}},  // together: x 20..50, y 0..40
        FillItem{.rect = {0, 0, 100, 80}, .color = kRed},
        ClipPop{},
        FillItem{.rect = {0, 60, 100, 10}, .color = kBlue},  // only the outer clip
        ClipPush{{60, 0, 10, 10}},                           // outside the outer clip: nothing
        FillItem{.rect = {0, 0, 100, 80}, .color = kBlue},
        ClipPop{},
        ClipPop{},
        ClipPop{},  // unmatched: ignored
        FillItem{.rect = {90, 0, 10, 10}, .color = kRed},
    };
    Draw();
    EXPECT_EQ(At(30, 20), kRed);
    // Inside the outer clip but left of the inner one, which shows that both apply at once.
    EXPECT_EQ(At(10, 20), kGrey);
    EXPECT_EQ(At(60, 20), kGrey);
    EXPECT_EQ(At(30, 50), kGrey);
    // The inner clip has been popped, so blue reaches x 10 again, while the outer clip still stops
    // it before x 70.
    EXPECT_EQ(At(10, 65), kBlue);
    EXPECT_EQ(At(70, 65), kGrey);
    // This pixel is inside the third clip but outside the outer one. Their empty overlap must hide
    // everything and not count as having no clip.
    EXPECT_EQ(At(65, 5), kGrey);
    // Red here shows that the clips are fully lifted and that the extra pop did no harm.
    EXPECT_EQ(At(95, 5), kRed);
}

TEST_F(SdlRendererTest, DrawsAFrameOnlyWhenSomethingChanged) {
    list_.items = {FillItem{.rect = {0, 0, 10, 10}, .color = kRed}};
    Draw();
    EXPECT_EQ(renderer_->FramesDrawn(), 1u);
    // The same revision again is skipped, even though the list was edited behind its back.
    std::get<FillItem>(list_.items[0]).color = kBlue;
    // Calls the renderer directly, as the fixture's Draw would raise the revision.
    renderer_->Draw(list_);
    EXPECT_EQ(renderer_->FramesDrawn(), 1u);
    EXPECT_EQ(At(5, 5), kRed);
    // Invalidate makes the renderer draw a revision it has already shown.
    renderer_->Invalidate();
    renderer_->Draw(list_);
    EXPECT_EQ(renderer_->FramesDrawn(), 2u);
    EXPECT_EQ(At(5, 5), kBlue);
    // A new revision counts as a new frame even though the items are the same.
    Draw();
    EXPECT_EQ(renderer_->FramesDrawn(), 3u);
}

TEST_F(SdlRendererTest, UploadsAnImageAgainWhenItsPixelsChanged) {
    auto image = Image::Create(1, 1);
    SDL_FillRect(image->MutableSurface(), nullptr, 0xFFFF0000);
    list_.items = {SpriteItem{.image = image, .source = {0, 0, 1, 1}, .dest = {0, 0, 10, 10}}};
    Draw();
    EXPECT_EQ(At(5, 5), kRed);
    SDL_FillRect(image->MutableSurface(), nullptr, 0xFF0000FF);
    // The sprite item itself stays as it was; this mark is what tells the renderer that the
    // picture behind it changed.
    image->MarkChanged();
    Draw();
    EXPECT_EQ(At(5, 5), kBlue);
}

TEST_F(SdlRendererTest, DrawsLaidOutTextInItsColour) {
    TextSystem text(FontLocator::FindCjk());
    ASSERT_TRUE(text.HasFont());
    const auto layout =
        text.Layout("钻", TextStyle{.size = 40, .color = {255, 255, 0, 255}}, {100, 80});
    list_.items = {TextItem{.layout = layout, .origin = {10, 10}},
                   TextItem{.layout = layout, .origin = {50, 10}, .tint = {0, 255, 255, 255}}};
    Draw();
    // Counts pixels over the whole surface instead of probing single ones, since the exact shape
    // depends on the font. Rows above 10 or below 62 lie outside the text, so there any pixel
    // differing from the background is stray ink.
    int yellow = 0, green = 0, elsewhere = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            const Color c = At(x, y);
            if (Near(c, {255, 255, 0, 255}, 30)) ++yellow;
            if (Near(c, {0, 255, 0, 255}, 30)) ++green;  // yellow tinted cyan
            if (c != kGrey && (y < 10 || y > 62)) ++elsewhere;
        }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(green, 100);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(SdlRendererTest, ScalesAndTurnsTextAboutItsPivot) {
    TextSystem text(FontLocator::FindCjk());
    // A block of ink in the top-left corner of its box.
    const auto layout = text.Layout("■", TextStyle{.size = 16}, {20, 20});
    // The quad is relative to the text's origin. Scaled by 2 from origin 10, ink starting at 3
    // lands at 10 + 3 * 2 = 16. In the half turn a point at 50 + x goes to 50 - x, so the ink's
    // right edge becomes its left one.
    const RectF ink = layout->quads.at(0).dest;
    struct Case {
        TextItem item;
        RectF expected;  // where the ink must land
    };
    const Case cases[] = {
        {TextItem{.layout = layout, .origin = {10, 10}, .scale = 2},
         {10 + ink.x * 2, 10 + ink.y * 2, ink.w * 2, ink.h * 2}},
        // Half a turn about (50, 40) puts it mirrored through that point.
        {TextItem{.layout = layout, .origin = {50, 40}, .rotation = 180, .pivot = {50, 40}},
         {50 - ink.Right(), 40 - ink.Bottom(), ink.w, ink.h}},
    };
    for (const Case& c : cases) {
        list_.items = {c.item};
        Draw();
        const RectF& e = c.expected;
        // The centre and points 2 pixels inside the corners must be inked, and points 3 pixels
        // outside must be bare; the margin absorbs rounding.
        EXPECT_NE(At(int(e.x + e.w / 2), int(e.y + e.h / 2)), kGrey);
        EXPECT_NE(At(int(e.x + 2), int(e.y + 2)), kGrey);
        EXPECT_NE(At(int(e.Right() - 2), int(e.Bottom() - 2)), kGrey);
        EXPECT_EQ(At(int(e.x - 3), int(e.y + e.h / 2)), kGrey);
        EXPECT_EQ(At(int(e.Right() + 3), int(e.y + e.h / 2)), kGrey);
    }
}

// The second frame of an unchanged scene draws from copies made at the drawn size and
// colour; it must look as the first, drawn directly.
TEST_F(SdlRendererTest, FittedCopiesDrawAsTheDirectPath) {
    TextSystem text(FontLocator::FindCjk());
    const auto layout =
        text.Layout("钻9", TextStyle{.size = 24, .color = {255, 255, 0, 255}}, {60, 30});
    const auto image = RedBlue();
    list_.items = {
        SpriteItem{.image = image, .source = {0, 0, 2, 1}, .dest = {2, 2, 40, 20}},
        SpriteItem{.image = image,
                   .source = {0, 0, 2, 1},
                   .dest = {50, 2, 40, 20},
                   .tint = {128, 255, 255, 200}},
        SpriteItem{
            .image = image, .source = {0, 0, 2, 1}, .dest = {2, 30, 40, 20}, .fillAmount = 0.5f},
        TextItem{.layout = layout, .origin = {10, 50}, .tint = {0, 255, 255, 160}},
    };
    std::vector<Color> direct;
    const int off = PixelsOffAfterRedraws(12, direct);
    // Edges may round to the next pixel.
    EXPECT_LT(off, 60);
    EXPECT_EQ(At(60, 10), direct[10 * 100 + 60]);  // tinted, then blended
}

// A turned sprite is drawn from a copy made turned once it stays still; it must land where the
// direct path drew it. The picture: an opaque red square with a soft (half transparent) rim.
TEST_F(SdlRendererTest, TurnedCopiesDrawAsTheDirectPath) {
    auto image = Image::Create(16, 16);
    auto* pixels = static_cast<Uint32*>(image->MutableSurface()->pixels);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool rim = x < 2 || y < 2 || x > 13 || y > 13;
            pixels[y * 16 + x] = (rim ? 0x80000000u : 0xFF000000u) | 0xFF0000u;
        }
    list_.items = {SpriteItem{.image = image,
                              .source = {0, 0, 16, 16},
                              .dest = {30.4f, 20.7f, 40, 40},
                              .tint = {255, 255, 255, 220},
                              .rotation = 30,
                              .pivot = {50.4f, 40.7f}}};
    std::vector<Color> direct;
    const int off = PixelsOffAfterRedraws(40, direct);
    // Only along the edges, where the two samplings differ by part of a pixel.
    EXPECT_LT(off, 60);
    EXPECT_EQ(At(50, 40), direct[40 * 100 + 50]);
    EXPECT_EQ(At(50, 5), kGrey);  // a corner of the unturned square, outside the turned one
}

// Frames drawn only where they changed, over the last one, equal frames drawn whole, pixel for
// pixel: a number ticking, a bar filling, a button hovered (tinted, then grown), and long after,
// a window with turning rays opening over a turned picture left alone all that time, and
// closing.
TEST(SdlRendererChangesTest, EveryFrameEqualsAWholeRedraw) {
    constexpr int kW = 200, kH = 160;
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    auto changes = SdlRenderer::ForSurface(kept);
    auto everything = SdlRenderer::ForSurface(whole);
    TextSystem text(FontLocator::FindCjk());
    ASSERT_TRUE(text.HasFont());
    auto soft = Image::Create(12, 12);  // a round-cornered panel with a soft rim
    auto* pixels = static_cast<Uint32*>(soft->MutableSurface()->pixels);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const int edge = std::min({x, y, 11 - x, 11 - y});
            pixels[y * 12 + x] = (edge == 0 ? 0x60000000u : 0xFF000000u) | Uint32(20 * x) << 16 |
                                 Uint32(20 * y) << 8 | 0x80u;
        }
    const auto count = [&](int n) {
        return text.Layout(std::to_string(n), TextStyle{.size = 18}, {80, 24});
    };
    const auto title = text.Layout("钻石", TextStyle{.size = 20}, {100, 30});

    std::vector<DrawItem> window = {
        FillItem{.rect = {0, 0, kW, kH}, .color = {0, 0, 0, 100}},
        SpriteItem{.image = soft,
                   .source = {0, 0, 12, 12},
                   .dest = {50, 30, 100, 100},
                   .tint = {255, 200, 80, 180},
                   .pivot = {100, 80}},
        SpriteItem{.image = soft,
                   .source = {0, 0, 12, 12},
                   .dest = {40.5f, 100.25f, 120, 40},
                   .slice = {4, 4, 4, 4},
                   .sliceDest = {6, 6, 6, 6}},
        TextItem{.layout = title, .origin = {60, 106}},
    };
    DrawList list;
    list.background = kGrey;
    int differing = 0;
    for (int frame = 0; frame < 200; ++frame) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        // The button under the pointer from frame 10: tinted, growing from frame 15.
        const float grown = frame < 15 ? 0.0f : 0.3f * static_cast<float>(frame % 8);
        const Color hovered = frame < 10 ? Color::White() : Color{220, 220, 255, 255};
        list.items = {
            // The number ticks every third frame; the bar fills a little every frame.
            TextItem{.layout = count(1000 + frame / 3), .origin = {8, 6}},
            SpriteItem{.image = soft,
                       .source = {0, 0, 12, 12},
                       .dest = {8, 40, 120, 14},
                       .fillAmount = static_cast<float>(frame) / 200.0f},
            // Left alone until the window opens over it; its copy and the direct path differ a
            // little.
            SpriteItem{.image = soft,
                       .source = {0, 0, 12, 12},
                       .dest = {100, 115, 40, 30},
                       .rotation = 20,
                       .pivot = {120, 130}},
            ClipPush{{0, 60, 200, 60}},
            SpriteItem{.image = soft,
                       .source = {0, 0, 12, 12},
                       .dest = {20 - grown, 70, 60 + 2 * grown, 30},
                       .tint = hovered,
                       .slice = {4, 4, 4, 4},
                       .sliceDest = {5.5f, 5.5f, 5.5f, 5.5f}},
            ClipPop{},
            FillItem{.rect = {150.5f, 10.5f, 30, 130}, .color = {0, 120, 0, 200}},
        };
        // The window is open from frame 150 to 175; its rays turn until frame 160, then rest.
        if (frame >= 150 && frame < 175) {
            std::get<SpriteItem>(window[1]).rotation =
                3.0f * static_cast<float>(std::min(frame, 160) - 150);
            list.items.insert(list.items.end(), window.begin(), window.end());
        }
        ++list.revision;
        changes->Draw(list);
        everything->Invalidate();
        everything->Draw(list);
        int different = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) different += PixelAt(kept, x, y) != PixelAt(whole, x, y);
        if (different > 0 && differing++ == 0) ADD_FAILURE() << different << " pixels differ";
        if (frame == 100) {
            EXPECT_LT(changes->AreasDrawn().front().w, kW) << "only a part drawn";
        }
    }
    EXPECT_EQ(differing, 0);
    changes.reset();
    everything.reset();
    SDL_FreeSurface(kept);
    SDL_FreeSurface(whole);
}

// A rounded frame stretched to any size keeps its corners pixel for pixel, with nothing
// showing through between the parts, whether drawn directly or from its fitted copy.
TEST_F(SdlRendererTest, NineSlicedSpritesKeepTheirCornersAtAnySize) {
    // Every pixel of the 12x12 picture differs, so a stretched corner cannot pass.
    auto image = Image::Create(12, 12);
    auto* pixels = static_cast<Uint32*>(image->MutableSurface()->pixels);
    // Red and green run from 10 to 20 * 11 + 10 = 230, so they fit a byte. Blue stays 0, so no
    // picture colour can equal the grey background.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            pixels[y * 12 + x] = 0xFF000000u | Uint32(20 * x + 10) << 16 | Uint32(20 * y + 10) << 8;
    // Collects the 8 by 8 pixels of all four corners, the size set by sliceDest. The order is the
    // same for each box, so the lists can be compared directly.
    auto corners = [&](RectF dest) {
        std::vector<Color> seen;
        const int x0 = int(dest.x), y0 = int(dest.y), x1 = int(dest.Right()) - 8,
                  y1 = int(dest.Bottom()) - 8;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                for (auto [cx, cy] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}})
                    seen.push_back(At(cx + x, cy + y));
        return seen;
    };
    const RectF sizes[] = {{2, 2, 30, 24}, {40, 10, 56, 64}};
    std::vector<std::vector<Color>> drawn;
    for (const RectF& dest : sizes) {
        list_.items = {SpriteItem{.image = image,
                                  .source = {0, 0, 12, 12},
                                  .dest = dest,
                                  .slice = {4, 4, 4, 4},
                                  .sliceDest = {8, 8, 8, 8}}};
        for (int frame = 0; frame < 3; ++frame) {  // direct, then from the copy
            Draw();
            drawn.push_back(corners(dest));
            // The sprite is opaque and never grey, so a grey pixel inside the box can only be
            // background showing through.
            for (int y = int(dest.y); y < int(dest.Bottom()); ++y)
                for (int x = int(dest.x); x < int(dest.Right()); ++x)
                    ASSERT_NE(At(x, y), kGrey) << "seam at " << x << "," << y;
        }
    }
    // Two sizes with three frames each give six lists, and all must equal the first, directly
    // drawn one.
    for (const auto& seen : drawn) EXPECT_EQ(seen, drawn.front());
}

// A window scaled to the screen puts parts on fractional pixels: they still meet.
TEST_F(SdlRendererTest, NineSlicedSpritesLeaveNoSeamsAtFractionalPlaces) {
    auto image = Image::Create(12, 12);
    auto* pixels = static_cast<Uint32*>(image->MutableSurface()->pixels);
    for (int i = 0; i < 144; ++i) pixels[i] = 0xFFFF0000u;
    const struct {
        RectF dest;
        Edges sliceDest;
    } cases[] = {
        {{2.4f, 2.6f, 30.3f, 24.7f}, {7.7f, 7.7f, 7.7f, 7.7f}},
        {{40.5f, 10.5f, 55.1f, 63.2f}, {5.79f, 5.79f, 5.79f, 5.79f}},
        {{11.7f, 40.2f, 20.6f, 30.9f}, {3.86f, 3.86f, 3.86f, 3.86f}},
    };
    for (const auto& c : cases) {
        list_.items = {SpriteItem{.image = image,
                                  .source = {0, 0, 12, 12},
                                  .dest = c.dest,
                                  .slice = {4, 4, 4, 4},
                                  .sliceDest = c.sliceDest}};
        for (int frame = 0; frame < 3; ++frame) {  // direct, then from the copy
            Draw();
            for (int y = int(std::ceil(c.dest.y)); y < int(c.dest.Bottom()); ++y)
                for (int x = int(std::ceil(c.dest.x)); x < int(c.dest.Right()); ++x)
                    ASSERT_NE(At(x, y), kGrey)
                        << "seam at " << x << "," << y << " in frame " << frame;
        }
    }
}

// Things that meet in the layout meet on screen at any fraction of a pixel, in the frame a
// picture is first drawn and in those drawn from its fitted copy. The software renderer cuts the
// fractions off a position and a size apart: without whole-pixel edges a pill, a bar or a
// nine-sliced button showed a one-pixel line of what lies below in some frames.
TEST_F(SdlRendererTest, NeighboursAtFractionsOfAPixelLeaveNoSeam) {
    auto solid = Image::Create(12, 12);
    SDL_FillRect(solid->MutableSurface(), nullptr, 0xFFFF0000);
    for (const float at : {0.3f, 0.5f, 0.7f, 0.9f}) {
        SCOPED_TRACE(testing::Message() << "starting at x " << at);
        // Each row: two neighbours, the first 20.4 or 30.4 pixels wide.
        const auto pair = [&](float y, float width, auto make) {
            return std::array{make(RectF{at, y, width, 10}), make(RectF{at + width, y, 20, 10})};
        };
        const auto fill = [](RectF r) { return DrawItem{FillItem{.rect = r, .color = kRed}}; };
        const auto plain = [&](RectF r) {
            return DrawItem{SpriteItem{.image = solid, .source = {0, 0, 12, 12}, .dest = r}};
        };
        const auto sliced = [&](RectF r) {
            return DrawItem{SpriteItem{.image = solid,
                                       .source = {0, 0, 12, 12},
                                       .dest = r,
                                       .slice = {4, 4, 4, 4},
                                       .sliceDest = {3.3f, 3.3f, 3.3f, 3.3f}}};
        };
        list_.items.clear();
        for (const auto& row :
             {pair(0.4f, 20.4f, fill), pair(20.4f, 20.4f, plain), pair(40.4f, 30.4f, sliced)})
            list_.items.insert(list_.items.end(), row.begin(), row.end());
        for (int frame = 0; frame < 3; ++frame) {  // direct, then from the fitted copies
            Draw();
            for (const int y : {5, 25, 42, 45, 48}) {
                const int right = y < 40 ? 41 : 51;
                for (int x = 1; x < right; ++x)
                    ASSERT_NE(At(x, y), kGrey)
                        << "seam at " << x << "," << y << ", frame " << frame;
            }
        }
    }
}

TEST_F(SdlRendererTest, ScreenshotWritesTheLastFrameAsPng) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "shots" / "frame.png";
    // Clears a picture left by an earlier run. The test does not create the shots folder, so when
    // it is missing the save has to.
    std::filesystem::remove(path);
    Log::StartCapture();
    EXPECT_FALSE(renderer_->SaveScreenshot(path));
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "no frame drawn yet"));

    list_.items = {FillItem{.rect = {10, 10, 30, 20}, .color = kRed}};
    Draw();
    ASSERT_TRUE(renderer_->SaveScreenshot(path));
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_TRUE(loaded);
    // Brings the loaded picture to the surface's own pixel format before the two are compared.
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 100);
    EXPECT_EQ(shot->h, 80);
    // The rectangle covers x 10 to 39 and y 10 to 29, so (39, 29) is its last pixel and (40, 30)
    // is just past it. The others are one inside pixel and two corners of the frame.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{15, 15}, std::pair{39, 29}, std::pair{40, 30},
                        std::pair{99, 79}})
        EXPECT_EQ(PixelAt(shot, x, y), At(x, y)) << x << "," << y;
    SDL_FreeSurface(shot);

    // No folder can be created under /proc, so the failure must come back as false.
    EXPECT_FALSE(renderer_->SaveScreenshot("/proc/no/such/place.png"));
}

}  // namespace
}  // namespace engine
