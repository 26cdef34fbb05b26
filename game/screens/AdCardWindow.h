#pragma once
// What the desktop shows while an advert of the local back end plays: a card over the whole
// screen with a countdown, taking every click and key, until the advert ends. It closes on
// the back end's own end of the advert, so the reward (paid a moment after that end) always
// comes after the card is gone.
#include "engine/scene/Ref.h"
#include "game/ads/AdsHandler.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Text;
}

namespace game {

class AdCardWindow final : public BaseWindowWrapper<AdCardWindow> {
public:
    AdCardWindow() = default;
    // A copy finds its own labels.
    AdCardWindow(const AdCardWindow& other) : BaseWindowWrapper<AdCardWindow>(other) {}

    // Shows the card whenever the back end starts an advert, and hides it when it ends.
    static void FollowAdverts(AdsHandler& ads);
    // Opens the card for an advert of that format and length.
    static void Show(AdFormat format, float seconds);
    static void Hide();

    void InitCtrl() override;
    float remaining() const { return remaining_; }

    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtCountdown;

protected:
    void Update() override;

private:
    void ShowCountdown();

    float remaining_ = 0.0f;
    int shownSeconds_ = -1;
};

}  // namespace game
