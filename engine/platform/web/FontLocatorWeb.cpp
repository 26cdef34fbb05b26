// In the browser there is no fontconfig: the page carries its fonts at fixed paths, cut down
// at build time to the characters the game uses.
#include <system_error>

#include "engine/assets/FontLocator.h"

namespace engine {
namespace {

std::optional<FontFile> Packed(const char* path, const char* family) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return FontFile{path, 0, family};
}

}  // namespace

std::optional<FontFile> FontLocator::FindCjk() {
    return Packed("/fonts/cjk.otf", "Noto Sans CJK SC");
}

// Signs the Chinese font lacks (the close button's cross) are in the page's third font.
std::optional<FontFile> FontLocator::FindCovering(char32_t) {
    return Packed("/fonts/symbols.ttf", "DejaVu Sans");
}

}  // namespace engine
