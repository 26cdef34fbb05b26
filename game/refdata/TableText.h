#pragma once
// Cutting table text: white-space trimming and splitting at one separator character.
#include <string_view>
#include <vector>

namespace game {

// The text without white space at either end. White space is what the tables' authoring
// tools may leave around a cell: ASCII blanks and control white space, and the Unicode
// spaces (no-break, ideographic, …) written as UTF-8.
std::string_view TrimWhiteSpace(std::string_view text);

// Whether the two texts are equal when ASCII letters are compared without their case.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The pieces between separators; empty pieces are kept (two tabs in a row make an empty cell).
std::vector<std::string_view> SplitKeepEmpty(std::string_view text, char separator);

// The pieces between separators, without the empty ones.
std::vector<std::string_view> SplitDropEmpty(std::string_view text, char separator);

}  // namespace game
