/*
 * Binds one achievement record to the controls of a list row. The constructor looks the controls
 * up by path, Refresh redraws them from the achievement manager's progress and state, and a click
 * on the button asks that manager to pay out. The view keeps no progress of its own, so the row
 * shows new values only after another Refresh.
 */
#include "game/screens/AchievementView.h"

#include <algorithm>
#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/ToolMgr.h"
#include "game/features/AchievementMgr.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/Util.h"

namespace game {

AchievementView::AchievementView(engine::GameObject& row, const RefAchievement& achievement)
    : row_(row),
      achievement_(achievement),
      txtName_(Util::GetChildControl<engine::Text>(row, "BG/txtName")),
      txtDesc_(Util::GetChildControl<engine::Text>(row, "BG/txtDesc")),
      imgFill_(Util::GetChildControl<engine::UiImage>(row, "BG/fillBg/fill")),
      txtProgress_(Util::GetChildControl<engine::Text>(row, "BG/fillBg/txtProgress")),
      btnCollect_(Util::GetChildControl<engine::Button>(row, "BG/btnCollect")),
      txtReward_(Util::GetChildControl<engine::Text>(row, "BG/btnCollect/txtCount")),
      imgReward_(Util::GetChildControl<engine::UiImage>(row, "BG/btnCollect/icon")),
      collectUnactive_(row.Find("BG/btnCollect/btnCollectUnactive")),
      done_(row.Find("BG/txtDone")) {
    // The handler captures this, so the view must stay at the same address for as long as the
    // listener can fire.
    if (btnCollect_) click_ = btnCollect_->AddListener([this] { OnCollectClick(); });
}

int AchievementView::Index() const {
    return achievement_.Index;
}

void AchievementView::Refresh() {
    const AchievementMgr& mgr = AchievementMgr::Instance();
    const ToolMgr& numbers = ToolMgr::Instance();
    const double goal = achievement_.Goal;
    // Progress past the goal is cut to it: with goal 50 and progress 80, value is 50 and the bar
    // is full; with progress 20 the fill is 0.4.
    const double value = std::min(mgr.Progress(achievement_), goal);
    SetLabel(txtName_, achievement_.Name);
    Util::SetTextFormat(txtDesc_, achievement_.Desc, numbers.ACNum(goal, false, 3));
    if (txtProgress_)
        txtProgress_->SetText(numbers.ACNum(value, false, 3) + " / " +
                              numbers.ACNum(goal, false, 3));
    // A goal of zero, which an unreadable cell also gives, leaves the bar empty instead of
    // dividing by zero.
    if (imgFill_) imgFill_->SetFillAmount(static_cast<float>(goal > 0.0 ? value / goal : 0.0));
    SetLabel(txtReward_, std::to_string(achievement_.Reward));
    const AchievementState state = mgr.State(achievement_.Index);
    // While the state is Doing the button stays shown, with the inactive overlay on it.
    if (btnCollect_)
        Util::SetExpandActive(&btnCollect_->gameObject(), state != AchievementState::Collected);
    Util::SetExpandActive(collectUnactive_, state == AchievementState::Doing);
    // Not by its grey alone: a lock stands in the diamond's place until the reward is ready.
    Util::SetSprite(imgReward_, state == AchievementState::Doing ? "lock" : "diamond", "UI", false);
    Util::SetExpandActive(done_, state == AchievementState::Collected);
}

void AchievementView::OnCollectClick() {
    // Collect decides whether the claim counts; on refusal no coins fly.
    if (!AchievementMgr::Instance().Collect(achievement_.Index)) return;
    // btnCollect_ needs no null check, since the listener exists only when the button was found.
    Send::SendMsg(SendType::ShowFlyCoin, {Payload::Enum(CurrencyType::Diamond),
                                          Payload::Vector(btnCollect_->transform().position()),
                                          Payload::Int(achievement_.Reward)});
}

}  // namespace game
