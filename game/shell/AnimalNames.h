#pragma once
// The names of the animals and of every merge, written by hand in both languages in the table
// "lang/animals": one row per animal ID ("3") or merge key ("7_3": the animal that gives the
// head and colours first, the one that gives the body second).
#include <map>
#include <string>
#include <string_view>

#include "game/base/Singleton.h"
#include "game/shell/Language.h"

namespace game {

class AnimalNames : public Singleton<AnimalNames> {
public:
    static constexpr std::string_view kAsset = "lang/animals";

    // The name of an animal ID or merge key in the player's language; empty (logged once per
    // key) when the table has none.
    std::string_view Name(std::string_view key);
    std::string_view Name(std::string_view key, Language language);

private:
    friend class Singleton<AnimalNames>;
    AnimalNames() = default;

    struct Names {
        std::string chinese;
        std::string english;
    };
    // The table, read on first use; damaged rows are logged and skipped.
    const std::map<std::string, Names, std::less<>>& Table();

    std::map<std::string, Names, std::less<>> names_;
    std::map<std::string, bool, std::less<>> reportedGaps_;
    bool loaded_ = false;
};

}  // namespace game
