#pragma once
// The milestones of one run, for summary.txt and the pacing check.
#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace game::sim {

struct Summary {
    std::string strategy;
    double hours = 0.0;
    std::map<int, double> floorOpened;  // floor id -> seconds after the start
    std::optional<double> firstPrestige;
    std::optional<double> allFloorsAtMax;
    std::optional<double> allPrestiged;  // every floor at its top rank, and at level 25 again
    // Seconds of play between two purchases (or the start and the first); absences left out.
    double longestWait = 0.0;
    double longestWaitEnd = 0.0;
    int prestiges = 0;                        // ranks gained by the factory's floors
    int rewardedAdverts = 0;                  // watched to the end
    int ceoLevels = 0;                        // hires and level-ups of CEOs together
    int returns = 0;                          // sessions begun after an absence
    double offlineEarnings = 0.0;             // with the frame's own income on return
    std::map<int, double> achievementEarned;  // achievement index -> seconds after the start

    void Write(std::ostream& out) const;
};

// "3 min", "2 h 05 min", "3 d 04 h 10 min"
std::string FormatDuration(double seconds);

}  // namespace game::sim
