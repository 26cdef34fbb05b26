#pragma once
// Reads numbers the way the game's tables and saved values are written, whatever the C
// locale: blanks allowed around the number, an optional leading sign, '.' as the decimal
// point, no group separators. Failures are values: false, the number set to 0, and the reason
// in *error when one is asked for (the caller decides whether and how to log it).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Decimal digits with an optional point and exponent ("1.5", ".5", "2e-3"), or "Infinity",
// "∞" and "NaN" in any letter case. A magnitude too large reads as infinity, one too small as 0.
bool TryParseDouble(std::string_view text, double& value, std::string* error = nullptr);
bool TryParseFloat(std::string_view text, float& value, std::string* error = nullptr);

// Decimal digits only ("3.5" fails); a value outside the type's range fails.
bool TryParseInt(std::string_view text, int& value, std::string* error = nullptr);
bool TryParseInt64(std::string_view text, std::int64_t& value, std::string* error = nullptr);

}  // namespace engine
