#pragma once
// An 8-bit RGBA colour with straight (not premultiplied) alpha.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Transparent() { return {0, 0, 0, 0}; }

    friend bool operator==(const Color&, const Color&) = default;
};

// Channel-wise product, as a tint applies to a colour.
Color Modulate(Color a, Color b);

// "#RRGGBB" or "#RRGGBBAA" (either letter case); none for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
