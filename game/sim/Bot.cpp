/*
 * Buys for the current factory by listing what can be bought, scoring each offer by how soon it
 * pays for itself and taking the best one until that one is out of reach. Offers turns the
 * factory's floors and animals into offers with a cost and an added income, BuyWhatPaysBack picks
 * among them, and Take carries out the pick through the floor and factory objects. Each purchase
 * changes prices and incomes, so the list is built anew for every pass. The helpers above the
 * class methods only read game state; Take is where it changes.
 */
#include "game/sim/Bot.h"

#include <cmath>
#include <limits>
#include <optional>

#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/modifiers/CEOMgr.h"
#include "game/refdata/records/RefProduct.h"

namespace game::sim {
namespace {

// A level without a product record falls back to the base speed, so the estimate still works
// there.
float SpeedAt(int level) {
    const RefProduct* product = RefProduct::GetRef(level);
    return product ? product->Speed : FloorInfo::BASE_SPEED;
}

double LevelGain(int level) {
    return (level - 1) * FloorInfo::BASE_LEVEL_GAIN + FloorInfo::BASE_GAIN;
}

// Income per second of a floor one level up; the floor's own gain carries its multipliers.
double IncomeAfterUpgrade(const FloorInfo& floor) {
    // Dividing out the present level's gain and multiplying in the next one's keeps whatever
    // multipliers Gain() holds. If the level gain went from 10 to 12, a floor gaining 50 would be
    // reckoned at 60.
    const int next = floor.Level() + 1;
    const double gain = floor.Gain() * LevelGain(next) / LevelGain(floor.Level());
    return gain * SpeedAt(next) / 2.0;
}

double IncomeOfNewFloor(const FloorInfo& floor) {
    const double profit = CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits) + 1.0f;
    // The base gain grows tenfold per floor, so floor 3 starts from 100 times BASE_GAIN. The
    // locked floor's own Gain() is not used; the multipliers are put together here instead.
    const double gain = std::pow(10.0, floor.RefFloor.FloorID - 1) * FloorInfo::BASE_GAIN * profit *
                        2.0 * floor.GetPrestigeProfit(0);
    return gain * SpeedAt(1) / 2.0;
}

// The first pair of unlocked animals never merged in this factory.
std::optional<std::string> FreePair(const FactoryInfo& factory) {
    std::vector<int> unlocked;
    for (const auto& [animalId, fusion] : factory.fusionDic)
        if (fusion->IsUnlock()) unlocked.push_back(animalId);
    // The second index starts past the first, so no animal is paired with itself and no pair is
    // tried in both orders. Unlocked 1, 2 and 3 give 1_2, 1_3 and 2_3.
    for (std::size_t a = 0; a < unlocked.size(); ++a)
        for (std::size_t b = a + 1; b < unlocked.size(); ++b) {
            std::string key = std::to_string(unlocked[a]) + "_" + std::to_string(unlocked[b]);
            if (!factory.AnimalHasMergeCheck(key)) return key;
        }
    return std::nullopt;
}

const FusionInfo* NextAnimal(const FactoryInfo& factory) {
    for (const auto& [animalId, fusion] : factory.fusionDic)
        if (!fusion->IsUnlock()) return fusion.get();
    return nullptr;
}

// The result points into the factory, or is null once no floor is locked.
const FloorInfo* NextLockedFloor(const FactoryInfo& factory) {
    for (const auto& [floorId, floor] : factory.FloorDic())
        if (floor->State == FloorState::Lock) return floor.get();
    return nullptr;
}

}  // namespace

std::vector<Bot::Offer> Bot::Offers(const FactoryInfo& factory) {
    std::vector<Offer> offers;
    for (const auto& [floorId, floor] : factory.FloorDic()) {
        if (floor->State != FloorState::Unlock || floor->IsMax()) continue;
        offers.push_back({Offer::Kind::Upgrade,
                          floorId,
                          {},
                          0,
                          floor->GetUpgradeCost(),
                          IncomeAfterUpgrade(*floor) - floor->GetPerSecondIncome()});
    }
    // At most one merge is offered, for the first locked floor, since a merge is what opens it.
    if (const FloorInfo* locked = NextLockedFloor(factory)) {
        Offer merge{Offer::Kind::Merge, locked->RefFloor.FloorID, {}, 0,
                    factory.cost,       IncomeOfNewFloor(*locked)};
        // A pair of animals already owned goes first; a new animal is priced in only when those
        // pairs are used up. With neither, no merge is offered.
        if (std::optional<std::string> pair = FreePair(factory)) {
            merge.mergeKey = *pair;
            offers.push_back(merge);
        } else if (const FusionInfo* animal = NextAnimal(factory)) {
            // The new animal pairs with the first one.
            merge.animalFirst = animal->refAnimal.AnimalID;
            merge.mergeKey = std::to_string(factory.fusionDic.begin()->first) + "_" +
                             std::to_string(merge.animalFirst);
            merge.cost += animal->Cost;
            offers.push_back(merge);
        }
    }
    return offers;
}

bool Bot::Take(FactoryInfo& factory, const Offer& offer, Purchase& bought) {
    bought.cost = offer.cost;
    if (offer.kind == Offer::Kind::Upgrade) {
        FloorInfo* floor = factory.GetFloorInfoFromID(offer.floorId);
        if (!floor || !floor->TryUpgrade()) return false;
        // Read after TryUpgrade, so the text names the level reached.
        bought.what =
            "upgrade " + std::to_string(offer.floorId) + " to " + std::to_string(floor->Level());
        return true;
    }
    // The new animal is half of the pair, so it is unlocked before the merge is checked.
    if (offer.animalFirst != 0) {
        FusionInfo* animal = factory.GetFactoryInfo(offer.animalFirst);
        if (!animal || !animal->CanUnlock()) return false;
        animal->OnUnlock(false);
    }
    if (!FactoryMgr::Instance().MergeCheck(offer.mergeKey)) return false;
    FactoryMgr::Instance().FloorUnlock(offer.mergeKey, false);
    bought.what = (offer.animalFirst != 0 ? "animal " + std::to_string(offer.animalFirst) + " + "
                                          : std::string()) +
                  "merge " + offer.mergeKey + " floor " + std::to_string(offer.floorId);
    return true;
}

std::vector<Purchase> Bot::BuyWhatPaysBack() {
    std::vector<Purchase> bought;
    FactoryInfo* factory =
        FactoryMgr::Instance().GetFacotryInfoFromID(FactoryMgr::Instance().CurFactoryID());
    if (!factory) return bought;
    // Bounded: every pass buys one thing or stops, and there are at most 10 x 25 levels.
    for (int pass = 0; pass < 1000; ++pass) {
        const double cash = CurrencyMgr::Instance().Gold();
        const double income = factory->FloorsPerSecondIncome;
        const Offer* best = nullptr;
        double bestPayback = std::numeric_limits<double>::infinity();
        std::vector<Offer> offers = Offers(*factory);
        for (const Offer& offer : offers) {
            // Without added income there is no payback time, and the division below would fail or
            // turn negative.
            if (offer.addedIncome <= 0.0) continue;
            // With cash 100 and income 10, an offer costing 300 that adds 20 scores 20 + 15 = 35
            // seconds. One costing 90 that adds 2 scores 45, so the bot saves for the first
            // although it could pay for the second now. Without income an unaffordable offer
            // scores infinity and is never picked.
            const double wait = cash >= offer.cost ? 0.0
                                : income > 0.0     ? (offer.cost - cash) / income
                                                   : std::numeric_limits<double>::infinity();
            const double payback = wait + offer.cost / offer.addedIncome;
            if (payback < bestPayback) {
                bestPayback = payback;
                best = &offer;
            }
        }
        if (!best || cash < best->cost) break;
        Purchase purchase;
        // A refused purchase ends the loop, as the next pass could pick the same offer again.
        if (!Take(*factory, *best, purchase)) break;
        bought.push_back(std::move(purchase));
    }
    return bought;
}

// Counts offers the bot cannot afford yet; false also when there is no current factory.
bool Bot::AnythingLeft() const {
    const FactoryInfo* factory =
        FactoryMgr::Instance().GetFacotryInfoFromID(FactoryMgr::Instance().CurFactoryID());
    return factory && !Offers(*factory).empty();
}

}  // namespace game::sim
