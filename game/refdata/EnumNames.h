#pragma once
// Names and numbers of the enumerations written in table cells. Each enumeration
// specialises EnumTraits with its type name and its named values in declaration order.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/refdata/CellValue.h"
#include "game/refdata/TableText.h"

namespace game {

template <typename E>
struct EnumValue {
    std::string_view name;
    E value;
};

// Specialised per enumeration: `kTypeName` (string_view) and `kValues` (array of EnumValue).
template <typename E>
struct EnumTraits;

// The value whose name equals the text ignoring letter case.
template <typename E>
std::optional<E> ParseEnumName(std::string_view text) {
    for (const EnumValue<E>& entry : EnumTraits<E>::kValues)
        if (EqualsIgnoringAsciiCase(entry.name, text)) return entry.value;
    return std::nullopt;
}

// A value name (any letter case), or a decimal number taken as the value's number even when
// no name has it.
template <typename E>
std::optional<E> ParseEnumCell(std::string_view text) {
    if (std::optional<E> named = ParseEnumName<E>(text)) return named;
    if (std::optional<int> number = ParseCellInt(text)) return static_cast<E>(*number);
    return std::nullopt;
}

// The value's name, or its number in decimal when no name has it.
template <typename E>
std::string EnumName(E value) {
    for (const EnumValue<E>& entry : EnumTraits<E>::kValues)
        if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace game
