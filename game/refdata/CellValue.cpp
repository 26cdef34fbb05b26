#include "game/refdata/CellValue.h"

#include <charconv>

#include "game/refdata/TableText.h"

namespace game {
namespace {

template <typename T>
std::optional<T> ParseNumber(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseCellInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<float> ParseCellFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<bool> ParseCellBool(std::string_view text) {
    text = TrimWhiteSpace(text);
    if (EqualsIgnoringAsciiCase(text, "true")) return true;
    if (EqualsIgnoringAsciiCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace game
