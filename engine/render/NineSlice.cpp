/*
 * Cuts a source and a target rectangle into a three by three grid and pairs the cells. Borders are
 * first fitted to each rectangle, then turned into four cut positions per axis, and each cell runs
 * from one cut to the next.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Both borders of one axis, shrunk together when they are wider than the span.
void FitBorders(float span, float& first, float& second) {
    // Negative borders count as zero. Borders of 20 and 40 on a span of 30 become 10 and 20; the
    // second is the remainder, so both fill the span.
    first = std::max(0.0f, first);
    second = std::max(0.0f, second);
    const float both = first + second;
    if (both <= span || both <= 0) return;
    first *= span / both;
    second = span - first;
}

}  // namespace

std::vector<SlicePart> NineSliceParts(RectI source, Edges slice, RectF dest, Edges sliceDest) {
    std::vector<SlicePart> parts;
    if (source.w <= 0 || source.h <= 0 || dest.w <= 0 || dest.h <= 0) return parts;
    float sl = slice.left, sr = slice.right, st = slice.top, sb = slice.bottom;
    FitBorders(static_cast<float>(source.w), sl, sr);
    FitBorders(static_cast<float>(source.h), st, sb);
    float dl = sliceDest.left, dr = sliceDest.right, dt = sliceDest.top, db = sliceDest.bottom;
    FitBorders(dest.w, dl, dr);
    FitBorders(dest.h, dt, db);
    // Source cuts are rounded to whole pixels, the far ones measured from the far edge: a width of
    // 48 with borders of 16 is cut at 0, 16, 32 and 48.
    const int sx[4] = {source.x, source.x + static_cast<int>(std::lround(sl)),
                       source.x + source.w - static_cast<int>(std::lround(sr)),
                       source.x + source.w};
    const int sy[4] = {source.y, source.y + static_cast<int>(std::lround(st)),
                       source.y + source.h - static_cast<int>(std::lround(sb)),
                       source.y + source.h};
    const float dx[4] = {dest.x, dest.x + dl, dest.Right() - dr, dest.Right()};
    const float dy[4] = {dest.y, dest.y + dt, dest.Bottom() - db, dest.Bottom()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const RectI from{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const RectF to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) continue;
            parts.push_back({from, to});
        }
    }
    return parts;
}

}  // namespace engine
