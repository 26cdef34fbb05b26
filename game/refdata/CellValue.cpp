/*
 * Wraps the number parsers and the two words of a bool into optionals, so a caller can tell a cell
 * that holds 0 or false from one that does not parse.
 */
#include "game/refdata/CellValue.h"

#include "engine/core/NumberParse.h"
#include "game/refdata/TableText.h"

namespace game {

std::optional<int> ParseCellInt(std::string_view text) {
    int value = 0;
    if (!engine::TryParseInt(text, value)) return std::nullopt;
    return value;
}

std::optional<float> ParseCellFloat(std::string_view text) {
    float value = 0.0f;
    if (!engine::TryParseFloat(text, value)) return std::nullopt;
    return value;
}

std::optional<bool> ParseCellBool(std::string_view text) {
    // Digits are not taken as a bool: "1" gives none.
    text = TrimWhiteSpace(text);
    if (EqualsIgnoringAsciiCase(text, "true")) return true;
    if (EqualsIgnoringAsciiCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace game
