/*
 * Checks which pixels ChangedAreas reports between two draw lists, and how MergeAreas folds
 * rectangles into a few. The first tests describe both lists with DescribeItems, ask for the areas
 * on a 200x200 screen and probe single points with Covers. The later ones feed MergeAreas
 * directly, first with hand-made rectangles and then with pseudo-random ones. Nothing is rendered:
 * the results are judged as plain rectangles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/DirtyAreas.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

// Ten pixels square, so Fill(10, 10) covers 10 to 19 on both axes and the point (15, 15) probes
// its inside.
FillItem Fill(float x, float y, Color color = kRed) {
    return FillItem{.rect = {x, y, 10, 10}, .color = color};
}

// Both lists are described at the time of the call, so a change to an image they share would show
// in neither description. The test for new pixels therefore calls ChangedAreas itself.
std::vector<RectI> Changes(const DrawList& before, const DrawList& after) {
    return ChangedAreas(before, DescribeItems(before), after, DescribeItems(after), 200, 200);
}

// Right and bottom edges are exclusive: an area at x 0 with width 10 holds 9 but not 10.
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
    // A moved item must be redrawn at both places: going from x 10 to x 50 uncovers (15, 15) and
    // covers (55, 15).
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
    // Described before MarkChanged: the list is the same on both sides, so only the two
    // descriptions can tell the frames apart.
    const std::vector<DrawnItem> before = DescribeItems(list);
    image->MarkChanged();
    EXPECT_TRUE(Covers(ChangedAreas(list, before, list, DescribeItems(list), 200, 200), 24, 24));
}

TEST(DirtyAreasTest, NearbyAreasJoinAndManyBecomeTheWholeScreen) {
    // The gap of 5 pixels between x 10 and x 15 is bridged, giving one area from 0 to 25.
    EXPECT_EQ(MergeAreas({{0, 0, 10, 10}, {15, 0, 10, 10}}, 100, 100),
              (std::vector<RectI>{{0, 0, 25, 10}}));
    // Areas are cut to the screen: -5 to 5 becomes 0 to 5, and 90 to 110 becomes 90 to 100. Far
    // apart, they stay two.
    EXPECT_EQ(MergeAreas({{-5, -5, 10, 10}, {90, 90, 20, 20}}, 100, 100),
              (std::vector<RectI>{{0, 0, 5, 5}, {90, 90, 10, 10}}));
    std::vector<RectI> many;
    // Eight columns by five rows, 100 pixels apart, so all 40 lie within 800x500.
    for (int i = 0; i < 40; ++i) many.push_back({(i % 8) * 100, (i / 8) * 100, 5, 5});
    EXPECT_LE(MergeAreas(many, 800, 500).size(), 8u);
    for (const RectI& r : many) EXPECT_TRUE(Covers(MergeAreas(many, 800, 500), r.x, r.y));
}

// Areas are drawn in one pass, each item once in every area it meets: two areas sharing a pixel
// would blend it twice. Folding many areas into few must keep them apart and lose none.
TEST(DirtyAreasTest, MergedAreasAreApartAndCoverEveryInput) {
    // A fixed seed repeats the same rectangles on every run, so a failing round number can be
    // reproduced.
    std::uint32_t seed = 7;
    auto next = [&](int below) {
        seed = seed * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly, so they are shifted out before the
        // remainder gives 0 to below - 1.
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<RectI> areas;
        const int count = 2 + next(30);
        for (int i = 0; i < count; ++i)
            areas.push_back({next(540), next(960), 4 + next(80), 4 + next(60)});
        const std::vector<RectI> merged = MergeAreas(areas, 540, 960);
        EXPECT_LE(merged.size(), 8u);
        for (std::size_t i = 0; i < merged.size(); ++i)
            for (std::size_t j = i + 1; j < merged.size(); ++j)
                ASSERT_FALSE(Overlaps(merged[i], merged[j])) << "round " << round;
        for (const RectI& r : areas) {
            // An input may reach past the screen, where nothing need be covered. With x 539 and
            // width 83 the last pixel probed is 539, not 621.
            const int right = std::min(r.x + r.w, 540) - 1, bottom = std::min(r.y + r.h, 960) - 1;
            for (auto [x, y] : {std::pair{r.x, r.y}, {right, r.y}, {r.x, bottom}, {right, bottom}})
                ASSERT_TRUE(Covers(merged, x, y)) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace engine
