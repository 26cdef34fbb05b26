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

// Declares an enumeration and its EnumTraits from one list, so a value and its name cannot
// drift apart. `LIST(X)` expands to `X(Name, number)` for each value in order:
//   #define GAME_FRUIT_VALUES(X) X(Apple, 0) X(Pear, 1)
//   GAME_ENUM(Fruit, GAME_FRUIT_VALUES)
#define GAME_ENUM_VALUE(name, number) name = number,
#define GAME_ENUM_ENTRY(name, number) EnumValue<Enum>{#name, Enum::name},
#define GAME_ENUM(Type, LIST)                                       \
    enum class Type : int { LIST(GAME_ENUM_VALUE) };                \
    template <>                                                     \
    struct EnumTraits<Type> {                                       \
        using Enum = Type;                                          \
        static constexpr std::string_view kTypeName = #Type;        \
        static constexpr std::array kValues{LIST(GAME_ENUM_ENTRY)}; \
    };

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
