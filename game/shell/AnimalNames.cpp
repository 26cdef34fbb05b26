/*
 * Looks up animal names in a map built from a tab-separated text on first use. Both Name overloads
 * go through Table, which loads at most once, and the language only picks which of the two names
 * is returned. A key without a row gives an empty view.
 */
#include "game/shell/AnimalNames.h"

#include <sstream>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "game/shell/ShellSettings.h"

namespace game {

const std::map<std::string, AnimalNames::Names, std::less<>>& AnimalNames::Table() {
    if (loaded_) return names_;
    // Set before the read, so a missing asset is logged once and not tried again at each lookup.
    loaded_ = true;
    const auto text = engine::AssetRoot::ReadText(kAsset, engine::AssetKind::Text);
    if (!text) {
        engine::Log::Error("TEXT: the animal names lang/animals are missing");
        return names_;
    }
    std::istringstream lines(*text);
    std::string line;
    for (int row = 1; std::getline(lines, line); ++row) {
        if (row <= 2 || line.empty()) continue;  // descriptions and column names
        if (line.back() == '\r') line.pop_back();
        const std::size_t first = line.find('\t');
        // Without a first tab this search starts at npos and finds nothing, so the test of second
        // below covers that case too.
        const std::size_t second = line.find('\t', first == std::string::npos ? first : first + 1);
        if (first == 0 || second == std::string::npos || second == first + 1 ||
            second + 1 >= line.size() || line.find('\t', second + 1) != std::string::npos) {
            engine::Log::Warning("TEXT: lang/animals line " + std::to_string(row) +
                                 " is not key, Chinese and English; skipped");
            continue;
        }
        // For the fields k, ab and cd joined by tabs, first is 1 and second is 4, which cuts out
        // "ab" and "cd". A key that comes twice keeps its later row.
        names_.insert_or_assign(
            line.substr(0, first),
            Names{line.substr(first + 1, second - first - 1), line.substr(second + 1)});
    }
    return names_;
}

std::string_view AnimalNames::Name(std::string_view key) {
    return Name(key, ShellSettings::Instance().language());
}

std::string_view AnimalNames::Name(std::string_view key, Language language) {
    const auto& table = Table();
    const auto found = table.find(key);
    if (found == table.end()) {
        // The emplace succeeds only for a key not reported before, so a name asked for every frame
        // warns once.
        if (reportedGaps_.emplace(std::string(key), true).second)
            engine::Log::Warning("TEXT: no animal name for \"" + std::string(key) + "\"");
        return {};
    }
    return language == Language::English ? found->second.english : found->second.chinese;
}

}  // namespace game
