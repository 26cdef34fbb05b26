#pragma once
// The bonus a tapped flyer carried: what it is, and the one button that grants it after a
// rewarded advert. Closing forfeits it, unless its advert has started: a watched advert pays.
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/features/FlyRewardOffer.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class FlyRewardWindow final : public BaseWindowWrapper<FlyRewardWindow> {
public:
    FlyRewardWindow() = default;
    // A copy finds its own controls.
    FlyRewardWindow(const FlyRewardWindow& other) : BaseWindowWrapper<FlyRewardWindow>(other) {}

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    // The animal of a FreeAnimal bonus (nullptr for the others); set before OpenWindow.
    void SetFusion(FusionInfo* fusion);
    // Shows the bonus and opens the window.
    void OpenWindow(FlyRewardType type, double reward);

    void OnCloseClick();
    void OnAdClick();
    // The advert was watched: grants the bonus it was started for and, while the window still
    // shows that bonus, closes.
    void SuccessAD(const FlyRewardOffer& offer, std::uint64_t opening);

    const FlyRewardOffer& offer() const { return offer_; }

private:
    void Refresh();

    FlyRewardOffer offer_;
    // Counts the openings, so a late advert knows whether its bonus is still shown.
    std::uint64_t opening_ = 0;
    engine::Ref<engine::Button> btnClose_;
    engine::Ref<engine::Text> txtTitle_;
    engine::Ref<engine::UiImage> imgIcon_;
    engine::Ref<engine::Text> txtDesc_;
    engine::Ref<engine::Text> txtCount_;
    engine::Ref<engine::Button> btnCollect_;
    engine::Ref<engine::Button> btnGet_;
    engine::Ref<engine::Button> btnDoubleIncome_;
    engine::Ref<engine::GameObject> imgFusion_;
    engine::Ref<engine::UiImage> imgFusionIcon_;
    engine::ButtonConnection closeListener_;
    engine::ButtonConnection collectListener_;
    engine::ButtonConnection getListener_;
    engine::ButtonConnection doubleListener_;
};

}  // namespace game
