/*
 * Turns a RectSpec into a pivot position and a local rect under a parent rect, and works a size
 * delta backwards from a wanted size. A table drives the first test, and the second feeds the
 * answer of SizeDeltaFor back through ResolvedSize. Y grows upwards, so an anchor of 1 is the
 * parent's top.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectLayout.h"

namespace engine {
namespace {

struct PlaceCase {
    const char* what;
    RectSpec placement;
    Vec2 localPosition;
    // Measured from the object's own pivot, not from the parent: with pivot (0, 1) a 40 x 20 box
    // starts at (0, -20).
    Rect rect;
};

// Parent: 200 x 100 with its pivot in the centre, so its rect runs from (-100, -50).
TEST(RectLayout, PlacesUnderAnchorsAndPivots) {
    const Rect parent{-100.0f, -50.0f, 200.0f, 100.0f};
    const PlaceCase cases[] = {
        {"centred fixed size",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}},
         {0, 0},
         {-20, -10, 40, 20}},
        {"top-left anchor, top-left pivot, moved in",
         {{0, 1}, {0, 1}, {0, 1}, {10, -5}, {40, 20}},
         {-90, 45},
         {0, -20, 40, 20}},
        {"full stretch with a 10 unit inset",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}},
         {0, 0},
         {-90, -40, 180, 80}},
        {"horizontal stretch along the bottom, pivot at bottom",
         {{0, 0}, {1, 0}, {0.5f, 0}, {0, 8}, {0, 30}},
         {0, -42},
         {-100, 0, 200, 30}},
        {"right anchor, right pivot",
         {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-4, 0}, {50, 10}},
         {96, 0},
         {-50, -5, 50, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RectPlacement placed = Place(parent, c.placement);
        EXPECT_EQ(placed.localPosition, c.localPosition);
        EXPECT_EQ(placed.rect, c.rect);
    }
}

TEST(RectLayout, SizeDeltaForGivesTheAskedSizeUnderStretch) {
    const Rect parent{0, 0, 300, 600};
    RectSpec placement;
    placement.anchorMin = {0, 0.25f};
    placement.anchorMax = {1, 0.75f};
    // The anchors span 300 x 300 units here, so the delta has to be (-50, -200) to leave 250 x
    // 100.
    placement.sizeDelta = SizeDeltaFor(parent, placement, {250, 100});
    EXPECT_EQ(ResolvedSize(parent, placement), (Vec2{250, 100}));
}

}  // namespace
}  // namespace engine
