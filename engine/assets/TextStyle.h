#pragma once
// How a text is set inside its box.
#include "engine/render/Color.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float size = 24;  // font size in the same units as the box (pixels at scale 1)
    Color color = Color::White();
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
    bool wrap = true;       // break lines at the box width
    bool richText = false;  // read <color=…> and <size=…> tags
    float lineSpacing = 1;  // times the line height

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace engine
