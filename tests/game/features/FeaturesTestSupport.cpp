/*
 * Builds the starting state for the side-feature tests: the economy reset runs first, then the
 * clock is pinned and five more shipped tables are loaded.
 */
#include "FeaturesTestSupport.h"

#include "engine/core/Clock.h"
#include "game/refdata/records/RefBoost.h"
#include "game/refdata/records/RefShop.h"
#include "game/refdata/records/RefSpin.h"
#include "game/refdata/records/RefTipGift.h"
#include "game/refdata/records/RefTipGuide.h"
#include "tests/game/economy/EconomyTestSupport.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

namespace features_test {

void FreshGame() {
    economy_test::FreshGame();
    // Tests that measure boost time subtract this same constant from the timer's end.
    engine::Clock::SetUnixSeconds(modifiers_test::kStartClock);
    modifiers_test::LoadShippedTable<game::RefBoost>();
    modifiers_test::LoadShippedTable<game::RefShop>();
    modifiers_test::LoadShippedTable<game::RefSpin>();
    modifiers_test::LoadShippedTable<game::RefTipGift>();
    modifiers_test::LoadShippedTable<game::RefTipGuide>();
}

}  // namespace features_test
