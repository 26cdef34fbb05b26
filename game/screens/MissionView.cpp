/*
 * Shows one mission slot, pays out its reward on a tap and animates the change to the next
 * mission. SetData keeps a pointer to the slot's MissionInfo, and Show redraws the controls from
 * it. The sliding_ flag ties the rest together: while it is set, Refresh draws nothing and taps
 * are ignored, and the slide itself calls Show halfway, when the content is out of sight.
 * StopExchange cuts a slide short and leaves the row at rest with current content.
 */
#include "game/screens/MissionView.h"

#include <algorithm>
#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/ToolMgr.h"
#include "game/features/MissionInfo.h"
#include "game/screens/ScreenTexts.h"
#include "game/shell/TextTable.h"
#include "game/ui/Util.h"

namespace game {

namespace {

// The icon that tells what a mission counts.
std::string_view TypeIcon(MissionType type) {
    switch (type) {
        case MissionType::UnlockFactory:
            return "mission_unlock";
        case MissionType::ReachFloor:
            return "mission_floor";
        case MissionType::ReachFloorAny:
            return "mission_floorany";
        case MissionType::PlayTime:
            return "mission_time";
        case MissionType::Earn:
            return "mission_earn";
        case MissionType::Spend:
            return "mission_spend";
        case MissionType::Null:
            break;
    }
    return {};
}

}  // namespace

MissionView::MissionView(engine::GameObject& row)
    : row_(row),
      bg_(row.Find("BG")),
      imgType_(Util::GetChildControl<engine::UiImage>(row, "BG/icon")),
      txtDesc_(Util::GetChildControl<engine::Text>(row, "BG/Text")),
      imgFill_(Util::GetChildControl<engine::UiImage>(row, "BG/fillBg/fill")),
      txtProgress_(Util::GetChildControl<engine::Text>(row, "BG/fillBg/txtProgress")),
      btnCollect_(Util::GetChildControl<engine::Button>(row, "BG/btnCollect")),
      txtReward_(Util::GetChildControl<engine::Text>(row, "BG/btnCollect/txtCount")),
      imgReward_(Util::GetChildControl<engine::UiImage>(row, "BG/btnCollect/icon")),
      collectUnactive_(row.Find("BG/btnCollect/btnCollectUnactive")) {
    if (btnCollect_) click_ = btnCollect_->AddListener([this] { OnCollectClick(); });
}

void MissionView::SetData(MissionInfo& info) {
    // Kept as a pointer, not copied, so the info must outlive its use by this row.
    info_ = &info;
    Refresh();
}

void MissionView::Refresh() {
    if (!sliding_) Show();
}

void MissionView::Show() {
    if (!info_) return;
    const MissionInfo& info = *info_;
    // A slot without a mission hides the whole row and leaves the old texts in it.
    const bool present = info.MissionType() != MissionType::Null;
    Util::SetExpandActive(row_, present);
    if (!present) return;
    Util::SetSprite(imgType_, TypeIcon(info.MissionType()), "UI", false);
    const ToolMgr& tools = ToolMgr::Instance();
    const double target_value = info.TargetValue();
    const std::string target = tools.ACNum(target_value, false, 3);
    if (txtDesc_)
        txtDesc_->SetText(engine::FormatComposite(Tr(info.GetDesc(), target_value), target));
    SetLabel(txtReward_, std::to_string(info.Reward()));
    // A target of zero or less gives an empty bar instead of a division by zero; 3 of 5 fills 0.6.
    const double progress = target_value > 0.0 ? info.CurValue() / target_value : 0.0;
    if (imgFill_) imgFill_->SetFillAmount(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
    // The bar says how far, in numbers: "3/5".
    if (txtProgress_) {
        // Progress past the target is capped, so 7 of 5 reads "5/5". The inner max keeps the
        // clamp's upper bound from falling below 0 for a negative target.
        const double done = std::clamp(info.CurValue(), 0.0, std::max(target_value, 0.0));
        txtProgress_->SetText(tools.ACNum(done, false, 3) + "/" + target);
    }
    // A target of zero or less counts as waiting too, so such a slot stays covered and shows the
    // lock.
    const bool waiting = target_value <= 0.0 || info.CurValue() < target_value;
    Util::SetExpandActive(collectUnactive_, waiting);
    // Not by its grey alone: a lock stands in the diamond's place until the reward is ready.
    Util::SetSprite(imgReward_, waiting ? "lock" : "diamond", "UI", false);
}

void MissionView::OnCollectClick() {
    if (sliding_ || !info_ || !info_->CanComplete()) return;
    // Sent before CompleteMission, so the reward is read from the mission being collected. The
    // button is not null here, as this handler is connected through it.
    Send::SendMsg(SendType::ShowFlyCoin, {Payload::Enum(CurrencyType::Diamond),
                                          Payload::Vector(btnCollect_->transform().position()),
                                          Payload::Int(info_->Reward())});
    info_->CompleteMission();
}

float MissionView::SlideDistance() const {
    if (const auto* rect = row_ ? row_->GetComponent<engine::RectTransform>() : nullptr) {
        // At least 1, so a row whose width is still zero has some distance to slide.
        return std::max(rect->rect().width, 1.0f);
    }
    return 1000.0f;
}

void MissionView::PlayExchange() {
    if (!bg_) {
        Show();
        return;
    }
    // A slide may already be running; without this its callbacks could still fire and clear
    // sliding_ during the new one.
    slide_.Kill();
    sliding_ = true;
    // The row itself stays in its place in the list; its content slides.
    engine::Transform& content = bg_->transform();
    const float distance = SlideDistance();
    content.SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Two moves of 0.5 seconds each. For a row 600 wide the content goes from 0 to 600, jumps to
    // -600 and returns to 0. The unscaled clock keeps it running when game time is slowed or
    // paused.
    slide_ = engine::TweenMove(content, {distance, 0.0f, 0.0f}, kSlideTime)
                 .SetUpdate(engine::TweenClock::Unscaled)
                 .OnComplete([this, distance] {
                     engine::Transform& moved = bg_->transform();
                     moved.SetLocalPosition({-distance, 0.0f, 0.0f});
                     // Show and not Refresh, which would do nothing while sliding_ is set.
                     Show();
                     // Stored in the same member, so StopExchange can kill the second half as well
                     // as the first.
                     slide_ = engine::TweenMove(moved, {0.0f, 0.0f, 0.0f}, kSlideTime)
                                  .SetUpdate(engine::TweenClock::Unscaled)
                                  .OnComplete([this] { sliding_ = false; });
                 });
}

void MissionView::StopExchange() {
    if (!sliding_) return;
    slide_.Kill();
    if (bg_) bg_->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    sliding_ = false;
    // Needed when the slide is stopped in its first half, before the new mission was drawn; it
    // also catches up on any Refresh held back.
    Show();
}

}  // namespace game
