#pragma once
// Composite formatting: "{0}", "{1}", ... in a format text replaced by the arguments' default
// texts, "{{" and "}}" for literal braces. An item may carry an alignment and a number
// pattern: "{0,5}" pads on the left to 5 characters, "{0,-5}" on the right, "{0:0.00}" writes
// a number with FormatNumber's pattern, "{0,8:0.0}" does both; texts, chars and bools ignore
// the pattern. A malformed format never throws: it is logged ("FORMAT: ...", with the format
// text) and returned as it stands.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One argument, kept by reference to its text (so it must outlive the call) or by value.
// Numbers are written as ToText writes them, bools as "True" and "False".
class FormatArg {
public:
    FormatArg(std::string_view text) : _value(text) {}
    FormatArg(const std::string& text) : _value(std::string_view(text)) {}
    FormatArg(const char* text) : _value(std::string_view(text ? text : "")) {}
    FormatArg(char c) : _value(c) {}
    FormatArg(bool b) : _value(b) {}
    FormatArg(float number) : _value(number) {}
    FormatArg(double number) : _value(number) {}
    template <std::signed_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T number)
        : _value(std::int64_t{number}) {}
    template <std::unsigned_integral T>
    requires(!std::same_as<T, char> && !std::same_as<T, bool>) FormatArg(T number)
        : _value(std::uint64_t{number}) {}

    // Its default text, or with a number pattern (FormatNumber) when one is given.
    void AppendTo(std::string& out, std::string_view format = {}) const;

private:
    std::variant<std::string_view, char, bool, float, double, std::int64_t, std::uint64_t> _value;
};

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
requires(std::constructible_from<FormatArg, const Args&>&&...) std::string
    FormatComposite(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(format, std::span<const FormatArg>(list));
}

}  // namespace engine
