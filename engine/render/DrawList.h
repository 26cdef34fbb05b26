#pragma once
// What one frame shows, in window pixels, back to front. The UI builds it whenever something
// on screen changed and bumps `revision`; a renderer draws a revision once and otherwise
// presents nothing new. Plain data: copying a list copies handles, not pixels.
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Angles are degrees, clockwise on screen; `pivot` is the point turned about, in window pixels.

// A rectangle filled with one colour.
struct FillItem {
    RectF rect{};
    Color color = Color::White();
    float rotation = 0;
    PointF pivot{};
};

// Part of an image stretched onto a rectangle and multiplied by `tint`.
struct SpriteItem {
    std::shared_ptr<const Image> image{};
    RectI source{};
    RectF dest{};
    Color tint = Color::White();
    float rotation = 0;
    PointF pivot{};
    // Share shown from the left edge (progress bars): 1 is whole, 0 draws nothing.
    float fillAmount = 1;
    // Nine-slice: the borders of `source` (source pixels) drawn `sliceDest` window pixels wide
    // and not stretched across; none draws the whole part stretched.
    Edges slice{};
    Edges sliceDest{};
};

// A laid-out text with its box's top-left corner at `origin`, scaled about that corner (for
// scale animations without a new layout); `tint` multiplies every glyph's colour.
struct TextItem {
    std::shared_ptr<const TextLayout> layout{};
    PointF origin{};
    float scale = 1;
    Color tint = Color::White();
    float rotation = 0;
    PointF pivot{};
};

// Items up to the matching ClipPop are cut to `rect` (and to every clip still open around it).
struct ClipPush {
    RectF rect{};
};
struct ClipPop {};

using DrawItem = std::variant<FillItem, SpriteItem, TextItem, ClipPush, ClipPop>;

struct DrawList {
    std::vector<DrawItem> items;
    Color background = Color::Black();
    // Bumped by the builder whenever anything on screen changed; a renderer skips a frame
    // whose revision it has already drawn.
    std::uint64_t revision = 0;
};

}  // namespace engine
