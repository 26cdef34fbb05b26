/*
 * Checks the pure arithmetic that places children in a row or column: the container's size and the
 * children's sizes go in, and one slot per child comes out, in the same order. No scene is needed.
 */
#include <gtest/gtest.h>

#include "engine/ui/LinearLayout.h"

namespace engine {
namespace {

TEST(LinearLayout, VerticalStacksDownWithPaddingAndSpacing) {
    LinearLayoutSettings settings;
    settings.padding = {5, 5, 10, 0};
    settings.spacing = 4;
    const auto slots = ArrangeLinear(settings, {100, 500}, {{30, 20}, {50, 40}});
    ASSERT_EQ(slots.size(), 2u);
    // Padding is given as the two sides, then top and bottom, so the first child starts at 10 and
    // the second at 10 + 20 + 4 = 34.
    EXPECT_FLOAT_EQ(slots[0].top, 10);
    EXPECT_FLOAT_EQ(slots[1].top, 10 + 20 + 4);
    EXPECT_FLOAT_EQ(slots[0].left, 5);
    // Across, the widest child counts: 50 + 5 + 5 = 60. Along, everything adds up: 10 + 20 + 4 +
    // 40 = 74.
    EXPECT_EQ(PreferredLinearSize(settings, {{30, 20}, {50, 40}}), (Vec2{60, 74}));
}

TEST(LinearLayout, AlignmentPlacesLeftoverRoom) {
    struct Case {
        ChildAlignment alignment;
        float left;
        float top;
    };
    // One 20 x 10 child in a 100 x 50 vertical group: 80 spare across, 40 along.
    const Case cases[] = {
        {ChildAlignment::UpperLeft, 0, 0},
        {ChildAlignment::UpperRight, 80, 0},
        {ChildAlignment::MiddleCenter, 40, 20},
        {ChildAlignment::LowerCenter, 40, 40},
    };
    for (const auto& c : cases) {
        LinearLayoutSettings settings;
        settings.childAlignment = c.alignment;
        const auto slot = ArrangeLinear(settings, {100, 50}, {{20, 10}}).at(0);
        EXPECT_FLOAT_EQ(slot.left, c.left) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(slot.top, c.top) << static_cast<int>(c.alignment);
    }
}

TEST(LinearLayout, ControlledCrossSizeFillsTheInnerRoom) {
    LinearLayoutSettings settings;
    settings.axis = LayoutAxis::Horizontal;
    settings.padding = {0, 0, 6, 4};
    settings.spacing = 10;
    settings.controlChildHeight = true;
    const auto slots = ArrangeLinear(settings, {500, 100}, {{140, 30}, {140, 60}});
    // 140 for the first child plus 10 spacing. Widths are not controlled, so they stay at 140.
    EXPECT_FLOAT_EQ(slots[1].left, 150);
    // The height becomes 100 - 6 - 4 = 90 for both, whatever the children asked for.
    EXPECT_EQ(slots[0].size, (Vec2{140, 90}));
    EXPECT_EQ(slots[1].size, (Vec2{140, 90}));
}

TEST(LinearLayout, OverflowingContentStartsAtTheStartEdge) {
    LinearLayoutSettings settings;
    settings.childAlignment = ChildAlignment::LowerCenter;
    const auto slots = ArrangeLinear(settings, {10, 50}, {{10, 40}, {10, 40}});
    // The children need 80 of 50, so aligning to the end would start them at -30. The start is
    // held at 0 and the overflow runs past the end.
    EXPECT_FLOAT_EQ(slots[0].top, 0);
    EXPECT_FLOAT_EQ(slots[1].top, 40);
}

}  // namespace
}  // namespace engine
