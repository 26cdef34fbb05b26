/*
 * Picks a single next goal for the current factory. CurrentGoalState copies gold, merge cost and
 * the figures of the open floors out of the live economy into a plain state, and ChooseGoal
 * decides from that copy alone, without reading or changing the managers.
 */
#include "game/economy/NextGoal.h"

#include <algorithm>

#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/refdata/records/RefProduct.h"

namespace game {
namespace {

const GoalFloor* CheapestStep(const GoalState& state) {
    const GoalFloor* cheapest = nullptr;
    for (const GoalFloor& floor : state.floors) {
        if (floor.stepLevel == 0) continue;
        // Strictly less, so of equal prices the earlier floor stays. The result points into
        // state.floors and is valid only as long as that list.
        if (!cheapest || floor.stepCost < cheapest->stepCost) cheapest = &floor;
    }
    return cheapest;
}

Goal StepGoal(const GoalFloor& floor, GoalKind kind, double missing) {
    return Goal{kind, floor.rowID, floor.floorID, floor.stepLevel, missing, floor.speedGain};
}

// The level after `level` where the stars (and the speed) step up: 5, 10, 15, then the top.
int NextStepLevel(int level) {
    if (level >= FactoryInfo::MAX_FLOOR_LEVEL) return 0;
    // Level 7 leads to 10, level 15 straight to 25; 0 above means no step is left.
    if (level < FloorInfo::LAST_STEP_Level)
        return (level / FloorInfo::STEP_MUL + 1) * FloorInfo::STEP_MUL;
    return FactoryInfo::MAX_FLOOR_LEVEL;
}

float SpeedAt(int level) {
    const RefProduct* product = RefProduct::GetRef(level);
    return product ? product->Speed : FloorInfo::BASE_SPEED;
}

}  // namespace

// Order of preference: a rank-up, an affordable merge, an affordable step, then whichever of the
// two lacks less gold. With 100 gold, a merge at 150 and a step at 160, the merge wins by 50 to
// 60; a tie also goes to the merge.
Goal ChooseGoal(const GoalState& state) {
    for (const GoalFloor& floor : state.floors)
        if (floor.canRankUp)
            return Goal{GoalKind::RankUp, floor.rowID, floor.floorID, floor.level, 0.0, 0.0};
    if (state.canMerge && state.gold >= state.mergeCost)
        return Goal{GoalKind::Merge, 0, state.mergeFloorID, 0, 0.0, 0.0};
    const GoalFloor* step = CheapestStep(state);
    if (step && state.gold >= step->stepCost) return StepGoal(*step, GoalKind::SpeedStep, 0.0);
    const double mergeMissing = state.mergeCost - state.gold;
    if (state.canMerge && (!step || mergeMissing <= step->stepCost - state.gold))
        return Goal{GoalKind::MergeShort, 0, state.mergeFloorID, 0, mergeMissing, 0.0};
    if (step) return StepGoal(*step, GoalKind::SpeedStepShort, step->stepCost - state.gold);
    return {};
}

GoalState CurrentGoalState() {
    GoalState state;
    state.gold = CurrencyMgr::Instance().Gold();
    FactoryMgr& factories = FactoryMgr::Instance();
    const FactoryInfo* factory = factories.GetFacotryInfoFromID(factories.CurFactoryID());
    if (!factory) return state;
    for (const auto& [id, floor] : factory->FloorDic()) {
        if (floor->State != FloorState::Unlock) {
            // Only the first floor that is not open becomes the merge target, one in countdown
            // included.
            if (!state.canMerge) {
                state.canMerge = true;
                state.mergeFloorID = floor->GetFloorID();
            }
            continue;
        }
        GoalFloor goal;
        goal.rowID = floor->RefFloor.FloorID;
        goal.floorID = floor->GetFloorID();
        goal.level = floor->Level();
        goal.canRankUp = floor->IsMax() && !floor->IsPrestigeMax();
        goal.stepLevel = NextStepLevel(goal.level);
        // Each call prices the level after its argument, so going from 7 to 10 adds the prices at
        // 7, 8 and 9.
        for (int level = goal.level; level < goal.stepLevel; ++level)
            goal.stepCost += floor->GetUpgradeCostAt(level);
        if (goal.stepLevel > 0)
            goal.speedGain = SpeedAt(goal.stepLevel) / SpeedAt(goal.level) - 1.0;
        state.floors.push_back(goal);
    }
    state.mergeCost = factories.GetMergeCost();
    return state;
}

}  // namespace game
