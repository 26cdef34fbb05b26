#pragma once
// A picture the UI can show: part of an image, and the size it has in the layout when shown
// at its native size (an SVG is rasterised finer than that so it stays sharp when enlarged).
#include <memory>

#include "engine/render/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

struct Sprite {
    std::shared_ptr<const Image> image{};
    RectI source{};
    SizeF nativeSize{};
    // Nine-slice borders in native units (layout units at native size); none stretches whole.
    Edges slice{};
};

}  // namespace engine
