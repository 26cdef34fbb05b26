#pragma once
// The player's buying decisions, made through the same managers the windows call.
#include <string>
#include <vector>

namespace game {
class FactoryInfo;
}

namespace game::sim {

struct Purchase {
    std::string what;  // "upgrade 3 to 12", "merge 1_3 floor 4", "animal 4"
    double cost = 0.0;
};

// Buys whatever pays for itself soonest (waiting time plus cost over the income it adds); a
// merge that needs an animal first counts the animal's price too.
class Bot {
public:
    // Everything bought now, in order; stops when the best buy is not yet affordable.
    std::vector<Purchase> BuyWhatPaysBack();
    // Whether anything at all is left to buy in the current factory.
    bool AnythingLeft() const;

private:
    struct Offer {
        enum class Kind { Upgrade, Merge } kind;
        int floorId = 0;
        std::string mergeKey;  // for merges: the pair to merge
        int animalFirst = 0;   // for merges: an animal to buy before, 0 when none
        double cost = 0.0;
        double addedIncome = 0.0;
    };
    static std::vector<Offer> Offers(const FactoryInfo& factory);
    static bool Take(FactoryInfo& factory, const Offer& offer, Purchase& bought);
};

}  // namespace game::sim
