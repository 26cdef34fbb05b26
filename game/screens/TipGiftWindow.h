#pragma once
// The cash gift: a sum to collect, ten times more for a rewarded advert. The advert button
// works at once; the plain collect button shows after two seconds, but not while the advert
// plays: a watched advert pays its ten times, whatever the window did meanwhile.
#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/features/TipInfo.h"
#include "game/ui/TipInfoWindow.h"

namespace engine {
class ParticleBurst;
}

namespace game {

class TipGiftInfo;

class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
public:
    static constexpr float kOKDelaySeconds = 2.0f;

    TipGiftWindow() = default;
    // A copy is a fresh window: it finds its own controls.
    TipGiftWindow(const TipGiftWindow& other) : TipInfoWindow<TipGiftWindow>(other) {}

    // Draws the gift's reward and opens the window; a tip that is no gift opens nothing.
    void OpenWindow(TipInfo* tip);

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override;
    void OnCloseClick() override;
    void OnOKClick() override;
    void Refresh() override;

    TipGiftInfo* tipGiftInfo = nullptr;
    engine::Ref<engine::UiImage> imgRewardIcon;
    engine::Ref<engine::UiImage> imgCountIcon;
    engine::Ref<engine::Text> txtDesc;
    engine::Ref<engine::Text> txtRewardCount;
    int factoryID = 0;
    double reward = 0.0;
    float adMul = 10.0f;
    engine::Ref<engine::Button> btnAD;
    engine::Ref<engine::UiImage> imgAD;
    engine::Ref<engine::Text> txtAdMul;
    engine::Ref<engine::Text> txtADReward;
    engine::RoutineHandle coDelay;
    engine::Ref<engine::ParticleBurst> diamondFX;

private:
    engine::Routine ShowOKDelay();
    void OnADClick();
    void CollectReward(float mul);
    // The advert started at `opening` was watched: `amount` of `gift` is paid.
    void PayAdvert(const TipGiftInfo& gift, double amount, std::uint64_t opening);
    void AdvertFailed(std::uint64_t opening);

    engine::ButtonConnection adListener_;
    // Counts the openings, so a late advert knows whether its gift is still shown.
    std::uint64_t opening_ = 0;
};

}  // namespace game
