#pragma once
// The small rich-text subset texts may carry: <color=#RRGGBB>…</color> (or #RRGGBBAA) and
// <size=N>…</size>, nestable. Anything else that looks like a tag, a closing tag with
// nothing open, or a malformed value stays in the text as it was written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct RichSpan {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    std::optional<float> size;   // none: the text's own size
};

// Consecutive spans differ in style; a text without tags is one span.
std::vector<RichSpan> ParseRichText(std::string_view text);

}  // namespace engine
