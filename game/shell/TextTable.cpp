/*
 * Looks up English with the Chinese text itself as the key. The first English lookup loads the
 * asset into two maps, one for the general form and one for a count of one. A returned view points
 * either into those maps or at the caller's own text, so that text must outlive the result.
 */
#include "game/shell/TextTable.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "game/shell/ShellSettings.h"

namespace game {
// Tests UTF-8 bytes without decoding: continuation bytes end at 0xBF, so none passes for a lead
// byte. "é" (first byte 0xC3) and "…" (0xE2) do not count.
bool HasChinese(std::string_view text) {
    for (unsigned char c : text) {
        if (c >= 0xE3 && c <= 0xEF) return true;  // lead bytes of U+3000..U+FFFF
    }
    return false;
}

const std::map<std::string, std::string, std::less<>>& TextTable::English() {
    if (loaded_) return english_;
    // Set before the read, so a missing or damaged table is logged once and not read again on each
    // lookup.
    loaded_ = true;
    const auto text = engine::AssetRoot::ReadText(kEnglishAsset, engine::AssetKind::Text);
    if (!text) {
        engine::Log::Error("TEXT: the English table lang/en is missing");
        return english_;
    }
    // With exceptions off, broken JSON gives a discarded value, which fails the object test below.
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false);
    if (!table.is_object()) {
        engine::Log::Error("TEXT: the English table lang/en is not a JSON object");
        return english_;
    }
    for (const auto& [chinese, english] : table.items()) {
        if (english.is_string()) {
            english_.emplace(chinese, english.get<std::string>());
        } else if (english.is_object() && english.value("other", nlohmann::json()).is_string()) {
            english_.emplace(chinese, english["other"].get<std::string>());
            if (english.value("one", nlohmann::json()).is_string())
                englishOne_.emplace(chinese, english["one"].get<std::string>());
        } else {
            engine::Log::Error("TEXT: the English for \"" + chinese +
                               "\" is neither a text nor {\"one\", \"other\"}");
        }
    }
    return english_;
}

std::string_view TextTable::Tr(std::string_view chinese) {
    if (ShellSettings::Instance().language() != Language::English) return chinese;
    const auto& table = English();
    if (auto found = table.find(chinese); found != table.end()) return found->second;
    if (HasChinese(chinese) && reportedGaps_.emplace(std::string(chinese), true).second) {
        engine::Log::Warning("TEXT: no English for \"" + std::string(chinese) + "\"");
    }
    return chinese;
}

std::string_view TextTable::Tr(std::string_view chinese, double count) {
    if (count == 1.0 && ShellSettings::Instance().language() == Language::English) {
        // Called for its loading: englishOne_ stays empty until it has run. A count of 0, 1.5 or 2
        // never gets here and takes the "other" form.
        English();
        if (auto found = englishOne_.find(chinese); found != englishOne_.end())
            return found->second;
    }
    return Tr(chinese);
}

std::string_view Tr(std::string_view chinese) {
    return TextTable::Instance().Tr(chinese);
}

std::string_view Tr(std::string_view chinese, double count) {
    return TextTable::Instance().Tr(chinese, count);
}

}  // namespace game
