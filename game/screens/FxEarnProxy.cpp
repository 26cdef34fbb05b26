/*
 * Runs one pooled "+gain" number from SetData to ClearData. Two clocks of equal length run side by
 * side: the Delay routine ends the showing, while shownFor_ drives the rise and fade in Update.
 * Following the row moves this object and the rise moves its text child, so neither disturbs the
 * other. SetData needs a non-null anchor and the object already placed, since it takes the offset
 * from both positions.
 */
#include "game/screens/FxEarnProxy.h"

#include <cmath>

#include "engine/anim/Motion.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/screens/FloorView.h"
#include "game/ui/ObjectPool.h"

namespace game {
void FxEarnProxy::Awake() {
    engine::GameObject& self = gameObject();
    for (const auto& child : self.children()) {
        if ((txtEarn = child->GetComponent<engine::Text>())) break;
    }
    group_ = self.GetComponent<engine::CanvasGroup>();
    if (!group_) group_ = &self.AddComponent<engine::CanvasGroup>();
    group_->SetBlocksRaycasts(false);
}

float FxEarnProxy::PaidMultiplier() {
    return BoostMgr::Instance().GetTotalMul() * (FactoryMgr::Instance().DoubleIncome ? 2.0f : 1.0f);
}

void FxEarnProxy::SetData(double gain, game::FloorView* floorView, engine::Transform* anchor) {
    FloorView = floorView;
    State = ItemState::InUse;
    coinCount = anchor;
    offset = transform().position() - anchor->position();
    // An empty record never equals a new one, whose followed is true, so the first Follow always
    // sets the position.
    followedAt_ = {};
    shownFor_ = 0.0f;
    // With the time back at zero, this resets height and alpha before the object is shown; a
    // recycled copy may still hold its faded end state.
    Animate();
    gain_ = gain;
    multiplier_ = PaidMultiplier();
    ShowGain();
    gameObject().SetActive(true);
    StartRoutine(ENGINE_ROUTINE(Delay()));
}

// Neither shownFor_ nor Delay restarts, so a payout 1.5 seconds in is shown for the remaining half
// second.
void FxEarnProxy::AddGain(double gain) {
    gain_ += gain;
    ShowGain();
}

void FxEarnProxy::ShowGain() {
    const ToolMgr& tools = ToolMgr::Instance();
    std::string text =
        "+" + (gain_ > 1000.0 ? tools.ACNum(gain_, true, 3) : tools.ACNumToRound(gain_, 3));
    if (multiplier_ > 1.0f) text += "\nx" + engine::FormatGeneral(multiplier_, 7);
    if (txtEarn) txtEarn->SetText(std::move(text));
}

engine::Routine FxEarnProxy::Delay() {
    co_await engine::WaitSeconds{kShowTime};
    ClearData();
}

void FxEarnProxy::ClearData() {
    State = ItemState::None;
    // Matters when the number is cleared early: a leftover timer would cut the copy's next use
    // short.
    StopRoutine("Delay");
    ObjectPool::Instance().Recycle(gameObject(), false);
    if (FloorView) FloorView->HideEarn(this);
    FloorView = nullptr;
}

void FxEarnProxy::Update() {
    if (State != ItemState::InUse) return;
    if (coinCount) Follow();
    shownFor_ += engine::Time::deltaTime();
    Animate();
}

// Moves with the row; while neither the anchor nor anything above it or above this number
// moved, the sum would come out the same.
void FxEarnProxy::Follow() {
    const engine::Transform* parent =
        gameObject().parent() ? &gameObject().parent()->transform() : nullptr;
    const FollowedAt now{coinCount->ChainChangedAt(), parent ? parent->ChainChangedAt() : 0,
                         transform().localPosition(), true};
    if (now == followedAt_) return;
    transform().SetPosition(coinCount->position() + offset);
    // Reads the position again after the move; the one from before would look like a change on the
    // next frame.
    followedAt_ = {now.anchor, now.parent, transform().localPosition(), true};
}

void FxEarnProxy::Animate() {
    // After 1 second t is 0.5 and the rise 0.75 of 90, or 67.5 units; after 1.8 seconds t is 0.9
    // and the alpha 0.1 / 0.25 = 0.4.
    const float t = std::min(shownFor_ / kShowTime, 1.0f);
    if (txtEarn) {
        // Fast at first, then slowing; under reduced motion it stays where it appeared.
        const float rise = engine::Motion::Reduced() ? 0.0f : 1.0f - (1.0f - t) * (1.0f - t);
        txtEarn->transform().SetLocalPosition({0, kRise * rise, 0});
    }
    // Fully shown for the first three quarters, then fading out.
    if (group_) group_->SetAlpha(t < 0.75f ? 1.0f : (1.0f - t) / 0.25f);
}

}  // namespace game
