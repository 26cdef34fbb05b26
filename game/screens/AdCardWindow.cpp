/*
 * Opens and closes a countdown card in step with the events of an AdsHandler. The start event sets
 * the time left and opens the window, and each later update lowers that time and refreshes the
 * label. Reaching zero does not close the card; only Hide, called on a close or failure event,
 * does.
 */
#include "game/screens/AdCardWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

void AdCardWindow::FollowAdverts(AdsHandler& ads) {
    // The handlers reach the card by name, so following lasts as long as the program; a
    // second call replaces the first.
    static std::vector<AdSubscription> following;
    following.clear();
    following.push_back(ads.OnAdShowStartedEvent.Subscribe(
        [](AdFormat format, float seconds) { Show(format, seconds); }));
    following.push_back(ads.OnRVCloseEvent.Subscribe([] { Hide(); }));
    following.push_back(ads.OnRVFailedToShowEvent.Subscribe([] { Hide(); }));
    following.push_back(ads.OnInterCloseEvent.Subscribe([] { Hide(); }));
}

void AdCardWindow::Show(AdFormat format, float seconds) {
    AdCardWindow* card = Instance();
    if (!card) return;
    card->remaining_ = std::max(seconds, 0.0f);
    // A countdown is at least 0, so -1 never matches and the label is written even if the last
    // advert stopped at the same second.
    card->shownSeconds_ = -1;
    Util::SetTextFormat(card->txtTitle.get(),
                        format == AdFormat::Rewarded ? "广告：看完领取奖励" : "广告");
    card->ShowCountdown();
    WindowMgr::Instance().OpenWindow<AdCardWindow>();
}

void AdCardWindow::Hide() {
    WindowMgr::Instance().CloseWindow<AdCardWindow>();
}

void AdCardWindow::InitCtrl() {
    txtTitle = Util::GetChildControl<engine::Text>(gameObject(), "Root/Card/txtTitle");
    txtCountdown = Util::GetChildControl<engine::Text>(gameObject(), "Root/Card/txtCountdown");
}

void AdCardWindow::Update() {
    if (!hasOpen) return;
    // Unscaled time keeps the countdown running when the game's time scale is 0.
    remaining_ = std::max(0.0f, remaining_ - engine::Time::unscaledDeltaTime());
    ShowCountdown();
}

void AdCardWindow::ShowCountdown() {
    // Rounding up shows 4.2 seconds as 5 and keeps 0 for when the time has run out.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    Util::SetTextFormat(txtCountdown.get(), "{0} 秒后结束", seconds);
}

}  // namespace game
