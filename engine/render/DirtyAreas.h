#pragma once
// Which window pixels can differ between two draw lists. Each drawn item gets its box on
// screen (cut by the clips around it) and a key of everything that decides its pixels. Items
// of the old list are matched with equal items of the new one, keeping their order; a pixel
// covered only by matched items shows the same items in the same order, so it cannot change.
// The boxes of the unmatched items, old and new, are what must be drawn again.
#include <cstdint>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

struct DrawnItem {
    RectI box{};  // empty for clips and for what draws nothing
    std::uint64_t hash = 0;
    std::uint64_t imageRevision = 0;  // a sprite's pixels as they were when listed
    std::int32_t index = -1;          // in its list
};

// The drawn items of a list (clip pushes and pops left out), in order.
std::vector<DrawnItem> DescribeItems(const DrawList& list);

// The boxes that must be drawn again to turn `before` into `after` on screen, merged into a
// few rectangles inside the w x h screen.
std::vector<RectI> ChangedAreas(const DrawList& before, const std::vector<DrawnItem>& beforeItems,
                                const DrawList& after, const std::vector<DrawnItem>& afterItems,
                                int w, int h);

// Overlapping or nearby rectangles joined, at most a handful kept (the rest folded into their
// bounding box), each cut to the w x h screen. The rectangles returned are apart from each
// other, so a pixel drawn in one is drawn once.
std::vector<RectI> MergeAreas(std::vector<RectI> areas, int w, int h);

inline bool Overlaps(const RectI& a, const RectI& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace engine
