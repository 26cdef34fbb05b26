#pragma once
// Pixel checks on images and surfaces for drawing tests.
#include <cstdint>

#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "support/ColorPrinting.h"

struct SDL_Surface;

namespace testsupport {

// The colour at (x, y) of an ARGB8888 surface.
engine::Color PixelAt(const SDL_Surface* surface, int x, int y);
engine::Color PixelAt(const engine::Image& image, int x, int y);

// How many pixels differ between two images of the same size (all of them if sizes differ).
int DifferentPixels(const engine::Image& a, const engine::Image& b);
// Pixels with alpha above half.
int OpaquePixels(const engine::Image& image);
// Opaque pixels that are not white (a picture drawn in colours, not a white glyph mask).
int NonWhitePixels(const engine::Image& image);

// Whether two colours are within `tolerance` on every channel.
bool Near(engine::Color a, engine::Color b, int tolerance = 3);

}  // namespace testsupport
