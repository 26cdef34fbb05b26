/*
 * Checks how GlyphAtlas packs glyph bitmaps into square-limited pages and how a page grows,
 * changes and is refused. A test makes an SDL surface through Bitmap, inserts a part of it and
 * gets back an optional slot, which names the page and the rectangle the pixels went to. The tests
 * then read the page image at that rectangle, so the slot and the stored pixels are checked
 * against each other.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/GlyphAtlas.h"

namespace engine {
namespace {

struct Bitmap {
    explicit Bitmap(int w, int h, Uint32 argb)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        SDL_FillRect(surface, nullptr, argb);
    }
    ~Bitmap() { SDL_FreeSurface(surface); }
    SDL_Surface* surface;
};

// Rectangles are half-open, so neighbours that share an edge do not overlap: x 0 with width 20 and
// x 20 fail the test 20 < 0 + 20.
bool Overlap(const RectI& a, const RectI& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(GlyphAtlasTest, PacksWithoutOverlapAndOpensPagesWhenFull) {
    GlyphAtlas atlas(64);
    Bitmap glyph(20, 14, 0xFF00FF00);
    std::vector<GlyphAtlas::Slot> slots;
    // Three glyphs take 60 of the 64 columns and four shelves 56 of the 64 rows, which leaves 4
    // columns and 8 rows for padding. A fourth column or a fifth shelf cannot fit, so 12 fill the
    // page.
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

TEST(GlyphAtlasTest, APageStartsAsTallAsItsFirstShelfAndGrowsKeepingItsGlyphs) {
    GlyphAtlas atlas(64);
    Bitmap red(20, 14, 0xFFFF0000);
    Bitmap tall(20, 40, 0xFF0000FF);
    const auto first = atlas.Insert(red.surface, {0, 0, 20, 14});
    ASSERT_TRUE(first);
    // This reference is kept across the inserts below, so the page must grow in place and stay the
    // same Image object, with the same id.
    const Image& page = *atlas.Pages()[0];
    const auto id = page.Id();
    EXPECT_EQ(page.Width(), 64);
    EXPECT_EQ(page.Height(), 16);  // 14 rows and the padding
    struct Step {
        // A reference, because Bitmap frees its surface in the destructor: a copy would hold the
        // same pointer and free it a second time.
        const Bitmap& bitmap;
        int h;
        int pageHeight;
    } const steps[] = {
        {tall, 40, 64},  // a taller glyph on the first shelf
        {red, 14, 64},
        {red, 14, 64},  // the second shelf, below the tall glyph
    };
    std::vector<GlyphAtlas::Slot> slots{*first};
    for (const Step& step : steps) {
        const auto slot = atlas.Insert(step.bitmap.surface, {0, 0, 20, step.h});
        ASSERT_TRUE(slot);
        slots.push_back(*slot);
        EXPECT_EQ(page.Height(), step.pageHeight);
    }
    EXPECT_EQ(atlas.Pages().size(), 1u);
    EXPECT_EQ(page.Id(), id);
    EXPECT_EQ(page.PixelArgb(first->rect.x, first->rect.y), 0xFFFF0000u);
    // The last pixel of the 20 by 14 glyph; together with the first one it shows that growing
    // moved nothing.
    EXPECT_EQ(page.PixelArgb(first->rect.x + 19, first->rect.y + 13), 0xFFFF0000u);
    EXPECT_EQ(page.PixelArgb(slots[1].rect.x, slots[1].rect.y + 39), 0xFF0000FFu);
    EXPECT_EQ(page.PixelArgb(first->rect.x, first->rect.y + 14), 0u);  // grown rows are clear
}

TEST(GlyphAtlasTest, CopiesOnlyTheAskedPartAndMarksThePageChanged) {
    GlyphAtlas atlas(64);
    Bitmap glyph(10, 10, 0x00000000);
    SDL_Rect ink{3, 4, 2, 2};
    SDL_FillRect(glyph.surface, &ink, 0xFFFF0000);
    // Asks for the 2 by 2 ink alone, so the slot's first pixel is the surface's pixel (3, 4).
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
    EXPECT_TRUE(atlas.Pages().empty());
}

}  // namespace
}  // namespace engine
