/*
 * Checks how glyph bitmaps are packed into square atlas pages: where they land, when another page
 * opens, which pixels are copied and what is refused. Each test fills its own atlas from an SDL
 * surface, passing the part to copy as a rectangle, and inspects the slot or the page image that
 * results.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/GlyphAtlas.h"

namespace engine {
namespace {

// Owns a surface filled with one ARGB colour and frees it at the end of the scope.
struct Bitmap {
    explicit Bitmap(int w, int h, Uint32 argb)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(surface, nullptr, argb);
    }
    ~Bitmap() { SDL_FreeSurface(surface); }
    SDL_Surface* surface;
};

bool Overlap(const RectI& a, const RectI& b) {
    // Edges that only touch do not overlap: for spans 0 to 20 and 20 to 40, 20 < 20 is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(GlyphAtlasTest, PacksWithoutOverlapAndOpensPagesWhenFull) {
    GlyphAtlas atlas(64);
    Bitmap glyph(20, 14, 0xFF00FF00);
    std::vector<GlyphAtlas::Slot> slots;
    // A fourth glyph in a row would need 80 of the 64 pixels, and a fifth row 70, so 3 by 4 fills
    // the page.
    for (int i = 0; i < 12; ++i) {
        const auto slot = atlas.Insert(glyph.surface, {0, 0, 20, 14});
        ASSERT_TRUE(slot);
        slots.push_back(*slot);
    }
    // With their padding, 3 glyphs fit a shelf and 4 shelves a page: the 13th opens a page.
    EXPECT_EQ(atlas.Pages().size(), 1u);
    ASSERT_TRUE(atlas.Insert(glyph.surface, {0, 0, 20, 14}));
    EXPECT_EQ(atlas.Pages().size(), 2u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_LE(slots[i].rect.x + slots[i].rect.w, 64);
        EXPECT_LE(slots[i].rect.y + slots[i].rect.h, 64);
        for (std::size_t j = i + 1; j < slots.size(); ++j)
            EXPECT_FALSE(slots[i].page == slots[j].page && Overlap(slots[i].rect, slots[j].rect));
    }
}

TEST(GlyphAtlasTest, CopiesOnlyTheAskedPartAndMarksThePageChanged) {
    GlyphAtlas atlas(64);
    Bitmap glyph(10, 10, 0x00000000);
    // Only this square is opaque, so a copy taken from the wrong origin would show clear pixels.
    SDL_Rect ink{3, 4, 2, 2};
    SDL_FillRect(glyph.surface, &ink, 0xFFFF0000);
    const auto slot = atlas.Insert(glyph.surface, {3, 4, 2, 2});
    ASSERT_TRUE(slot);
    const Image& page = *atlas.Pages()[0];
    const auto revision = page.Revision();
    EXPECT_EQ(page.PixelArgb(slot->rect.x, slot->rect.y), 0xFFFF0000u);
    EXPECT_EQ(page.PixelArgb(slot->rect.x + 2, slot->rect.y), 0u);  // padding stays clear
    atlas.Insert(glyph.surface, {3, 4, 2, 2});
    EXPECT_GT(atlas.Pages()[0]->Revision(), revision);
}

TEST(GlyphAtlasTest, RefusesABitmapLargerThanAPage) {
    GlyphAtlas atlas(32);
    Bitmap big(40, 10, 0xFFFFFFFF);
    EXPECT_FALSE(atlas.Insert(big.surface, {0, 0, 40, 10}));
    // The width of 40 exceeds the 32 of a page, and no page is opened in the attempt.
    EXPECT_TRUE(atlas.Pages().empty());
}

}  // namespace
}  // namespace engine
