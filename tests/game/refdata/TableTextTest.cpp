/*
 * Checks that TrimWhiteSpace strips ASCII and Unicode spaces from the ends of a text, and that the
 * two split functions differ in whether empty pieces survive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/refdata/TableText.h"

namespace {

TEST(TableText, TrimRemovesAsciiAndUnicodeSpacesOnly) {
    // Inner spaces stay, and a text made up of spaces becomes empty. Trimming must match whole
    // characters, since single bytes would damage the 〇 row.
    const std::pair<std::string, std::string> cases[] = {
        {" \t\r\v\fcell \r", "cell"},
        {"\xE3\x80\x80全角\xE3\x80\x80", "全角"},   // ideographic spaces
        {"\xC2\xA0no-break\xC2\xA0 ", "no-break"},  // no-break spaces
        {"\xE2\x80\x83 em\xE2\x80\xAF", "em"},      // em space, narrow no-break space
        {"〇中〇", "〇中〇"},  // E3 80 87: shares its first two bytes with the ideographic space
        {"a b", "a b"},
        {"\xE3\x80\x80 \xE3\x80\x80", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(game::TrimWhiteSpace(text), expected) << text;
}

TEST(TableText, SplitKeepsOrDropsEmptyPieces) {
    using Pieces = std::vector<std::string_view>;
    // The closing tab adds a last empty piece, so pieces keep their positions.
    EXPECT_EQ(game::SplitKeepEmpty("a\t\tb\t", '\t'), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(game::SplitKeepEmpty("", '\t'), (Pieces{""}));
    EXPECT_EQ(game::SplitDropEmpty("\na\n\nb\n", '\n'), (Pieces{"a", "b"}));
    EXPECT_EQ(game::SplitDropEmpty("", '\n'), Pieces{});
}

}  // namespace
