#pragma once
// Cell text to values by the tables' rules: surrounding white space allowed, the dot is the
// decimal separator whatever the machine's locale. None when the text does not parse.
#include <optional>
#include <string_view>

namespace game {

// Decimal int with an optional sign; none when out of range.
std::optional<int> ParseCellInt(std::string_view text);
// Float with "." as the decimal separator.
std::optional<float> ParseCellFloat(std::string_view text);
// "true" or "false" in any letter case.
std::optional<bool> ParseCellBool(std::string_view text);

}  // namespace game
