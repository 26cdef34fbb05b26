#pragma once
// Rasterised SVGs kept on disk, so a start-up does not draw every picture again: an entry is
// named by a hash of the SVG's bytes and the scale it was drawn at, and holds the drawn pixels
// with the picture's native size. A changed file has another name; an entry that cannot be
// read whole is drawn again and replaced. Entries are written to a temporary file and renamed,
// so a game killed meanwhile or a second one at the same time leaves no half entry.
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/render/Geometry.h"

struct SDL_Surface;

namespace engine {

class RasterCache {
public:
    struct Drawn {
        SDL_Surface* surface = nullptr;  // ARGB8888, owned by the caller
        SizeF native{};
    };

    // $XDG_CACHE_HOME/barnstack/sprites (else ~/.cache/barnstack/sprites); empty without a home.
    static std::filesystem::path DefaultFolder();
    // Where entries live from now on; an empty path (the default) keeps none.
    static void UseFolder(std::filesystem::path folder);
    static const std::filesystem::path& Folder();

    // The SVG `svg` drawn at `scale` times its native size: from the cache when an entry is
    // there, else by `draw` (null on failure), which is then stored.
    static Drawn Get(std::string_view svg, float scale, const std::function<Drawn()>& draw);
};

}  // namespace engine
