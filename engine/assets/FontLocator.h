#pragma once
// Finds installed fonts through fontconfig: one for Chinese text, and for any character the
// text font lacks, one that has it.
#include <optional>

#include "engine/assets/FontFile.h"

namespace engine {

class FontLocator {
public:
    // fontconfig's best match for "sans-serif:lang=zh-cn" when it really has Chinese glyphs,
    // else any installed font that has them; none when there is no such font.
    static std::optional<FontFile> FindCjk();
    // fontconfig's preferred outline font that has the character; none when no installed font
    // has it. Answers are remembered for the run.
    static std::optional<FontFile> FindCovering(char32_t codePoint);
};

}  // namespace engine
