/*
 * Turns text into floating-point or whole numbers through two templates, one for each kind, which
 * the public functions instantiate for their types. Both trim blanks, deal with the sign, check
 * the shape of the text and only then call a from_chars function, which must consume all that
 * remains. Failures go through Fail, so the output and the reason are set in one place; on success
 * the error string is not touched.
 */
#include "engine/core/NumberParse.h"

#include <fast_float/fast_float.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kNotANumber = "not a number";
constexpr std::string_view kNotAnInteger = "not a whole number";

// The range from tab to carriage return also covers line feed, vertical tab and form feed.
// Comparing characters directly keeps the C locale out of it.
bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Only text is folded to lower case, so word must already be lower case. Folding covers A to Z
// alone.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(), [](char a, char b) {
               return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b;
           });
}

// The value is overwritten even on failure, so a caller cannot keep a default in it across a
// failed parse. A null error pointer just drops the reason.
template <typename Number>
bool Fail(Number& value, std::string* error, std::string_view reason) {
    value = 0;
    if (error) *error = reason;
    return false;
}

// Whether the digits, point and exponent of a real number are well formed ("1.", ".5", "1e5").
bool IsRealSyntax(std::string_view text) {
    size_t i = 0;
    size_t mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++mantissaDigits;
    }
    // Digits on either side of the point are enough, so "1." and ".5" pass while "." and "e5"
    // fail.
    if (mantissaDigits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    // Leftover characters fail the whole text, as in "1.5x". This check also keeps out spellings
    // that fast_float would take by itself, such as "inf".
    return i == text.size();
}

template <typename Real>
bool ParseReal(std::string_view text, Real& value, std::string* error) {
    std::string_view rest = TrimBlanks(text);
    bool negative = false;
    // The sign is taken off here so that it works for the words as well as for digits. Only one is
    // removed: "+-5" leaves "-5", which the syntax check rejects, and so does a blank after the
    // sign.
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (EqualsIgnoringCase(rest, "infinity") || rest == "∞") {
        value = negative ? -std::numeric_limits<Real>::infinity()
                         : std::numeric_limits<Real>::infinity();
        return true;
    }
    if (EqualsIgnoringCase(rest, "nan")) {
        value = std::numeric_limits<Real>::quiet_NaN();
        return true;
    }
    if (!IsRealSyntax(rest)) return Fail(value, error, kNotANumber);

    // fast_float rounds correctly whatever the locale, and reads a magnitude out of range as
    // infinity or 0 (the standard library's floating from_chars is missing in some builds).
    Real magnitude = 0;
    auto [end, ec] = fast_float::from_chars(rest.data(), rest.data() + rest.size(), magnitude);
    if (ec != std::errc{} || end != rest.data() + rest.size())
        return Fail(value, error, kNotANumber);
    // Negating afterwards keeps the sign of zero, so "-0" gives negative zero.
    value = negative ? -magnitude : magnitude;
    return true;
}

template <typename Integer>
bool ParseInteger(std::string_view text, Integer& value, std::string* error,
                  std::string_view outOfRange) {
    std::string_view rest = TrimBlanks(text);
    // One optional sign, then digits; from_chars takes the '-' itself but not a '+'.
    size_t firstDigit = !rest.empty() && (rest.front() == '+' || rest.front() == '-') ? 1 : 0;
    // Rejects empty text, a lone sign and a double sign such as "+-5", which would otherwise reach
    // from_chars as "-5".
    if (rest.size() <= firstDigit || !IsDigit(rest[firstDigit]))
        return Fail(value, error, kNotAnInteger);
    // A '-' stays in place so that the lowest value of the type parses; its magnitude alone would
    // not fit.
    if (rest.front() == '+') rest.remove_prefix(1);

    Integer parsed = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), parsed);
    // Tested before the leftover check, so a number that is too long is reported as out of range
    // even when other characters follow it.
    if (ec == std::errc::result_out_of_range) return Fail(value, error, outOfRange);
    // For "3.5" from_chars stops at the point, so end falls short and the text is refused rather
    // than cut to 3.
    if (ec != std::errc{} || end != rest.data() + rest.size())
        return Fail(value, error, kNotAnInteger);
    value = parsed;
    return true;
}

}  // namespace

bool TryParseDouble(std::string_view text, double& value, std::string* error) {
    return ParseReal(text, value, error);
}

// Parsed directly as a float, which avoids rounding twice by way of a double.
bool TryParseFloat(std::string_view text, float& value, std::string* error) {
    return ParseReal(text, value, error);
}

bool TryParseInt(std::string_view text, int& value, std::string* error) {
    return ParseInteger(text, value, error, "out of range for a 32-bit integer");
}

bool TryParseInt64(std::string_view text, std::int64_t& value, std::string* error) {
    return ParseInteger(text, value, error, "out of range for a 64-bit integer");
}

}  // namespace engine
