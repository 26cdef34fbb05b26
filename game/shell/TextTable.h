#pragma once
// The game's texts in the player's language. The game is written with its Chinese texts; the
// English table ("lang/en", a JSON object from each Chinese text to its English text) gives
// the English for every label, toast, format text and table text. Format placeholders ({0})
// stay as they are, so a Chinese format and its English share their arguments.
#include <map>
#include <string>
#include <string_view>

#include "game/base/Singleton.h"

namespace game {

class TextTable : public Singleton<TextTable> {
public:
    static constexpr std::string_view kEnglishAsset = "lang/en";

    // `chinese` in the current language: itself in Chinese, or when the English table has no
    // entry for it (logged once per text, so a gap is found in play).
    std::string_view Tr(std::string_view chinese);
    // The English table, read on first use; empty (logged) when it is missing or damaged.
    const std::map<std::string, std::string, std::less<>>& English();

private:
    friend class Singleton<TextTable>;
    TextTable() = default;

    std::map<std::string, std::string, std::less<>> english_;
    std::map<std::string, bool, std::less<>> reportedGaps_;
    bool loaded_ = false;
};

// True when the text holds a CJK character or full-width punctuation; texts without (numbers,
// "X", "+") need no entry in the English table.
bool HasChinese(std::string_view text);

// The text in the current language (TextTable::Tr).
std::string_view Tr(std::string_view chinese);

}  // namespace game
