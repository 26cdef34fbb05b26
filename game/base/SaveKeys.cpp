/*
 * Builds each key by plain formatting; the resulting text is the only link to values already
 * saved, so a changed pattern leaves them unread.
 */
#include "game/base/SaveKeys.h"

#include <fmt/format.h>

namespace game::SaveKeys {

std::string PrefixId(std::string_view prefix, int id) {
    return fmt::format("{}{}", prefix, id);
}

std::string Floor(std::string_view tag, int floorId, int factoryId) {
    // The separators keep ids apart: floor 1 of factory 12 ends in 1_12, floor 11 of factory 2 in
    // 11_2.
    return fmt::format("{}_{}_{}", tag, floorId, factoryId);
}

std::string Animal(int factoryId, int animalId, std::string_view tag) {
    return fmt::format("{}_animal{}_{}", factoryId, animalId, tag);
}

std::string FactoryCoin(int factoryId) {
    return fmt::format("Factory_FACTORY_COIN_KEY{}", factoryId);
}

std::string Tip(std::string_view prefix, int index) {
    return fmt::format("{}_{}", prefix, index);
}

std::string Record(std::string_view counter) {
    return fmt::format("RECORD_{}", counter);
}

std::string Achievement(int index) {
    return fmt::format("ACHIEVEMENT_{}", index);
}

}  // namespace game::SaveKeys
