#include "engine/core/TextFormat.h"

#include <charconv>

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

void FormatArg::AppendTo(std::string& out) const {
    struct Writer {
        std::string& out;
        void operator()(std::string_view text) const { out += text; }
        void operator()(char c) const { out += c; }
        void operator()(bool b) const { out += b ? "True" : "False"; }
        void operator()(float number) const { out += ToText(number); }
        void operator()(double number) const { out += ToText(number); }
        void operator()(std::int64_t number) const { AppendInteger(out, number); }
        void operator()(std::uint64_t number) const { AppendInteger(out, number); }
    };
    std::visit(Writer{out}, _value);
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 8 * args.size());
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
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
        // A placeholder: one or more digits, then '}'.
        size_t digitsBegin = i + 1;
        size_t digitsEnd = digitsBegin;
        while (digitsEnd < format.size() && IsDigit(format[digitsEnd])) ++digitsEnd;
        if (digitsEnd == digitsBegin || digitsEnd == format.size() || format[digitsEnd] != '}')
            return RejectFormat(format, "bad placeholder at " + std::to_string(i));
        size_t index = 0;
        auto [end, ec] =
            std::from_chars(format.data() + digitsBegin, format.data() + digitsEnd, index);
        (void)end;
        if (ec != std::errc{} || index >= args.size()) {
            return RejectFormat(format,
                                "placeholder " + std::string(format.substr(i, digitsEnd + 1 - i)) +
                                    " has no argument (" + std::to_string(args.size()) + " given)");
        }
        args[index].AppendTo(out);
        i = digitsEnd + 1;
    }
    return out;
}

}  // namespace engine
