#pragma once
// Plain points, sizes and rectangles in pixels (y grows downwards).
#include <algorithm>
#include <cmath>

namespace engine {

struct PointF {
    float x = 0;
    float y = 0;
    friend bool operator==(const PointF&, const PointF&) = default;
};

struct SizeF {
    float w = 0;
    float h = 0;
    friend bool operator==(const SizeF&, const SizeF&) = default;
};

struct RectF {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;
    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    friend bool operator==(const RectF&, const RectF&) = default;
};

struct RectI {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(const RectI&, const RectI&) = default;
};

// The whole pixels a rect covers, each edge rounded to the nearest pixel: rects that meet in the
// layout meet on screen too, whatever their fractions (rounding a position and a size apart
// leaves a pixel between them, or overlaps one).
inline RectI PixelEdges(const RectF& r) {
    const int left = static_cast<int>(std::lround(r.x));
    const int top = static_cast<int>(std::lround(r.y));
    return {left, top, static_cast<int>(std::lround(r.Right())) - left,
            static_cast<int>(std::lround(r.Bottom())) - top};
}

// Widths of the four borders of a rectangle.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
    bool Empty() const { return left <= 0 && top <= 0 && right <= 0 && bottom <= 0; }
    friend bool operator==(const Edges&, const Edges&) = default;
};

// The overlap of two rectangles; empty (zero size) when they do not meet.
inline RectF Intersect(const RectF& a, const RectF& b) {
    const float left = std::max(a.x, b.x);
    const float top = std::max(a.y, b.y);
    const float right = std::min(a.Right(), b.Right());
    const float bottom = std::min(a.Bottom(), b.Bottom());
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

inline RectI Intersect(const RectI& a, const RectI& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

}  // namespace engine
