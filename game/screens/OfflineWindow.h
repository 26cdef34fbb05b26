#pragma once
// The lump sum for the time away, offered on return: paid once for closing the window, twice
// after a rewarded advert, three times for diamonds. Whichever button closes it pays.
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Button;
class ParticleBurst;
class Text;
}  // namespace engine

namespace game {

class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
public:
    // The sum for `offlineTime` seconds of the total income per second; the window opens only
    // for a sum above 0.
    void OpenWindow(std::int64_t offlineTime);

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Text> txtAway;  // "away 3 h 12 min · counted 11 min"
    engine::Ref<engine::Button> btnAD;
    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::Text> txtCost;
    const int diamondCost = 50;
    double reward = 0.0;
    engine::Ref<engine::ParticleBurst> diamondFX;

private:
    // Pays reward × mul once per opening and lets the coins fly.
    void Collect(int mul);
    void OnCloseClick();
    void OnADClick();
    void SuccessAD();
    void OnDiamondClick();
    void Close();

    bool paid_ = true;
    engine::ButtonConnection closeListener_;
    engine::ButtonConnection adListener_;
    engine::ButtonConnection diamondListener_;
};

}  // namespace game
