/*
 * Multiplies colours channel by channel and reads them from hex text.
 */
#include "engine/render/Color.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::uint8_t Scale(std::uint8_t x, std::uint8_t y) {
    // Adding 127 rounds to the nearest value: 100 * 150 gives 15127 / 255 = 59, not 58. A channel
    // of 255 leaves the other unchanged.
    return static_cast<std::uint8_t>((x * y + 127) / 255);
}

}  // namespace

Color Modulate(Color a, Color b) {
    return {Scale(a.r, b.r), Scale(a.g, b.g), Scale(a.b, b.b), Scale(a.a, b.a)};
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha stays 255 when only six digits follow; "#FF800040" gives 255, 128, 0, 64.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
