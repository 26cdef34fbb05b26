#pragma once
// The player's moves beside buying with cash: collecting missions and achievements, spending
// diamonds on CEOs and then on the shop, taking the gifts, and with adverts allowed every advert
// bonus and the prestige of floors at level 25 (the game prestiges only after a rewarded advert).
// Windows are opened and their buttons pressed as a player would, one step a look.
#include <string>
#include <vector>

#include "game/sim/Bot.h"

namespace game {
class FloorInfo;
}

namespace game::sim {

class Bonuses {
public:
    explicit Bonuses(bool adverts) : adverts_(adverts) {}

    // One look at the game `seconds` after the start; what it took, in order. `nothingLeft`:
    // the bot has no cash purchase left, so a prestige costs nothing worth having.
    std::vector<Purchase> Look(double seconds, bool nothingLeft);

private:
    bool CollectMissions(std::vector<Purchase>& taken);
    void CollectAchievements(std::vector<Purchase>& taken);
    bool SpendDiamonds(std::vector<Purchase>& taken);
    bool BuyShopItem(std::vector<Purchase>& taken);
    // One step with an open window: its best button, or closing it.
    bool PressOpenWindow(std::vector<Purchase>& taken);
    bool OpenGift();
    bool Advert(double seconds, bool nothingLeft);
    FloorInfo* FloorToPrestige(bool nothingLeft) const;

    bool adverts_;
    double nextSpin_ = 0.0;
    double advertEnds_ = 0.0;
    bool spun_ = false;  // the wheel window was opened for one spin, which has begun
};

}  // namespace game::sim
