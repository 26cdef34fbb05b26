#include "game/economy/UpgradeStep.h"

#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FloorInfo.h"

namespace game {

BuyStep StoredBuyStep() {
    switch (LocalSave::GetInt(kBuyStepKey, 1)) {
        case 10:
            return BuyStep::Ten;
        case 0:
            return BuyStep::Max;
        default:
            return BuyStep::One;
    }
}

void StoreBuyStep(BuyStep step) {
    LocalSave::SetInt(kBuyStepKey, static_cast<int>(step));
}

BuyStep NextBuyStep(BuyStep step) {
    switch (step) {
        case BuyStep::One:
            return BuyStep::Ten;
        case BuyStep::Ten:
            return BuyStep::Max;
        case BuyStep::Max:
            break;
    }
    return BuyStep::One;
}

UpgradePlan PlanUpgrade(const FloorInfo& floor, BuyStep step, double gold) {
    UpgradePlan plan;
    const int top = FactoryInfo::MAX_FLOOR_LEVEL;
    const int wanted = step == BuyStep::Max ? top : static_cast<int>(step);
    // Level by level, as the taps would check it: each must be covered by what is left.
    double left = gold;
    bool covered = true;
    for (int level = floor.Level(); level < top && plan.levels < wanted; ++level) {
        const double cost = floor.GetUpgradeCostAt(level);
        const bool coversThis = left >= cost;
        // Max stops at the first level the cash misses, showing that one only while it has
        // none to buy.
        if (step == BuyStep::Max && !coversThis && plan.levels > 0) break;
        covered = covered && coversThis;
        left -= cost;
        plan.price += cost;
        ++plan.levels;
        if (!coversThis && step == BuyStep::Max) break;
    }
    plan.affordable = plan.levels > 0 && covered;
    return plan;
}

int BuyUpgrade(FloorInfo& floor, BuyStep step) {
    const UpgradePlan plan = PlanUpgrade(floor, step, CurrencyMgr::Instance().Gold());
    if (!plan.affordable) return 0;
    int bought = 0;
    while (bought < plan.levels && floor.TryUpgrade()) ++bought;
    return bought;
}

}  // namespace game
