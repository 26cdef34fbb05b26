#include "engine/core/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>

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

// |value| in scientific form, "d.ddde+XX", with `decimals` digits after the point, correctly
// rounded.
std::string_view Scientific(fmt::memory_buffer& text, double value, int decimals) {
    text.clear();
    fmt::format_to(std::back_inserter(text), "{:.{}e}", std::fabs(value), decimals);
    return {text.data(), text.size()};
}

// The first `wanted` digits of a scientific text, and its scale.
Digits ReadDigits(std::string_view text, int wanted, bool negative) {
    Digits result;
    result.negative = negative;
    std::size_t p = 0;
    for (; p < text.size() && text[p] != 'e'; ++p) {
        if (text[p] != '.' && result.count < wanted) result.digits[result.count++] = text[p];
    }
    int exponent = 0;
    if (p + 1 < text.size()) {
        const std::size_t from = p + (text[p + 1] == '+' ? 2 : 1);
        std::from_chars(text.data() + from, text.data() + text.size(), exponent);
    }
    result.scale = exponent + 1;
    return result;
}

// Enough decimals for the exact expansion of any double (767 significant digits at most).
constexpr int kExactDecimals = 770;

// The value reduced to `significant` significant digits, halves going away from zero as the
// exact binary value decides: two more digits than kept tell, except when they read "50",
// which may be a true half or lie just either side of one.
Digits SignificantDigits(double value, int significant) {
    if (value == 0) return Digits{};
    fmt::memory_buffer text;
    Digits number =
        ReadDigits(Scientific(text, value, significant + 1), significant + 2, std::signbit(value));
    const char next = number.digits[significant];
    const char after = number.digits[significant + 1];
    bool roundUp = next > '5' || (next == '5' && after > '0');
    if (next == '5' && after == '0') {
        // The exact expansion's digit after the kept ones (past the leading digit and point).
        roundUp = Scientific(text, value, kExactDecimals)[significant + 1] >= '5';
    }
    number.Cut(significant, roundUp);
    return number;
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
