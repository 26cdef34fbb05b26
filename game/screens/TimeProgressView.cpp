/*
 * Fills one countdown row: its badge and its time text. Both constructors leave the row hidden;
 * Show writes the text first and then switches the row on or off, so a row never appears with an
 * old time. Nothing here ticks by itself, so the caller has to call Refresh to move the countdown
 * on.
 */
#include "game/screens/TimeProgressView.h"

#include <algorithm>

#include "engine/core/NumberFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/modifiers/BoostTimer.h"
#include "game/services/TimeMgr.h"
#include "game/ui/Util.h"

namespace game {

std::string MultipleText(float multiple) {
    return "x" + engine::FormatNumber(static_cast<double>(multiple), "0.##");
}

TimeProgressView::TimeProgressView(engine::GameObject* itemGO, FlyRewardType type)
    : ItemGO(itemGO),
      FLyType(type),
      imgIcon(itemGO ? Util::GetChildControl<engine::UiImage>(*itemGO, "Image/Icon") : nullptr),
      txtTime(itemGO ? Util::GetChildControl<engine::Text>(*itemGO, "Text") : nullptr),
      txtMultiple(itemGO ? Util::GetChildControl<engine::Text>(*itemGO, "Image/x2/Text")
                         : nullptr) {
    Util::SetExpandActive(ItemGO, false);
}

TimeProgressView::TimeProgressView(engine::GameObject* itemGO, const BoostTimer& timer)
    : TimeProgressView(itemGO, FlyRewardType::DoubleIncome) {
    // Only the address is kept, so the timer must outlive this row.
    boost = &timer;
    if (!txtMultiple) return;
    const std::string label = MultipleText(timer.multiple);
    txtMultiple->SetText(label);
    // The badge grows with its number ("x1000").
    if (auto* badge = txtMultiple->gameObject().parent()->GetComponent<engine::RectTransform>()) {
        // "x1000" has five characters and gives 16 × 5 + 12 = 92, while "x2" gives 44 and is held
        // at the minimum of 50.
        const float width = std::max(50.0f, 16.0f * static_cast<float>(label.size()) + 12.0f);
        badge->SetSizeDelta({width, badge->sizeDelta().y});
    }
}

void TimeProgressView::Show(bool show) {
    IsShow = show;
    Refresh();
    Util::SetExpandActive(ItemGO, show);
}

std::int64_t TimeProgressView::SecondsLeft() const {
    // TotalTime is set against the Unix time in seconds, so it acts as an end stamp; a boost that
    // ended 5 seconds ago gives 0, not -5.
    if (boost) return std::max<std::int64_t>(0, boost->TotalTime() - TimeMgr::GetTimeStamp(true));
    return FLyType == FlyRewardType::DoubleIncome ? FactoryMgr::Instance().GetIncomeTime() : 0;
}

void TimeProgressView::Refresh() {
    if (txtTime)
        txtTime->SetText(ToolMgr::Instance().GetTimeDesc(static_cast<float>(SecondsLeft()), true));
}

}  // namespace game
