/*
 * Forms a tip's save key from a prefix and an id.
 */
#include "game/features/TipInfo.h"

#include "game/base/SaveKeys.h"

namespace game {

std::string TipInfo::GetSaveKey(std::string_view key, int id) {
    return SaveKeys::Tip(key, id);
}

}  // namespace game
