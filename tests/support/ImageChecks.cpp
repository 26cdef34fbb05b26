/*
 * Turns single pixels into colours and builds whole-image counts and comparisons on them. Images
 * are read as packed ARGB values, and surfaces in another format are unpacked by SDL. Coordinates
 * are not range-checked here, so callers keep them inside the picture.
 */
#include "support/ImageChecks.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace testsupport {
namespace {

// Alpha is the top byte of the packed value but the last member of Color: 0x80FF4000 gives 255,
// 64, 0 with alpha 128.
engine::Color FromArgb(std::uint32_t p) {
    return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
            static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)};
}

}  // namespace

engine::Color PixelAt(const SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes and can include padding, so the row is found on a byte pointer before
    // the cast to four-byte pixels.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::uint32_t p = reinterpret_cast<const std::uint32_t*>(row)[x];
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        std::uint8_t r, g, b, a;
        SDL_GetRGBA(p, surface->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    return FromArgb(p);
}

engine::Color PixelAt(const engine::Image& image, int x, int y) {
    return FromArgb(image.PixelArgb(x, y));
}

int DifferentPixels(const engine::Image& a, const engine::Image& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
    int different = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelArgb(x, y) != b.PixelArgb(x, y)) ++different;
    return different;
}

int OpaquePixels(const engine::Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (PixelAt(image, x, y).a > 127) ++count;
    return count;
}

int NonWhitePixels(const engine::Image& image) {
    int count = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const engine::Color c = PixelAt(image, x, y);
            // One channel below 240 is enough: 255, 255, 200 counts, while 245, 245, 245 still
            // passes as white.
            if (c.a > 127 && std::min({c.r, c.g, c.b}) < 240) ++count;
        }
    return count;
}

bool Near(engine::Color a, engine::Color b, int tolerance) {
    // The channels promote to int before subtracting, so a negative difference does not wrap. The
    // tolerance is inclusive: 100 and 103 match at 3.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

}  // namespace testsupport
