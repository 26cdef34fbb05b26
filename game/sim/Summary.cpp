/*
 * Turns the collected milestones into the text report, one line each, with times shortened by
 * FormatDuration. Optional milestones that were not stamped print as "not reached".
 */
#include "game/sim/Summary.h"

#include <fmt/format.h>

#include <cmath>

#include "game/refdata/records/RefAchievement.h"

namespace game::sim {

std::string FormatDuration(double seconds) {
    // Rounding to whole minutes comes before the split, so 3599 s becomes 60 minutes and prints "1
    // h 00 min", not "60 min". 187800 s is 3130 minutes: 2 days, 52 % 24 = 4 hours and 10 minutes.
    // Under 30 s gives "0 min".
    const long minutes = std::lround(seconds / 60.0);
    const long days = minutes / (24 * 60);
    const long hours = minutes / 60 % 24;
    const long rest = minutes % 60;
    if (days > 0) return fmt::format("{} d {:02} h {:02} min", days, hours, rest);
    if (hours > 0) return fmt::format("{} h {:02} min", hours, rest);
    return fmt::format("{} min", rest);
}

void Summary::Write(std::ostream& out) const {
    out << fmt::format("strategy {}, {} simulated hours\n", strategy, hours);
    // The map is sorted by floor id, so the lines follow the floors and not the times.
    for (const auto& [floorId, seconds] : floorOpened)
        out << fmt::format("floor {:2} opened after {}\n", floorId, FormatDuration(seconds));
    out << "first prestige: "
        << (firstPrestige ? FormatDuration(*firstPrestige) : std::string("not reached")) << "\n";
    out << "every floor at level 25: "
        << (allFloorsAtMax ? FormatDuration(*allFloorsAtMax) : std::string("not reached")) << "\n";
    out << "every floor at its top prestige rank and level 25: "
        << (allPrestiged ? FormatDuration(*allPrestiged) : std::string("not reached")) << "\n";
    // The wait leaves absences out, but the time it ends at is run time with them included.
    out << fmt::format("longest wait with nothing worth buying: {} (ending at {})\n",
                       FormatDuration(longestWait), FormatDuration(longestWaitEnd));
    out << fmt::format("prestige ranks: {}, CEO levels: {}, rewarded adverts watched: {}\n",
                       prestiges, ceoLevels, rewardedAdverts);
    if (returns > 0)
        out << fmt::format("returns after an absence: {}, offline earnings collected: {:.4g}\n",
                           returns, offlineEarnings);
    out << fmt::format("achievements earned: {} of {}\n", achievementEarned.size(),
                       RefAchievement::cacheMap.size());
    for (const auto& [index, seconds] : achievementEarned) {
        const RefAchievement* row = RefAchievement::GetRef(index);
        // An index without a reference row gets no line here, though the count above includes it.
        if (!row) continue;
        out << fmt::format("achievement {:2} ({} {:g}) earned after {}\n", index,
                           EnumName(row->AchievementGroup), row->Goal, FormatDuration(seconds));
    }
}

}  // namespace game::sim
