#pragma once
// Numbers as text, written the way the game has always shown and stored them: point as the
// decimal separator, no group separators, halves rounded away from zero in custom patterns.
#include <string>
#include <string_view>

namespace engine {

// Formats with a custom pattern such as "0", "#0.00", "0000" or "0%".
// '0' is a digit that is always written (padding with zeros), '#' a digit written only when
// significant, '.' the decimal point, '%' multiplies the value by 100 and is written as is;
// any other character before or after the digits is copied literally.
// The value is first reduced to 15 significant digits, then rounded half away from zero to
// the pattern's decimals, so 1e20 with "0" is "100000000000000000000" and 2.5 is "3".
// A value that rounds to zero is written without a minus sign.
// NOTE: group separators, sections (';'), quoted literals and exponent patterns are not
// supported; such a pattern is logged ("FORMAT: ...") and the value's default text returned.
std::string FormatNumber(double value, std::string_view pattern);

// General format: at most maxSignificant significant digits (clamped to 1..17), trailing zeros
// dropped. Scientific form ("1.5E+07", "1E-05") when the decimal exponent is at least
// maxSignificant or below -4; otherwise plain digits (7 -> "7", 2.5 -> "2.5", 0.0001 -> "0.0001").
std::string FormatGeneral(double value, int maxSignificant = 7);

// Default text of a number: the shortest digits that read back as the same value.
// Plain digits unless the decimal exponent is below -4 or at least max(digit count, 15) for a
// double (1e15 -> "1E+15", 9007199254740992 stays plain) or max(digit count, 7) for a float
// (1e7f -> "1E+07"). Whole numbers carry no ".0"; -0 is "-0".
std::string ToText(double value);
std::string ToText(float value);

// Texts of the values that are not numbers.
inline constexpr std::string_view kNaNText = "NaN";
inline constexpr std::string_view kInfinityText = "∞";
inline constexpr std::string_view kNegativeInfinityText = "-∞";

}  // namespace engine
