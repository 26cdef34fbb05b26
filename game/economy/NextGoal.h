#pragma once
// The one most useful next step of the current factory, for the goal line at the top of the
// barn. A small rule table, first match wins:
//   1. a floor at its top level can rank up (income doubled for good);
//   2. the cash covers the next merge (a new floor);
//   3. the cash covers a floor's next speed step (the cheapest such floor);
//   4. otherwise the nearer of the merge and the cheapest speed step, with what is missing;
//   5. nothing (every floor open and at its top, nothing to rank up).
#include <vector>

namespace game {

enum class GoalKind { None, RankUp, Merge, MergeShort, SpeedStep, SpeedStepShort };

struct GoalFloor {
    int rowID = 0;    // the floor's id in the floor table
    int floorID = 0;  // position 1 … 10 in the factory
    int level = 0;
    bool canRankUp = false;
    int stepLevel = 0;       // the level of its next speed step; 0 when none is left
    double stepCost = 0.0;   // the price of the levels up to it
    double speedGain = 0.0;  // how much faster its cycle runs there: 0.2 for 20 %
};

struct GoalState {
    std::vector<GoalFloor> floors;  // the open floors, in floor order
    double gold = 0.0;
    bool canMerge = false;  // a floor is still locked
    double mergeCost = 0.0;
    int mergeFloorID = 0;  // the floor a merge opens
};

struct Goal {
    GoalKind kind = GoalKind::None;
    int rowID = 0;  // of the floor to scroll to; 0 for a merge
    int floorID = 0;
    int level = 0;
    double amount = 0.0;     // the cash missing, for the Short kinds
    double speedGain = 0.0;  // for the speed steps
};

Goal ChooseGoal(const GoalState& state);

// The state of the current factory, from the floors and the cash.
GoalState CurrentGoalState();

}  // namespace game
