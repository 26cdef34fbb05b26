/*
 * Holds the lifetime counters in an array and mirrors their changes into the save. Set is the one
 * place that saves a counter: Add, Raise and Derive go through it, and it skips equal values. The
 * static functions recount totals from the floors, the CEO list or the merge record, which seeds a
 * save without a record and lets callers refresh counters later.
 */
#include "game/features/FarmRecord.h"

#include <algorithm>
#include <string>

#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/CEOMgr.h"

namespace game {
namespace {

// The key uses the counter's name, so renaming a counter loses its saved value while reordering
// does not.
std::string KeyOf(RecordCounter counter) {
    return SaveKeys::Record(EnumName(counter));
}

// Visits every floor of every factory.
template <typename Visit>
double SumFloors(Visit&& visit) {
    double total = 0.0;
    for (const auto& [factoryId, factory] : FactoryMgr::Instance().FactoryDic())
        for (const auto& [floorId, floor] : factory->FloorDic()) total += visit(*floor);
    return total;
}

}  // namespace

void FarmRecord::Load() {
    if (!LocalSave::GetBool(SaveKeys::kRecordStarted, false)) {
        // The flag is set last, so a derivation cut short runs again on the next load.
        Derive();
        LocalSave::SetBool(SaveKeys::kRecordStarted, true);
        return;
    }
    for (const auto& entry : EnumTraits<RecordCounter>::kValues)
        values_[Index(entry.value)] = LocalSave::GetAmount(KeyOf(entry.value), "0");
}

void FarmRecord::Derive() {
    values_.fill(0.0);
    Set(RecordCounter::FloorsOpened, OpenFloors());
    Set(RecordCounter::Skins, SkinCount());
    Set(RecordCounter::Ranks, RankCount());
    Set(RecordCounter::LevelsBought, LevelsBoughtFromFloors());
    Set(RecordCounter::CEOLevels, CEOLevelCount());
    Set(RecordCounter::Merges, MergesFromRecord());
}

bool FarmRecord::Set(RecordCounter counter, double value) {
    double& held = values_[Index(counter)];
    if (held == value) return false;
    held = value;
    LocalSave::SetDouble(KeyOf(counter), value);
    return true;
}

bool FarmRecord::Raise(RecordCounter counter, double value) {
    // An equal or lower value leaves the counter alone and returns false, so callers can skip
    // their check.
    return value > Get(counter) && Set(counter, value);
}

double FarmRecord::OpenFloors() {
    return SumFloors([](const FloorInfo& floor) { return floor.Level() > 0 ? 1.0 : 0.0; });
}

double FarmRecord::SkinCount() {
    return SumFloors([](const FloorInfo& floor) { return floor.hasSkin ? 1.0 : 0.0; });
}

double FarmRecord::RankCount() {
    return SumFloors([](const FloorInfo& floor) { return floor.PrestigeLv(); });
}

double FarmRecord::LevelsBoughtFromFloors() {
    return SumFloors([](const FloorInfo& floor) {
        if (floor.Level() <= 0) return 0.0;
        // With a top level of 25, a floor at level 5 and rank 2 gives 4 + 2 * 24 = 52.
        return floor.Level() - 1.0 + floor.PrestigeLv() * (FactoryInfo::MAX_FLOOR_LEVEL - 1.0);
    });
}

double FarmRecord::CEOLevelCount() {
    double total = 0.0;
    for (const auto& info : CEOMgr::Instance().infoList) total += info->Lv();
    return total;
}

double FarmRecord::MergesFromRecord() {
    // Counts the non-empty pieces between commas: the default "," gives 0 and ",a,b," gives 2. The
    // last piece may lack its comma.
    const std::string merged = LocalSave::GetString(FactoryInfo::MERGE_KEY, ",");
    std::size_t entries = 0;
    std::size_t start = 0;
    while (start < merged.size()) {
        std::size_t end = merged.find(',', start);
        if (end == std::string::npos) end = merged.size();
        if (end > start) ++entries;
        start = end + 1;
    }
    return static_cast<double>(entries);
}

}  // namespace game
