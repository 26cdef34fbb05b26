#pragma once
// How the game composes its store keys from tags and ids.
#include <string>
#include <string_view>

namespace game::SaveKeys {

// "CEOLv_" + 3 -> "CEOLv_3"
std::string PrefixId(std::string_view prefix, int id);
// ("FLOOR_LEVEL", 12, 3) -> "FLOOR_LEVEL_12_3"
std::string Floor(std::string_view tag, int floorId, int factoryId);
// (1, 5, "UnLock") -> "1_animal5_UnLock"
std::string Animal(int factoryId, int animalId, std::string_view tag);
// 1 -> "Factory_FACTORY_COIN_KEY1"
std::string FactoryCoin(int factoryId);
// ("TIP_GUIDE_KEY", 2) -> "TIP_GUIDE_KEY_2"
std::string Tip(std::string_view prefix, int index);
// "PlaySeconds" -> "RECORD_PlaySeconds": a counter of the farm's record
std::string Record(std::string_view counter);
// 7 -> "ACHIEVEMENT_7": how far that achievement is (AchievementState)
std::string Achievement(int index);
// Set once the record has been started, from what an older save lets us derive.
inline constexpr std::string_view kRecordStarted = "RECORD_STARTED";

}  // namespace game::SaveKeys
