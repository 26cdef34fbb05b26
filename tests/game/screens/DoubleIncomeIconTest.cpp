// The double-income picture must read as "×2": its white mark, scaled to a grid, overlaps the
// font's own "×2" better than any other count the game could mean.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/FontFace.h"
#include "engine/assets/SpriteStore.h"
#include "engine/assets/TextSystem.h"
#include "tests/support/ImageChecks.h"

namespace {

// Both shapes are reduced to these 35 cells, so a mark drawn in a picture and a glyph set at font
// size 64 can be compared cell by cell despite their different sizes.
constexpr int kGridW = 5;
constexpr int kGridH = 7;
using Grid = std::vector<bool>;

struct Ink {
    std::vector<std::pair<int, int>> points;
    bool Has(int x, int y) const {
        return std::find(points.begin(), points.end(), std::pair{x, y}) != points.end();
    }
};

// The inked points squeezed into the grid over their own bounding box.
Grid ToGrid(const Ink& ink) {
    // The extremes start inverted so that the first point sets all four. Empty ink runs neither
    // loop and gives a grid with no cell set.
    int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN;
    for (const auto& [x, y] : ink.points) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    Grid grid(kGridW * kGridH, false);
    for (const auto& [x, y] : ink.points) {
        // The +1 turns the span into a width in pixels and keeps the result inside the grid: for
        // ink from 0 to 9, x = 9 gives 9 * 5 / 10 = 4, the last column. Ink one pixel wide lands
        // in column 0.
        const int gx = (x - left) * kGridW / (right - left + 1);
        const int gy = (y - top) * kGridH / (bottom - top + 1);
        grid[gy * kGridW + gx] = true;
    }
    return grid;
}

// The ink right of the widest run of empty columns, and whether there was ink left of it.
Ink RightOfGap(const Ink& ink, bool& leftInk) {
    // The ink must hold at least one point, since the width below is computed from these extremes.
    // The test checks the mark before calling.
    int left = INT32_MAX, right = INT32_MIN;
    for (const auto& [x, y] : ink.points) {
        left = std::min(left, x);
        right = std::max(right, x);
    }
    std::vector<bool> used(right - left + 1, false);
    for (const auto& [x, y] : ink.points) used[x - left] = true;
    int bestStart = -1, bestLength = 0;
    // The strict comparison keeps the leftmost of equally wide gaps. With columns used, used,
    // empty, empty, used, the run reaches 2 at x = 3, so the gap starts at 2 and the kept ink at
    // column 4.
    for (int x = 0, run = 0; x < static_cast<int>(used.size()); ++x) {
        run = used[x] ? 0 : run + 1;
        if (run > bestLength) {
            bestLength = run;
            bestStart = x - run + 1;
        }
    }
    Ink rest;
    // The first column holds ink by construction, so a gap that is found starts at 1 or later.
    // Without a gap the start stays -1: this becomes false and the whole ink is returned.
    leftInk = bestStart > 0;
    for (const auto& [x, y] : ink.points)
        if (bestStart < 0 || x - left >= bestStart + bestLength) rest.points.emplace_back(x, y);
    return rest;
}

// Shared cells over cells set in either grid: 10 shared of 14 gives about 0.71, and identical
// shapes give 1. Both grids must have the same length, because the loop runs over the first one.
double Overlap(const Grid& a, const Grid& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? double(both) / either : 0.0;
}

// The text as the font sets it on one line.
Ink Typeset(engine::FontFace& face, std::u32string_view text) {
    Ink ink;
    int pen = 0;
    for (char32_t c : text) {
        const engine::Glyph& glyph = face.Get(c);
        const engine::Image& page = *face.Atlas().Pages().at(glyph.page);
        // A glyph without a bitmap adds no points but still moves the pen on.
        for (int y = 0; glyph.hasBitmap && y < glyph.source.h; ++y)
            for (int x = 0; x < glyph.source.w; ++x)
                if (testsupport::PixelAt(page, glyph.source.x + x, glyph.source.y + y).a > 127)
                    ink.points.emplace_back(pen + glyph.offsetX + x, glyph.offsetY + y);
        pen += glyph.advance;
    }
    return ink;
}

TEST(DoubleIncomeIconTest, TheMarkReadsAsTimesTwo) {
    engine::SpriteStore sprites;
    sprites.SetFileResolver([](std::string_view name) {
        return engine::AssetRoot::Resolve(name, engine::AssetKind::Sprite);
    });
    const auto icon = sprites.Find("Atlas/UI/Bonus_5B");
    ASSERT_TRUE(icon);
    Ink mark;
    for (int y = 0; y < icon->source.h; ++y)
        for (int x = 0; x < icon->source.w; ++x) {
            const engine::Color c =
                testsupport::PixelAt(*icon->image, icon->source.x + x, icon->source.y + y);
            // White means that even the weakest channel is above 200, so a bright yellow with
            // little blue does not count. The alpha limit is the one used for glyphs.
            if (c.a > 127 && std::min({c.r, c.g, c.b}) > 200) mark.points.emplace_back(x, y);
        }
    ASSERT_FALSE(mark.points.empty()) << "the picture has no white mark";

    const auto font = engine::TextSystem::FindDefaultFont();
    ASSERT_TRUE(font);
    auto face = engine::FontFace::Open(*font, 64);
    ASSERT_NE(face, nullptr);
    bool timesSign = false;
    // Only the ink right of the gap is matched against digits. The sign itself is not recognised,
    // just noted as ink standing left of the gap.
    const Grid digit = ToGrid(RightOfGap(mark, timesSign));
    EXPECT_TRUE(timesSign) << "a mark stands left of the digit";
    // Of the ten digits of the font, the drawn one is most like a 2.
    char32_t best = 0;
    // Starting below zero lets the first digit be taken even with no overlap at all. On a tie the
    // lower digit stays.
    double bestOverlap = -1;
    for (char32_t c = U'0'; c <= U'9'; ++c) {
        const double overlap = Overlap(digit, ToGrid(Typeset(*face, std::u32string(1, c))));
        if (overlap > bestOverlap) {
            bestOverlap = overlap;
            best = c;
        }
    }
    EXPECT_EQ(static_cast<char>(best), '2');
}

}  // namespace
