#pragma once
// Small drawing helpers for sprites made in code.
#include <cstdint>
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

namespace engine {

// A saturated colour of the hue (0..1, wrapping).
Color HueColor(double hue, double saturation = 0.6, double value = 0.9);

// A filled disc as large as the image fits, with a smoothed edge, over transparency.
void PaintDisc(Image& image, Color color);

// Replaces the image's pixels with the items drawn over transparency.
void PaintItems(Image& image, const std::vector<DrawItem>& items);

// The part of the image that is not fully transparent (the whole image when it is blank).
RectI VisibleBounds(const Image& image);

}  // namespace engine
