/*
 * Checks how a picture is cut into nine parts, row by row from the top left, and laid over a box.
 * Borders keep their drawn size while the box has room for them and shrink when it has not, and
 * the parts must fill the box exactly.
 */
#include <gtest/gtest.h>

#include "engine/render/NineSlice.h"

namespace engine {
namespace {

float Area(const std::vector<SlicePart>& parts) {
    float area = 0;
    for (const SlicePart& p : parts) area += p.dest.w * p.dest.h;
    return area;
}

TEST(NineSliceTest, CornersKeepTheirSizeAndThePartsTileTheBox) {
    const RectI source{10, 0, 40, 30};
    // The order is left, top, right, bottom. The bottom-right corner's source therefore starts at
    // x 10 + 40 - 10 = 40 and y 30 - 4 = 26.
    const Edges slice{8, 6, 10, 4};
    const Edges sliceDest{16, 12, 20, 8};
    for (const RectF dest : {RectF{0, 0, 50, 40}, RectF{5, 7, 300, 90}}) {
        const auto parts = NineSliceParts(source, slice, dest, sliceDest);
        ASSERT_EQ(parts.size(), 9u);
        // Top-left and bottom-right corners: the same source, the same drawn size.
        EXPECT_EQ(parts[0].source, (RectI{10, 0, 8, 6}));
        EXPECT_EQ(parts[0].dest, (RectF{dest.x, dest.y, 16, 12}));
        EXPECT_EQ(parts[8].source, (RectI{40, 26, 10, 4}));
        EXPECT_EQ(parts[8].dest, (RectF{dest.Right() - 20, dest.Bottom() - 8, 20, 8}));
        // Neighbours share their edges: no seam, no overlap.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                EXPECT_EQ(parts[row * 3 + col].dest.Right(), parts[row * 3 + col + 1].dest.x);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(parts[i].dest.Bottom(), parts[i + 3].dest.y);
        // With the shared edges checked above, an equal area leaves no part of the box uncovered.
        EXPECT_FLOAT_EQ(Area(parts), dest.w * dest.h);
    }
}

TEST(NineSliceTest, BordersWiderThanTheBoxShrinkInProportion) {
    struct Case {
        RectF dest;
        Edges sliceDest;
        float left, right;  // drawn widths of the corners
    };
    const Case cases[] = {
        {{0, 0, 30, 40}, {20, 10, 40, 10}, 10, 20},  // 60 wide borders in 30: halved
        {{0, 0, 60, 40}, {20, 10, 40, 10}, 20, 40},  // exactly fits: no centre column
    };
    for (const Case& c : cases) {
        const auto parts = NineSliceParts({0, 0, 20, 20}, {5, 5, 5, 5}, c.dest, c.sliceDest);
        // First and last are opposite corners even if empty middle parts are left out, so no count
        // is assumed.
        ASSERT_FALSE(parts.empty());
        EXPECT_FLOAT_EQ(parts.front().dest.w, c.left);
        EXPECT_FLOAT_EQ(parts.back().dest.w, c.right);
        EXPECT_FLOAT_EQ(Area(parts), c.dest.w * c.dest.h);
    }
    // A box without width yields no parts at all.
    EXPECT_TRUE(NineSliceParts({0, 0, 20, 20}, {5, 5, 5, 5}, {0, 0, 0, 10}, {}).empty());
}

}  // namespace
}  // namespace engine
