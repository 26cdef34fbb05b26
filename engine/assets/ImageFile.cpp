/*
 * Turns an image file into a Sprite by one of two routes, chosen by looking at the content and not
 * the file's extension. Other formats are decoded straight from the open stream, and their pixel
 * size becomes the native size. An SVG is read whole into memory, because its bytes are both the
 * cache key and the drawing input, and DrawSvg runs only when RasterCache has no entry. Its slice
 * borders are read from the file separately on each load, as the cache does not hold them.
 */
#include "engine/assets/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/RasterCache.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

Failure<Error> Unreadable(const std::filesystem::path& path, const std::string& why) {
    return Fail("SPRITE: cannot read " + path.string() + ": " + why);
}

// The nine-slice borders an SVG names on its root, in its own units: data-slice="l t r b" (one
// number for all four, or two for left/right and top/bottom); none when absent or malformed.
Edges SliceOf(const std::filesystem::path& path) {
    // Only the first 4096 bytes are searched, so a root tag or attribute beyond them counts as
    // absent.
    std::ifstream in(path, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer sets the stream's fail state, but gcount still tells how much
    // arrived; the unused zero bytes are cut off.
    head.resize(static_cast<std::size_t>(in.gcount()));
    const std::size_t root = head.find("<svg");
    if (root == std::string::npos) return {};
    const std::size_t end = head.find('>', root);
    const std::size_t at = head.find("data-slice=\"", root);
    // A match after the root tag's closing bracket belongs to a child element and is ignored.
    if (at == std::string::npos || at > end) return {};
    std::istringstream numbers(head.substr(at + 12, head.find('"', at + 12) - (at + 12)));
    std::vector<float> v;
    // Reading stops at the fifth number, which is enough to reject the list.
    float n = 0;
    while (v.size() < 5 && numbers >> n) v.push_back(n);
    if (v.size() == 1) return {v[0], v[0], v[0], v[0]};
    // Two numbers repeat by axis: "8 4" gives left 8, top 4, right 8, bottom 4.
    if (v.size() == 2) return {v[0], v[1], v[0], v[1]};
    if (v.size() == 4) return {v[0], v[1], v[2], v[3]};
    Log::Error("SPRITE: " + path.string() + ": data-slice wants 1, 2 or 4 numbers");
    return {};
}

// The SVG drawn at `scale` times its declared size, in ARGB8888; null with `why` on failure.
RasterCache::Drawn DrawSvg(const std::string& svg, float scale, std::string& why) {
    SDL_RWops* data = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = data ? IMG_Load_RW(data, SDL_FALSE) : nullptr;
    if (!surface) {
        why = IMG_GetError();
        if (data) SDL_RWclose(data);
        return {};
    }
    // The first load is at the declared size, which is how the native size becomes known.
    const SizeF native{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    if (scale != 1) {
        SDL_FreeSurface(surface);
        // The first load consumed the stream, so it is rewound before the second. A 33 unit side
        // at scale 1.5 is 49.5 and rounds to 50 pixels.
        SDL_RWseek(data, 0, RW_SEEK_SET);
        surface = IMG_LoadSizedSVG_RW(data, static_cast<int>(std::lround(native.w * scale)),
                                      static_cast<int>(std::lround(native.h * scale)));
    }
    SDL_RWclose(data);
    // RasterCache stores no other format, so a surface left unconverted would be drawn again at
    // every start.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (!surface) why = IMG_GetError();
    return {surface, native};
}

}  // namespace

Result<Sprite> LoadSpriteFile(const std::filesystem::path& path, float svgScale) {
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!file) return Unreadable(path, SDL_GetError());
    // The check puts the stream back where it was, so the loader below still reads from the start.
    if (IMG_isSVG(file) == 0) {
        // SDL_TRUE hands the stream over: it is closed on failure too, and must not be closed
        // again here.
        SDL_Surface* surface = IMG_Load_RW(file, SDL_TRUE);
        if (!surface) return Unreadable(path, IMG_GetError());
        auto image = Image::Adopt(surface);
        if (!image) return Unreadable(path, "unsupported pixel format");
        const SizeF native{static_cast<float>(image->Width()), static_cast<float>(image->Height())};
        return Sprite{image, {0, 0, image->Width(), image->Height()}, native, Edges{}};
    }
    SDL_RWclose(file);
    std::ifstream in(path, std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string why;
    // A null surface can only come from the callback, never from a cache entry, so `why` is filled
    // whenever it is needed.
    const RasterCache::Drawn drawn =
        RasterCache::Get(svg, svgScale, [&] { return DrawSvg(svg, svgScale, why); });
    if (!drawn.surface) return Unreadable(path, why);
    auto image = Image::Adopt(drawn.surface);
    if (!image) return Unreadable(path, "unsupported pixel format");
    return Sprite{image, {0, 0, image->Width(), image->Height()}, drawn.native, SliceOf(path)};
}

}  // namespace engine
