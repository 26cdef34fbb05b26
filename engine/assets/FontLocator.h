#pragma once
// Finds installed fonts through fontconfig: one for Chinese text, one with colour emoji.
#include <optional>

#include "engine/assets/FontFile.h"

namespace engine {

class FontLocator {
public:
    // fontconfig's best match for "sans-serif:lang=zh-cn" when it really has Chinese glyphs,
    // else any installed font that has them; none when there is no such font.
    static std::optional<FontFile> FindCjk();
    // A colour font with the animal emoji (Noto Color Emoji when installed); none otherwise.
    static std::optional<FontFile> FindEmoji();
};

}  // namespace engine
