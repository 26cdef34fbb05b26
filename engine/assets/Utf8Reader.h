/*
 * Decodes one code point per Next, moving a single position through a view whose bytes must
 * outlive the reader. Test Done before Next, which reads the lead byte unchecked.
 */
#pragma once
// Reads code points out of UTF-8 text; malformed bytes come out as U+FFFD, one per byte.
#include <string_view>

namespace engine {

class Utf8Reader {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    explicit Utf8Reader(std::string_view text) : text_(text) {}
    bool Done() const { return pos_ >= text_.size(); }

    char32_t Next() {
        const auto lead = static_cast<unsigned char>(text_[pos_]);
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 0;
        if (length == 0 || pos_ + length > text_.size()) {
            ++pos_;
            return kReplacement;
        }
        // Keeps the lead's payload bits: E4 B8 AD has length 3, mask 0x0F, so 0x4 grows to 0x138,
        // then 0x4E2D.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text_[pos_ + i]);
            if ((next >> 6) != 0x2) {
                // Skips just the lead, so a valid character right after a cut-off sequence is
                // still read.
                ++pos_;
                return kReplacement;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        pos_ += length;
        return cp;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace engine
