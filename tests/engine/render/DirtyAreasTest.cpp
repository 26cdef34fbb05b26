/*
 * Checks which parts of the screen are redrawn between two draw lists. The lists are described
 * item by item, the descriptions are compared to give changed areas, and single pixels are then
 * probed for being inside or outside them. The last test feeds rectangles straight to the merging
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/DirtyAreas.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Each item is 10 by 10, so the pixel 5 in from its corner is well inside it.
FillItem Fill(float x, float y, Color color = kRed) {
    return FillItem{.rect = {x, y, 10, 10}, .color = color};
}

std::vector<RectI> Changes(const DrawList& before, const DrawList& after) {
    return ChangedAreas(before, DescribeItems(before), after, DescribeItems(after), 200, 200);
}

// Right and bottom edges are exclusive: an area at 0 of width 10 covers x from 0 to 9.
bool Covers(const std::vector<RectI>& areas, int x, int y) {
    for (const RectI& r : areas)
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
    return false;
}

TEST(DirtyAreasTest, CoversWhatChangedAndNothingElse) {
    const auto image = Image::Create(4, 4);
    struct Case {
        std::string what;
        std::vector<DrawItem> before, after;
        std::vector<std::pair<int, int>> changed, same;  // pixels that must or need not be drawn
    };
    // A moved item must have both places redrawn: (15, 15) where it was and (55, 15) where it is
    // now. The swapped pair overlaps from 15 to 20, hence the probe at (17, 17).
    const std::vector<Case> cases = {
        {"unchanged",
         {Fill(10, 10), Fill(100, 100)},
         {Fill(10, 10), Fill(100, 100)},
         {},
         {{15, 15}}},
        {"moved",
         {Fill(10, 10), Fill(100, 100)},
         {Fill(50, 10), Fill(100, 100)},
         {{15, 15}, {55, 15}},
         {{105, 105}}},
        {"recoloured", {Fill(10, 10)}, {Fill(10, 10, kBlue)}, {{15, 15}}, {{150, 150}}},
        {"gone", {Fill(10, 10), Fill(100, 100)}, {Fill(100, 100)}, {{15, 15}}, {{105, 105}}},
        // Neither item changed, but the one on top did.
        {"swapped",
         {Fill(10, 10), Fill(15, 15, kBlue)},
         {Fill(15, 15, kBlue), Fill(10, 10)},
         {{17, 17}},
         {{150, 150}}},
        {"clipped away",
         {Fill(10, 10)},
         {ClipPush{{100, 100, 50, 50}}, Fill(10, 10), ClipPop{}},
         {{15, 15}},
         {}},
        {"invisible ones draw nothing",
         {Fill(10, 10)},
         {Fill(10, 10), Fill(100, 100, Color::Transparent()),
          SpriteItem{.image = image, .dest = {150, 150, 10, 10}, .fillAmount = 0}},
         {},
         {{105, 105}, {155, 155}}},
    };
    for (const Case& c : cases) {
        DrawList before, after;
        before.items = c.before;
        after.items = c.after;
        const std::vector<RectI> areas = Changes(before, after);
        for (auto [x, y] : c.changed)
            EXPECT_TRUE(Covers(areas, x, y)) << c.what << " " << x << "," << y;
        for (auto [x, y] : c.same)
            EXPECT_FALSE(Covers(areas, x, y)) << c.what << " " << x << "," << y;
    }
}

TEST(DirtyAreasTest, NewPixelsInTheSameImageAreAChange) {
    const auto image = Image::Create(4, 4);
    DrawList list;
    list.items = {SpriteItem{.image = image, .source = {0, 0, 4, 4}, .dest = {20, 20, 8, 8}}};
    // Described before the mark is set. The same list is passed for both sides, so the image's
    // change is the only difference to find.
    const std::vector<DrawnItem> before = DescribeItems(list);
    image->MarkChanged();
    EXPECT_TRUE(Covers(ChangedAreas(list, before, list, DescribeItems(list), 200, 200), 24, 24));
}

TEST(DirtyAreasTest, NearbyAreasJoinAndManyBecomeTheWholeScreen) {
    // The gap from 10 to 15 is small enough to join across, giving one area from 0 to 25.
    EXPECT_EQ(MergeAreas({{0, 0, 10, 10}, {15, 0, 10, 10}}, 100, 100),
              (std::vector<RectI>{{0, 0, 25, 10}}));
    // Areas are cut to the screen: -5 to 5 becomes 0 to 5, and 90 to 110 becomes 90 to 100.
    EXPECT_EQ(MergeAreas({{-5, -5, 10, 10}, {90, 90, 20, 20}}, 100, 100),
              (std::vector<RectI>{{0, 0, 5, 5}, {90, 90, 10, 10}}));
    std::vector<RectI> many;
    // Eight columns and five rows of small squares, 100 apart.
    for (int i = 0; i < 40; ++i) many.push_back({(i % 8) * 100, (i / 8) * 100, 5, 5});
    EXPECT_LE(MergeAreas(many, 800, 500).size(), 8u);
    // However the areas were merged, none of the originals may be lost.
    for (const RectI& r : many) EXPECT_TRUE(Covers(MergeAreas(many, 800, 500), r.x, r.y));
}

}  // namespace
}  // namespace engine
