#pragma once
// How many levels one press of a floor's upgrade button buys: one, ten, or as many as the cash
// covers. One choice for every row, kept in the store. A press buys its levels as that many
// single taps would, one after the other, at the same prices and with the same messages.
#include <string_view>

namespace game {

class FloorInfo;

enum class BuyStep { One = 1, Ten = 10, Max = 0 };

struct UpgradePlan {
    int levels = 0;      // levels the press buys (or would buy); 0 at the top level
    double price = 0.0;  // their total price
    bool affordable = false;
};

inline constexpr std::string_view kBuyStepKey = "UPGRADE_BUY_STEP";

// The step kept in the store; One when none (or a damaged one) is kept.
BuyStep StoredBuyStep();
void StoreBuyStep(BuyStep step);
// One -> Ten -> Max -> One.
BuyStep NextBuyStep(BuyStep step);

// What a press at `step` buys with `gold`: ×1 and ×10 show their levels (fewer near the top)
// and are affordable only whole; Max shows what the cash covers, and the next level while it
// covers none.
UpgradePlan PlanUpgrade(const FloorInfo& floor, BuyStep step, double gold);
// Buys the press's levels by single taps; returns the levels bought (0 when not affordable).
int BuyUpgrade(FloorInfo& floor, BuyStep step);

}  // namespace game
