#pragma once
// The bonus a flyer carries across the main screen: five minutes of income, double income,
// or one of the rare animals for free. The flyer draws it when it appears and hands it to the
// fly reward window, which grants it after a rewarded advert.
#include <string>
#include <string_view>

#include "engine/scene/Vec3.h"
#include "game/features/FlyRewardType.h"

namespace game {

class FusionInfo;

class FlyRewardOffer {
public:
    static constexpr std::string_view AD_PLACEMENT = "fly";
    // Seconds of total income that the cash bonus pays.
    static constexpr double COIN_SECONDS = 300.0;

    // Draws a new bonus among those that make sense now: no double income while it runs, no
    // free animal once the rare ones are all unlocked. While nothing earns, nothing is drawn,
    // the earlier bonus stays, and the answer is false.
    bool Choose();

    // The child of the flyer's "Button/fly" that pictures the bonus: "Bonus_1" double
    // income, "Bonus_2" cash, "Bonus_3" an animal.
    std::string ModelName() const;
    // The offered animal's picture in the "UI" atlas, "animal/animal<id>"; empty when the
    // bonus is not an animal.
    std::string AnimalSprite() const;
    // The bonus is this animal (its unlocking elsewhere takes the flyer away).
    bool Offers(const FusionInfo* fusion) const;

    // The advert was watched: pays the cash (coins flying from `collectButton`), starts
    // double income, or unlocks the animal for free.
    void Grant(engine::Vec3 collectButton) const;

    FlyRewardType curRewardType = FlyRewardType::Coin;
    double reward = 0.0;
    // The animal of a FreeAnimal bonus, else nullptr.
    FusionInfo* fusionInfo = nullptr;
};

}  // namespace game
