#pragma once
// A sprite drawn as nine parts: the corners at a fixed size, the edges stretched along one
// axis and the centre along both, so rounded frames keep their shape at any size.
#include <vector>

#include "engine/render/Geometry.h"

namespace engine {

struct SlicePart {
    RectI source{};
    RectF dest{};
};

// The parts of `source` cut by `slice` (its borders in source pixels) onto `dest`, whose borders
// are `sliceDest` window pixels wide. Borders that do not fit are shrunk in proportion; empty
// parts are left out. Neighbouring parts share their edges exactly, so nothing shows between.
std::vector<SlicePart> NineSliceParts(RectI source, Edges slice, RectF dest, Edges sliceDest);

}  // namespace engine
