#pragma once
// The lump sum for the time away, offered on return: paid once by Collect (or by closing the
// window), twice after a rewarded advert, three times for diamonds. Whichever button closes it
// pays. The window says how much of the time away counted, and why.
#include <cstdint>

#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Subscriptions.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Button;
class ParticleBurst;
class Text;
class UiImage;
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
    engine::Ref<engine::Text> txtCap;   // how long away counts at most, and what raises it
    engine::Ref<engine::Button> btnCollect;
    engine::Ref<engine::Button> btnAD;
    engine::Ref<engine::Button> btnDiamond;
    engine::Ref<engine::Text> txtCost;
    const int diamondCost = 50;
    double reward = 0.0;
    engine::Ref<engine::ParticleBurst> diamondFX;
    // The ×3 button's face while the diamonds fall short: it still says why when pressed.
    static constexpr engine::Color kShortOfDiamondsColor{0x76, 0x76, 0x76, 255};

private:
    // Pays reward × mul once per opening and lets the coins fly.
    void Collect(int mul);
    void OnCloseClick();
    void OnADClick();
    void SuccessAD();
    void OnDiamondClick();
    void Close();
    void OnDiamondChange(const Payload&);
    // The ×3 button looks disabled while the diamonds are too few.
    void ShowDiamondCost();

    bool paid_ = true;
    engine::Color diamondFace_;  // the ×3 button's own colour, from the template
    Subscriptions subs_;
    engine::ButtonConnection closeListener_;
    engine::ButtonConnection collectListener_;
    engine::ButtonConnection adListener_;
    engine::ButtonConnection diamondListener_;
};

}  // namespace game
