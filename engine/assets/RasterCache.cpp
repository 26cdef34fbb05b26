/*
 * Keeps drawn SVG pixels in one file per picture and scale, under a folder that is shared by the
 * whole process. Get ties the parts together: it names the entry, tries Read, and on a miss calls
 * the drawing callback and passes the result to Write. Trouble with the disk is never reported; a
 * failed read counts as a miss and a failed write only means drawing again next time. UseFolder
 * has to come before the first Get, or the early pictures bypass the cache.
 */
#include "engine/assets/RasterCache.h"

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {
namespace {

// The path is built on first use and starts empty, which is the state that turns caching off.
std::filesystem::path& FolderSlot() {
    static std::filesystem::path folder;
    return folder;
}

// FNV-1a over the bytes: stable across builds and machines, unlike std::hash.
std::uint64_t Hash(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Read accepts only files starting with these bytes, so a change to the layout or the meaning of
// the pixels needs a different value here.
constexpr std::array<char, 4> kMagic{'B', 'R', 'C', '1'};
struct Header {
    std::array<char, 4> magic;
    // Fills the gap before the 8-byte field, which then starts at offset 8 without hidden padding.
    std::uint32_t reserved;
    std::uint64_t bytes;  // the SVG's length, against a collision of hashes
    std::int32_t width;
    std::int32_t height;
    float nativeWidth;
    float nativeHeight;
};
static_assert(sizeof(Header) == 32, "no padding: the header is written as it is");

// The scale enters the name in thousandths: 2 becomes 2000 and 1.5 becomes 1500. Scales that round
// to the same thousandth share an entry.
std::filesystem::path EntryPath(std::string_view svg, float scale) {
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%ld.argb", static_cast<unsigned long long>(Hash(svg)),
                  std::lround(scale * 1000.0f));
    return FolderSlot() / name;
}

std::optional<RasterCache::Drawn> Read(const std::filesystem::path& path, std::size_t bytes) {
    std::ifstream in(path, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    // The size limits are checked before anything is allocated, so a damaged header can ask for at
    // most 16384 x 16384 x 4 bytes, which is 1 GiB.
    if (header.magic != kMagic || header.bytes != bytes || header.width <= 0 ||
        header.height <= 0 || header.width > 16384 || header.height > 16384)
        return std::nullopt;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, header.width, header.height, 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return std::nullopt;
    // Rows lie in the file without gaps, while a surface's pitch may be larger than width times 4,
    // so they are copied one at a time.
    const auto row = static_cast<std::streamsize>(header.width) * 4;
    for (int y = 0; y < header.height; ++y) {
        if (!in.read(static_cast<char*>(surface->pixels) + y * surface->pitch, row)) {
            SDL_FreeSurface(surface);
            return std::nullopt;
        }
    }
    return RasterCache::Drawn{surface, {header.nativeWidth, header.nativeHeight}};
}

void Write(const std::filesystem::path& path, std::size_t bytes, const RasterCache::Drawn& drawn) {
    const SDL_Surface* s = drawn.surface;
    if (s->format->format != SDL_PIXELFORMAT_ARGB8888) return;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error) return;
    // The temporary file sits in the entry's own folder so that the rename stays within one file
    // system, and the process id keeps two running games from writing to the same one.
    const std::filesystem::path temporary =
        path.string() + ".tmp" + std::to_string(static_cast<long>(getpid()));
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        const Header header{kMagic, 0, bytes, s->w, s->h, drawn.native.w, drawn.native.h};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        for (int y = 0; y < s->h; ++y)
            out.write(static_cast<const char*>(s->pixels) + y * s->pitch,
                      static_cast<std::streamsize>(s->w) * 4);
        // Catches a file that never opened as well as a write that failed, for example on a full
        // disk.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    // Replaces an existing entry of that name, such as one Read has just rejected.
    std::filesystem::rename(temporary, path, error);
    if (error) std::filesystem::remove(temporary, error);
}

}  // namespace

std::filesystem::path RasterCache::DefaultFolder() {
    // Relative values of the variable are to be ignored, as the XDG rules say.
    std::filesystem::path cacheHome;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') {
        cacheHome = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
        cacheHome = std::filesystem::path(home) / ".cache";
    } else {
        return {};
    }
    return cacheHome / "barnstack" / "sprites";
}

void RasterCache::UseFolder(std::filesystem::path folder) {
    FolderSlot() = std::move(folder);
}

const std::filesystem::path& RasterCache::Folder() {
    return FolderSlot();
}

RasterCache::Drawn RasterCache::Get(std::string_view svg, float scale,
                                    const std::function<Drawn()>& draw) {
    if (FolderSlot().empty()) return draw();
    const std::filesystem::path path = EntryPath(svg, scale);
    if (auto cached = Read(path, svg.size())) return *cached;
    Drawn drawn = draw();
    // A failed drawing is not stored, so the next call tries it again.
    if (drawn.surface) Write(path, svg.size(), drawn);
    return drawn;
}

}  // namespace engine
