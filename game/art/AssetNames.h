#pragma once
// Reading numbers out of generated sprite names ("animal/animal12", "Fusion/animal3_1").
#include <charconv>
#include <optional>
#include <string_view>

namespace game {

// A whole positive decimal number and nothing else (no sign, no blanks, no leading zero).
inline std::optional<int> ParsePositiveId(std::string_view text) {
    if (text.empty() || text[0] == '0') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

}  // namespace game
