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
// The value is first reduced to 15 significant digits, then rounded to the pattern's decimals,
// halves going away from zero both times (as the exact binary value decides), so 1e20 with
// "0" is "100000000000000000000", 2.5 is "3" and 1000000000000005 is "1000000000000010".
// A value that rounds to zero is written without a minus sign.
// NOTE: group separators, sections (';'), quoted literals, exponent patterns and standard
// formats ("N2", "F") are not supported; such a pattern is logged ("FORMAT: ...") and the
// value's default text returned.
std::string FormatNumber(double value, std::string_view pattern);
// The same for a float, reduced to its own 7 significant digits instead of 15.
std::string FormatFloat(float value, std::string_view pattern);

// General format: at most maxSignificant significant digits (clamped to 1..17), halves
// rounded away from zero, trailing zeros dropped. Scientific form ("1.5E+07", "1E-05") when
// the decimal exponent is at least maxSignificant or below -4; otherwise plain digits
// (7 -> "7", 2.5 -> "2.5", 0.0001 -> "0.0001"). Zero, -0 included, is "0".
std::string FormatGeneral(double value, int maxSignificant = 7);

// Default text of a number: general format with 15 significant digits for a double
// (0.1 + 0.2 -> "0.3", 1e15 -> "1E+15") and 7 for a float (3.3f -> "3.3", 1e7f -> "1E+07").
std::string ToText(double value);
std::string ToText(float value);

// Texts of the values that are not numbers.
inline constexpr std::string_view kNaNText = "NaN";
inline constexpr std::string_view kInfinityText = "Infinity";
inline constexpr std::string_view kNegativeInfinityText = "-Infinity";

}  // namespace engine
