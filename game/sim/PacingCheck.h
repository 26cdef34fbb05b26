#pragma once
// The designers' pacing intent for the first factory (a table in assets/refdata/README.md)
// held against a simulated run.
#include <string>
#include <string_view>
#include <vector>

#include "game/sim/Summary.h"

namespace game::sim {

struct FloorBound {
    int floor = 0;
    double earliestMinutes = 0.0;
    double latestMinutes = 0.0;
};

// The rows "| floor | earliest | latest |" (minutes) of the table under "### Pacing bounds";
// empty when the heading or its rows are missing.
std::vector<FloorBound> ReadPacingBounds(std::string_view readme);

// One line per floor that opened too early, or had not opened by its latest time although the
// run lasted that long. Floors whose latest time lies past the run are only held to the earliest.
std::vector<std::string> CheckPacing(const Summary& run, double ranSeconds,
                                     const std::vector<FloorBound>& bounds);

}  // namespace game::sim
