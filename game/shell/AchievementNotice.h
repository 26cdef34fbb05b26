#pragma once
// Tells the player of an achievement earned: a toast and its own sound, never over a window
// the player is using; it waits until only the main screen is open, and a window opened while
// it shows sends it away to wait again. Several earned while waiting make one toast with their
// number.
#include <deque>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"

namespace game {

class AchievementNotice final : public engine::Component {
public:
    static constexpr float kPollSeconds = 0.25f;  // how often a waiting toast looks again
    static constexpr float kToastSeconds = 2.0f;  // a toast's time before the next may show

    // The achievements waiting for their toast, oldest first.
    const std::deque<int>& waiting() const { return waiting_; }

protected:
    void Start() override;

private:
    void OnEarned(const Payload& payload);
    engine::Routine ShowWhenFree();
    // The main screen is all the player has open: play has begun, no dialog and no toast.
    static bool ScreenIsFree();

    std::deque<int> waiting_;
    bool showing_ = false;
    Subscriptions subs_;
};

}  // namespace game
