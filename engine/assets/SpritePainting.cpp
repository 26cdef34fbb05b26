/*
 * Computes colours, paints into images and measures what is visible in them. The two painters
 * write to the image's own surface and mark it changed afterwards, so that renderers upload the
 * new pixels. HueColor and VisibleBounds change nothing.
 */
#include "engine/assets/SpritePainting.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SdlRenderer.h"

namespace engine {

Color HueColor(double hue, double saturation, double value) {
    // The hue circle has six sectors, and f is the position within one. With saturation and value
    // 1, hue -0.25 wraps to 0.75, so h = 4.5, sector 4 and f = 0.5, which gives (128, 0, 255).
    const double h = (hue - std::floor(hue)) * 6.0;
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = value * (1 - saturation), q = value * (1 - saturation * f),
                 t = value * (1 - saturation * (1 - f));
    double rgb[6][3] = {{value, t, p}, {q, value, p}, {p, value, t},
                        {p, q, value}, {t, p, value}, {value, p, q}};
    auto channel = [](double x) { return static_cast<std::uint8_t>(std::lround(x * 255)); };
    return {channel(rgb[sector][0]), channel(rgb[sector][1]), channel(rgb[sector][2]), 255};
}

void PaintDisc(Image& image, Color color) {
    SDL_Surface* s = image.MutableSurface();
    const double cx = s->w / 2.0, cy = s->h / 2.0, radius = std::min(cx, cy) - 1;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Coverage falls from 1 to 0 over one pixel around the radius. A 32 by 32 image has
            // radius 15, so the edge fades between 14.5 and 15.5 and stays inside the image.
            const double coverage = std::clamp(radius - distance + 0.5, 0.0, 1.0);
            const auto alpha = static_cast<Uint32>(std::lround(coverage * color.a));
            row[x] = alpha == 0 ? 0 : (alpha << 24) | (color.r << 16) | (color.g << 8) | color.b;
        }
    }
    image.MarkChanged();
}

void PaintItems(Image& image, const std::vector<DrawItem>& items) {
    if (auto renderer = SdlRenderer::ForSurface(image.MutableSurface()))
        renderer->Draw(DrawList{items, Color::Transparent(), 1});
    image.MarkChanged();
}

RectI VisibleBounds(const Image& image) {
    int left = image.Width(), right = -1, top = image.Height(), bottom = -1;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if ((image.PixelArgb(x, y) >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0, image.Width(), image.Height()};
    // Both edges are inclusive, hence the + 1: a single visible pixel at (3, 5) gives {3, 5, 1,
    // 1}.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace engine
