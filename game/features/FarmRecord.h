#pragma once
// The farm's lifetime record: the counters the statistics window shows and the achievements
// read. Each is kept in the save under SaveKeys::Record(<name>) as a whole number.
#include <array>
#include <cstddef>

#include "game/refdata/EnumNames.h"

namespace game {

#define GAME_RECORD_COUNTER_VALUES(X) \
    X(PlaySeconds, 0)                 \
    X(Sessions, 1)                    \
    X(DaysPlayed, 2)                  \
    X(LastDay, 3)                     \
    X(CashEarned, 4)                  \
    X(BestIncome, 5)                  \
    X(DiamondsEarned, 6)              \
    X(DiamondsSpent, 7)               \
    X(FloorsOpened, 8)                \
    X(Merges, 9)                      \
    X(Skins, 10)                      \
    X(Ranks, 11)                      \
    X(LevelsBought, 12)               \
    X(CEOLevels, 13)                  \
    X(Missions, 14)                   \
    X(Returns, 15)                    \
    X(AwaySeconds, 16)                \
    X(OfflineSeconds, 17)
GAME_ENUM(RecordCounter, GAME_RECORD_COUNTER_VALUES)
#undef GAME_RECORD_COUNTER_VALUES

class FarmRecord {
public:
    static constexpr std::size_t kCount = EnumTraits<RecordCounter>::kValues.size();

    // Reads every counter; a save that never kept a record starts from what the farm shows
    // (see Derive) and is marked as started.
    void Load();
    double Get(RecordCounter counter) const { return values_[Index(counter)]; }
    // Stores the value; false when it was already that.
    bool Set(RecordCounter counter, double value);
    bool Add(RecordCounter counter, double amount) { return Set(counter, Get(counter) + amount); }
    // Raises the counter to the value, never lowers it.
    bool Raise(RecordCounter counter, double value);

    // --- Read from the farm's state (the managers must be loaded) ---
    static double OpenFloors();
    static double SkinCount();
    static double RankCount();
    // Levels bought after the opening one; a rank up trades 24 levels for the rank, so they
    // stay counted.
    static double LevelsBoughtFromFloors();
    static double CEOLevelCount();
    // Entries of the merge record, the shared "MergeKey" list of merged pairs.
    static double MergesFromRecord();

private:
    static std::size_t Index(RecordCounter counter) { return static_cast<std::size_t>(counter); }
    // An older save: the counters the farm's state tells, zero for the rest.
    void Derive();

    std::array<double, kCount> values_{};
};

}  // namespace game
