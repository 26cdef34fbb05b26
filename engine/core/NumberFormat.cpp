#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Digits a custom pattern works with before rounding to its decimals.
constexpr int kPatternSignificantDigits = 15;
// Below this many significant digits a default text stays plain.
constexpr int kDoublePlainDigits = 15;
constexpr int kFloatPlainDigits = 7;
// Decimal exponents below this are written in scientific form.
constexpr int kSmallestPlainExponent = -4;
constexpr int kMaxSignificantDigits = 17;

// A finite number as decimal digits: |value| = 0.d1 d2 ... dn x 10^scale, with no trailing
// zeros; zero has no digits.
struct Digits {
    char digits[kMaxSignificantDigits + 1];
    int count = 0;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    char At(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    void DropTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0') --count;
        if (count == 0) scale = 0;
    }
};

// Reads the "d.ddde+XX" text that std::to_chars writes in scientific form.
Digits FromScientificText(const char* begin, const char* end, bool negative) {
    Digits result;
    result.negative = negative;
    const char* p = begin;
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') result.digits[result.count++] = *p;
    }
    int exponent = 0;
    if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    result.scale = exponent + 1;
    result.DropTrailingZeros();
    return result;
}

// The value correctly rounded to the given number of significant digits.
Digits SignificantDigits(double value, int significant) {
    char text[64];
    auto [end, ec] = std::to_chars(text, text + sizeof text, std::fabs(value),
                                   std::chars_format::scientific, significant - 1);
    (void)ec;  // the buffer always suffices for 17 digits and a three-digit exponent
    return FromScientificText(text, end, std::signbit(value));
}

// The fewest digits that read back as the same value.
template <typename Number>
Digits ShortestDigits(Number value) {
    char text[64];
    auto [end, ec] =
        std::to_chars(text, text + sizeof text, std::fabs(value), std::chars_format::scientific);
    (void)ec;
    return FromScientificText(text, end, std::signbit(value));
}

// Rounds half away from zero, keeping `decimals` digits after the decimal point.
void RoundToDecimals(Digits& number, int decimals) {
    int keep = number.scale + decimals;
    if (keep >= number.count) return;
    if (keep < 0) {
        number.count = 0;
        number.DropTrailingZeros();
        return;
    }
    bool roundUp = number.digits[keep] >= '5';
    number.count = keep;
    if (roundUp) {
        int i = keep;
        while (i > 0 && number.digits[i - 1] == '9') --i;
        if (i > 0) {
            ++number.digits[i - 1];
            number.count = i;
        } else {
            number.digits[0] = '1';
            number.count = 1;
            ++number.scale;
        }
    }
    number.DropTrailingZeros();
}

std::string_view NonFiniteText(double value) {
    if (std::isnan(value)) return kNaNText;
    return value > 0 ? kInfinityText : kNegativeInfinityText;
}

// Plain digits, or scientific form when the exponent is at least plainDigits or very small.
std::string Layout(const Digits& number, int plainDigits) {
    std::string text;
    if (number.negative) text += '-';
    if (number.IsZero()) return text += '0';
    int exponent = number.scale - 1;
    if (exponent >= plainDigits || exponent < kSmallestPlainExponent) {
        text += number.digits[0];
        if (number.count > 1) {
            text += '.';
            text.append(number.digits + 1, number.count - 1);
        }
        text += exponent < 0 ? "E-" : "E+";
        int magnitude = std::abs(exponent);
        if (magnitude < 10) text += '0';
        text += std::to_string(magnitude);
        return text;
    }
    if (number.scale <= 0) {
        text += "0.";
        text.append(-number.scale, '0');
        text.append(number.digits, number.count);
        return text;
    }
    for (int i = 0; i < number.scale; ++i) text += number.At(i);
    if (number.count > number.scale) {
        text += '.';
        text.append(number.digits + number.scale, number.count - number.scale);
    }
    return text;
}

struct Pattern {
    std::string_view prefix;
    std::string_view suffix;
    bool hasDigits = false;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    int percents = 0;
};

bool IsPlaceholder(char c) {
    return c == '0' || c == '#' || c == '.';
}

// A literal run may not hold placeholders or the pattern features we do not support.
bool IsPlainLiteral(std::string_view text) {
    return text.find_first_of("0#.,;\\'\"") == std::string_view::npos;
}

bool ParsePattern(std::string_view text, Pattern& pattern) {
    size_t digitsBegin = 0;
    while (digitsBegin < text.size() && !IsPlaceholder(text[digitsBegin])) ++digitsBegin;
    size_t digitsEnd = digitsBegin;
    while (digitsEnd < text.size() && IsPlaceholder(text[digitsEnd])) ++digitsEnd;
    pattern.prefix = text.substr(0, digitsBegin);
    pattern.suffix = text.substr(digitsEnd);
    if (!IsPlainLiteral(pattern.prefix) || !IsPlainLiteral(pattern.suffix)) return false;

    std::string_view digits = text.substr(digitsBegin, digitsEnd - digitsBegin);
    size_t point = digits.find('.');
    if (point != std::string_view::npos && digits.find('.', point + 1) != std::string_view::npos)
        return false;
    std::string_view integer = digits.substr(0, point);
    std::string_view decimals =
        point == std::string_view::npos ? std::string_view{} : digits.substr(point + 1);
    pattern.hasDigits = !integer.empty() || !decimals.empty();
    // Every integer place from the first '0' on is written; every decimal place up to the last.
    size_t firstZero = integer.find('0');
    pattern.minInteger =
        firstZero == std::string_view::npos ? 0 : static_cast<int>(integer.size() - firstZero);
    size_t lastZero = decimals.rfind('0');
    pattern.minDecimals = lastZero == std::string_view::npos ? 0 : static_cast<int>(lastZero + 1);
    pattern.maxDecimals = static_cast<int>(decimals.size());
    pattern.percents =
        static_cast<int>(std::count(pattern.prefix.begin(), pattern.prefix.end(), '%') +
                         std::count(pattern.suffix.begin(), pattern.suffix.end(), '%'));
    return true;
}

void AppendDigits(std::string& text, const Digits& number, const Pattern& pattern) {
    int integerDigits = std::max(number.scale, 0);
    text.append(std::max(pattern.minInteger - integerDigits, 0), '0');
    for (int i = 0; i < integerDigits; ++i) text += number.At(i);

    int decimals = pattern.maxDecimals;
    while (decimals > pattern.minDecimals && number.At(number.scale + decimals - 1) == '0')
        --decimals;
    if (decimals == 0) return;
    text += '.';
    for (int i = 0; i < decimals; ++i) text += number.At(number.scale + i);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return std::string(NonFiniteText(value));
    Pattern parsed;
    if (!ParsePattern(pattern, parsed)) {
        Log::Error("FORMAT: unsupported number pattern \"" + std::string(pattern) + "\"");
        return ToText(value);
    }
    Digits number = SignificantDigits(value, kPatternSignificantDigits);
    if (!number.IsZero()) number.scale += 2 * parsed.percents;
    RoundToDecimals(number, parsed.maxDecimals);

    std::string text;
    if (number.negative && !number.IsZero()) text += '-';
    text += parsed.prefix;
    if (parsed.hasDigits) AppendDigits(text, number, parsed);
    text += parsed.suffix;
    return text;
}

std::string FormatGeneral(double value, int maxSignificant) {
    if (!std::isfinite(value)) return std::string(NonFiniteText(value));
    int significant = std::clamp(maxSignificant, 1, kMaxSignificantDigits);
    return Layout(SignificantDigits(value, significant), significant);
}

std::string ToText(double value) {
    if (!std::isfinite(value)) return std::string(NonFiniteText(value));
    Digits number = ShortestDigits(value);
    return Layout(number, std::max(number.count, kDoublePlainDigits));
}

std::string ToText(float value) {
    if (!std::isfinite(value)) return std::string(NonFiniteText(value));
    Digits number = ShortestDigits(value);
    return Layout(number, std::max(number.count, kFloatPlainDigits));
}

}  // namespace engine
