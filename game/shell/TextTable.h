#pragma once
// The game's texts in the player's language. The game is written with its Chinese texts; the
// English table ("lang/en", a JSON object from each Chinese text to its English text) gives
// the English for every label, toast, format text and table text. Format placeholders ({0})
// stay as they are, so a Chinese format and its English share their arguments. A text that
// counts something may have an English form for one and for any other count:
//   "解锁{0}种新动物": {"one": "Unlock {0} new animal", "other": "Unlock {0} new animals"}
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
    // The same for a text that counts `count` things: its form for that count.
    std::string_view Tr(std::string_view chinese, double count);
    // The English table, read on first use; empty (logged) when it is missing or damaged.
    const std::map<std::string, std::string, std::less<>>& English();

private:
    friend class Singleton<TextTable>;
    TextTable() = default;

    std::map<std::string, std::string, std::less<>> english_;
    // The form for a count of one, of the texts that have one; english_ holds the other form.
    std::map<std::string, std::string, std::less<>> englishOne_;
    std::map<std::string, bool, std::less<>> reportedGaps_;
    bool loaded_ = false;
};

// True when the text holds a CJK character or full-width punctuation; texts without (numbers,
// "X", "+") need no entry in the English table.
bool HasChinese(std::string_view text);

// The text in the current language (TextTable::Tr).
std::string_view Tr(std::string_view chinese);
// The text in the current language, in its form for `count` things.
std::string_view Tr(std::string_view chinese, double count);

}  // namespace game
