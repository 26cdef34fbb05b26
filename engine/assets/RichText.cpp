/*
 * Splits marked-up text into styled spans, scanning it from left to right. A tag that Tag accepts
 * only changes the stacks of open colours and sizes; other characters go through Append, which
 * gives them the style on top of both stacks. A span is opened only when a character arrives, so
 * tags with nothing between them leave no empty span, and an empty text gives no spans at all.
 */
#include "engine/assets/RichText.h"

#include <charconv>

#include "engine/core/FloatChars.h"

namespace engine {
namespace {

// The whole value has to be a number above 0: "12px" fails on its leftover characters, and the
// negated comparison also turns away NaN.
std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    const auto [end, error] = FromChars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || !(size > 0))
        return std::nullopt;
    return size;
}

class Parser {
public:
    std::vector<RichSpan> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i);
                // After a rejected tag just the '<' is taken as text and scanning goes on behind
                // it, so in "<<size=20>" the second '<' still opens a tag.
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text[i]);
            ++i;
        }
        return std::move(spans_);
    }

private:
    // Applies the tag and says whether it was one; `body` is what stands between < and >.
    bool Tag(std::string_view body) {
        // Colours and sizes have separate stacks, so their closing tags may come in either order.
        if (body == "/color") return Pop(colors_);
        if (body == "/size") return Pop(sizes_);
        if (body.starts_with("color=")) {
            const auto color = ParseHexColor(body.substr(6));
            if (color) colors_.push_back(*color);
            return color.has_value();
        }
        if (body.starts_with("size=")) {
            const auto size = ParseSize(body.substr(5));
            if (size) sizes_.push_back(*size);
            return size.has_value();
        }
        return false;
    }

    template <typename T>
    static bool Pop(std::vector<T>& open) {
        if (open.empty()) return false;
        open.pop_back();
        return true;
    }

    void Append(char c) {
        std::optional<Color> color;
        if (!colors_.empty()) color = colors_.back();
        std::optional<float> size;
        if (!sizes_.empty()) size = sizes_.back();
        if (spans_.empty() || spans_.back().color != color || spans_.back().size != size)
            spans_.push_back({"", color, size});
        spans_.back().text.push_back(c);
    }

    std::vector<RichSpan> spans_;
    std::vector<Color> colors_;
    std::vector<float> sizes_;
};

}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text) {
    return Parser().Run(text);
}

}  // namespace engine
