/*
 * Builds the output in one pass over the format: plain characters are copied, doubled braces
 * become single ones, and a placeholder is parsed by ReadItem, written by FormatArg::AppendTo at
 * the end of the output and then padded in place. The first malformed spot ends the pass through
 * RejectFormat, and the text built so far is dropped in favour of the format itself. Argument
 * texts are not scanned again, so braces inside them come out unchanged.
 */
#include "engine/core/TextFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"

namespace engine {
namespace {

// Appends an integer's decimal digits.
template <typename Integer>
void AppendInteger(std::string& out, Integer number) {
    char digits[24];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
    (void)ec;  // 24 characters hold every 64-bit value
    out.append(digits, end);
}

std::string RejectFormat(std::string_view format, const std::string& reason) {
    Log::Error("FORMAT: " + reason + " in \"" + std::string(format) + "\"");
    return std::string(format);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    struct Writer {
        std::string& out;
        std::string_view format;
        void operator()(std::string_view text) const { out += text; }
        void operator()(char c) const { out += c; }
        void operator()(bool b) const { out += b ? "True" : "False"; }
        void operator()(float number) const {
            // The value reaches the formatter as a float: widened first, 0.1f would be
            // 0.10000000149011612 and the extra digits could show.
            out += format.empty() ? ToText(number) : FormatFloat(number, format);
        }
        void operator()(double number) const {
            out += format.empty() ? ToText(number) : FormatNumber(number, format);
        }
        // NOTE: a pattern formats an integer as a double, so beyond 15 digits it is rounded.
        void operator()(std::int64_t number) const {
            // Without a pattern the digits are written directly from the integer, so large values
            // stay exact.
            if (format.empty()) return AppendInteger(out, number);
            out += FormatNumber(static_cast<double>(number), format);
        }
        void operator()(std::uint64_t number) const {
            if (format.empty()) return AppendInteger(out, number);
            out += FormatNumber(static_cast<double>(number), format);
        }
    };
    std::visit(Writer{out, format}, _value);
}

namespace {

// A placeholder "{index[,alignment][:format]}" read from just after its '{'.
struct Item {
    std::size_t index = 0;
    long alignment = 0;  // the width to pad to; negative pads on the right
    std::string_view format;
    std::size_t end = 0;  // just after the '}'
};

// The widest alignment taken, as the runtime the texts come from allows.
constexpr long kMaxAlignment = 1'000'000;

// Reads digits at i into value (capped); false when there are none.
bool ReadNumber(std::string_view text, std::size_t& i, std::size_t& value) {
    const std::size_t begin = i;
    value = 0;
    while (i < text.size() && IsDigit(text[i])) {
        // The cap keeps a long run of digits from overflowing. It lies one above kMaxAlignment, so
        // a capped width is still recognised as too large: 99999999 becomes 1000001 and ReadItem
        // rejects it.
        value = std::min<std::size_t>(value * 10 + (text[i] - '0'), kMaxAlignment + 1);
        ++i;
    }
    return i > begin;
}

void SkipBlanks(std::string_view text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

// For "{0,-5:0.0}" with i at 1, the result is index 0, alignment -5, format "0.0" and end 10.
// Blanks are taken after the index, the comma and the width, so "{0 , 5 }" is read but "{ 0}" and
// "{0,- 5}" are rejected.
std::optional<Item> ReadItem(std::string_view format, std::size_t i) {
    Item item;
    if (!ReadNumber(format, i, item.index)) return std::nullopt;
    SkipBlanks(format, i);
    if (i < format.size() && format[i] == ',') {
        ++i;
        SkipBlanks(format, i);
        const bool left = i < format.size() && format[i] == '-';
        if (left) ++i;
        std::size_t width = 0;
        if (!ReadNumber(format, i, width) || width > kMaxAlignment) return std::nullopt;
        item.alignment = left ? -static_cast<long>(width) : static_cast<long>(width);
        SkipBlanks(format, i);
    }
    if (i < format.size() && format[i] == ':') {
        // The pattern runs to the next brace of either kind. An opening brace found first rejects
        // the item, so a pattern cannot contain braces, not even doubled ones.
        const std::size_t close = format.find_first_of("{}", i + 1);
        if (close == std::string_view::npos || format[close] != '}') return std::nullopt;
        item.format = format.substr(i + 1, close - i - 1);
        i = close;
    }
    // Catches both a format that ends inside the placeholder and stray characters before its '}'.
    if (i >= format.size() || format[i] != '}') return std::nullopt;
    item.end = i + 1;
    return item;
}

// Characters as the alignment counts them: UTF-16 units, so one for each character of the
// basic plane and two for the others.
long TextWidth(std::string_view text) {
    long width = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. A two-byte "é"
        // gives 1; a four-byte emoji gives 1 here and 1 more below, so 2.
        if ((byte & 0xC0) != 0x80) ++width;  // the first byte of a character
        if (byte >= 0xF0) ++width;           // beyond the basic plane
    }
    return width;
}

}  // namespace

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            // Pairs are taken from the left: "{{0}}" gives "{0}", while "}}}" gives one '}' and is
            // then rejected for the lone brace at 2.
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return RejectFormat(format, "lone '}' at " + std::to_string(i));
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::optional<Item> item = ReadItem(format, i + 1);
        if (!item) return RejectFormat(format, "bad placeholder at " + std::to_string(i));
        // Checked before the argument is read, so an index past the end, or any index with no
        // arguments, ends in a log entry instead of an access out of range.
        if (item->index >= args.size()) {
            return RejectFormat(format,
                                "placeholder " + std::string(format.substr(i, item->end - i)) +
                                    " has no argument (" + std::to_string(args.size()) + " given)");
        }
        const std::size_t start = out.size();
        args[item->index].AppendTo(out, item->format);
        // Only the text added since start counts towards the width. "{0,5}" with 42 has width 2
        // and gets 3 blanks inserted before it; "{0,-5}" gets them after it. A text wider than the
        // alignment makes pad negative and is kept whole.
        const long pad = item->alignment == 0 ? 0
                                              : std::labs(item->alignment) -
                                                    TextWidth(std::string_view(out).substr(start));
        if (pad > 0) {
            out.insert(item->alignment > 0 ? out.begin() + static_cast<long>(start) : out.end(),
                       static_cast<std::size_t>(pad), ' ');
        }
        i = item->end;
    }
    return out;
}

}  // namespace engine
