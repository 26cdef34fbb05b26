#include "engine/core/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Digits a custom pattern works with before rounding to its decimals.
constexpr int kPatternSignificantDigits = 15;
// The significant digits of a default text.
constexpr int kDoubleDefaultDigits = 15;
constexpr int kFloatDefaultDigits = 7;
// Decimal exponents below this are written in scientific form.
constexpr int kSmallestPlainExponent = -4;
constexpr int kMaxSignificantDigits = 17;

// A finite number as decimal digits: |value| = 0.d1 d2 ... dn x 10^scale, with no trailing
// zeros; zero has no digits.
struct Digits {
    char digits[kMaxSignificantDigits + 2];
    int count = 0;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return count == 0; }
    char At(int index) const { return index >= 0 && index < count ? digits[index] : '0'; }

    void DropTrailingZeros() {
        while (count > 0 && digits[count - 1] == '0') --count;
        if (count == 0) scale = 0;
    }

    // Keeps the first `keep` digits, adding one to the last of them when roundUp.
    void Cut(int keep, bool roundUp) {
        count = keep;
        if (roundUp) {
            int i = keep;
            while (i > 0 && digits[i - 1] == '9') --i;
            if (i > 0) {
                ++digits[i - 1];
                count = i;
            } else {
                digits[0] = '1';
                count = 1;
                ++scale;
            }
        }
        DropTrailingZeros();
    }
};

// The shortest digits that read back as |value| (fmt's own layout: "123.5", "1e+20", ...).
Digits ShortestDigits(double value) {
    char text[40];
    const char* end = fmt::format_to(text, "{}", std::fabs(value));
    Digits result;
    result.negative = std::signbit(value);
    int pointAt = -1;  // digits before the point, once seen
    int kept = 0;      // digits read, leading zeros left out
    int leadingZeros = 0;
    const char* p = text;
    for (; p != end && *p != 'e'; ++p) {
        if (*p == '.') {
            pointAt = kept + leadingZeros;
        } else if (kept == 0 && *p == '0') {
            ++leadingZeros;
        } else {
            result.digits[kept++] = *p;
        }
    }
    int exponent = 0;
    if (p != end) std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    result.count = kept;
    result.scale = (pointAt < 0 ? kept + leadingZeros : pointAt) - leadingZeros + exponent;
    result.DropTrailingZeros();
    return result;
}

// The first `wanted` digits of the exact decimal expansion of |value| (767 significant digits
// at most), and its scale.
Digits ExactDigits(double value, int wanted) {
    fmt::memory_buffer text;
    fmt::format_to(std::back_inserter(text), "{:.770e}", std::fabs(value));
    Digits result;
    result.negative = std::signbit(value);
    std::size_t p = 0;
    for (; p < text.size() && text[p] != 'e'; ++p) {
        if (text[p] != '.' && result.count < wanted) result.digits[result.count++] = text[p];
    }
    int exponent = 0;
    std::from_chars(text.data() + p + (text[p + 1] == '+' ? 2 : 1), text.data() + text.size(),
                    exponent);
    result.scale = exponent + 1;
    return result;
}

// The value reduced to `significant` significant digits, halves going away from zero as the
// exact binary value decides. The shortest digits decide at once unless they lie within half
// a unit of the last place of the value from the half-way point, where only the exact
// expansion can tell.
Digits SignificantDigits(double value, int significant) {
    if (value == 0) return Digits{};
    Digits number = ShortestDigits(value);
    const int beyond = number.count - significant;
    std::uint64_t tail = 0;
    for (int i = significant; i < number.count; ++i) tail = tail * 10 + (number.digits[i] - '0');
    // The half-way point and the tail's distance from it, in units of the last digit.
    std::uint64_t half = 5;
    for (int i = 1; i < beyond; ++i) half *= 10;
    const double lastDigit = std::pow(10.0, number.scale - std::max(number.count, significant + 1));
    const double units =
        beyond > 0 ? static_cast<double>(tail > half ? tail - half : half - tail) : 5.0;
    const double magnitude = std::fabs(value);
    const double halfUlp =
        (std::nextafter(magnitude, std::numeric_limits<double>::infinity()) - magnitude) / 2;
    if (units * lastDigit > halfUlp * 1.001) {
        if (beyond > 0) number.Cut(significant, tail >= half);
        return number;
    }
    Digits exact = ExactDigits(value, significant + 1);
    exact.Cut(significant, exact.digits[significant] >= '5');
    return exact;
}

// Rounds half away from zero, keeping `decimals` digits after the decimal point.
void RoundToDecimals(Digits& number, int decimals) {
    const int keep = number.scale + decimals;
    if (keep >= number.count) return;
    if (keep < 0) {
        number.count = 0;
        number.DropTrailingZeros();
        return;
    }
    number.Cut(keep, number.digits[keep] >= '5');
}

std::string_view NonFiniteText(double value) {
    if (std::isnan(value)) return kNaNText;
    return value > 0 ? kInfinityText : kNegativeInfinityText;
}

// Plain digits, or scientific form when the exponent is at least plainDigits or very small.
// Zero has no sign.
std::string Layout(const Digits& number, int plainDigits) {
    if (number.IsZero()) return "0";
    std::string text;
    if (number.negative) text += '-';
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

// A letter and at most two digits ("N2", "F", "x0") name a standard format, not a pattern.
bool IsStandardFormat(std::string_view text) {
    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return !text.empty() && text.size() <= 3 && isLetter(text[0]) &&
           text.find_first_not_of("0123456789", 1) == std::string_view::npos;
}

bool ParsePattern(std::string_view text, Pattern& pattern) {
    if (IsStandardFormat(text)) return false;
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

// A pattern's text of the value reduced to `significant` digits; the default text for a
// pattern we do not support.
std::string FormatPattern(double value, std::string_view pattern, int significant) {
    if (!std::isfinite(value)) return std::string(NonFiniteText(value));
    Pattern parsed;
    if (!ParsePattern(pattern, parsed)) {
        Log::Error("FORMAT: unsupported number pattern \"" + std::string(pattern) + "\"");
        return significant == kFloatDefaultDigits ? ToText(static_cast<float>(value))
                                                  : ToText(value);
    }
    Digits number = SignificantDigits(value, significant);
    if (!number.IsZero()) number.scale += 2 * parsed.percents;
    RoundToDecimals(number, parsed.maxDecimals);

    std::string text;
    if (number.negative && !number.IsZero()) text += '-';
    text += parsed.prefix;
    if (parsed.hasDigits) AppendDigits(text, number, parsed);
    text += parsed.suffix;
    return text;
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    return FormatPattern(value, pattern, kPatternSignificantDigits);
}

std::string FormatFloat(float value, std::string_view pattern) {
    return FormatPattern(value, pattern, kFloatDefaultDigits);
}

std::string FormatGeneral(double value, int maxSignificant) {
    if (!std::isfinite(value)) return std::string(NonFiniteText(value));
    const int significant = std::clamp(maxSignificant, 1, kMaxSignificantDigits);
    // Like a pattern, a double is reduced to 15 digits first, so 1.005 to 3 digits is 1.01.
    Digits number = SignificantDigits(value, std::max(significant, kPatternSignificantDigits));
    if (significant < number.count) number.Cut(significant, number.digits[significant] >= '5');
    return Layout(number, significant);
}

std::string ToText(double value) {
    return FormatGeneral(value, kDoubleDefaultDigits);
}

std::string ToText(float value) {
    // A float's own 7 digits, not those of the double it widens to.
    if (!std::isfinite(value)) return std::string(NonFiniteText(value));
    return Layout(SignificantDigits(value, kFloatDefaultDigits), kFloatDefaultDigits);
}

}  // namespace engine
