/*
 * Trims, compares and splits table text without copying it. Trimming and splitting return views
 * into the caller's characters, so that text must outlive them. Both public splitters run the same
 * loop and differ only in the test that decides which pieces stay.
 */
#include "game/refdata/TableText.h"

#include <array>

namespace game {
namespace {

// UTF-8 forms of the non-ASCII white-space characters.
constexpr std::array<std::string_view, 19> kUnicodeSpaces{
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

bool IsAsciiSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsAscii(char c) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    return static_cast<unsigned char>(c) < 0x80;
}

// Gives the byte length of one white-space character at the front, or 0. The text must not be
// empty, since front() needs a character; TrimWhiteSpace checks this before each call.
std::size_t LeadingSpaceLength(std::string_view text) {
    if (IsAscii(text.front())) return IsAsciiSpace(text.front()) ? 1 : 0;
    for (std::string_view space : kUnicodeSpaces)
        if (text.starts_with(space)) return space.size();
    return 0;
}

std::size_t TrailingSpaceLength(std::string_view text) {
    if (IsAscii(text.back())) return IsAsciiSpace(text.back()) ? 1 : 0;
    for (std::string_view space : kUnicodeSpaces)
        if (text.ends_with(space)) return space.size();
    return 0;
}

// Text with n separators has n + 1 pieces before filtering: "a,,b" cut at ',' gives "a", "" and
// "b", and empty text gives one empty piece.
template <typename Keep>
std::vector<std::string_view> Split(std::string_view text, char separator, Keep keep) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        std::string_view piece = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (keep(piece)) pieces.push_back(piece);
        if (end == std::string_view::npos) return pieces;
        // After a final separator, start equals text.size(), which substr accepts, so the loop
        // still yields one last empty piece.
        start = end + 1;
    }
}

}  // namespace

std::string_view TrimWhiteSpace(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = LeadingSpaceLength(text);
        if (length == 0) break;
        text.remove_prefix(length);
    }
    while (!text.empty()) {
        std::size_t length = TrailingSpaceLength(text);
        if (length == 0) break;
        text.remove_suffix(length);
    }
    return text;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        // Bytes outside 'A' to 'Z' are compared as they stand, so non-ASCII letters must match
        // exactly.
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::vector<std::string_view> SplitKeepEmpty(std::string_view text, char separator) {
    return Split(text, separator, [](std::string_view) { return true; });
}

std::vector<std::string_view> SplitDropEmpty(std::string_view text, char separator) {
    return Split(text, separator, [](std::string_view piece) { return !piece.empty(); });
}

}  // namespace game
