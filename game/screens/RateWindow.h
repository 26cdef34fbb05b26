#pragma once
// The one-time question whether the player wants to rate the game: yes hands over to the
// platform's rating dialog, no just closes.
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseWindowWrapper.h"

namespace game {

class RateWindow final : public BaseWindowWrapper<RateWindow> {
public:
    RateWindow() = default;
    // A copy finds its own buttons.
    RateWindow(const RateWindow& other) : BaseWindowWrapper<RateWindow>(other) {}

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    void OnYesClick();
    void OnNoClick();

private:
    engine::Ref<engine::Button> btnYes_;
    engine::Ref<engine::Button> btnNo_;
    engine::ButtonConnection yesListener_;
    engine::ButtonConnection noListener_;
};

}  // namespace game
