/*
 * Writes a reward's remaining time into a row of the timer panel, on showing and on each later
 * Refresh.
 */
#include "game/screens/TimeProgressView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/ui/Util.h"

namespace game {

// A null object is accepted: both controls then stay null and Refresh writes nothing.
TimeProgressView::TimeProgressView(engine::GameObject* itemGO, FlyRewardType type)
    : ItemGO(itemGO),
      FLyType(type),
      imgIcon(itemGO ? Util::GetChildControl<engine::UiImage>(*itemGO, "Image/Icon") : nullptr),
      txtTime(itemGO ? Util::GetChildControl<engine::Text>(*itemGO, "Text") : nullptr) {
    Util::SetExpandActive(ItemGO, false);
}

void TimeProgressView::Show(bool show) {
    IsShow = show;
    // Comes before the row is made visible, so it never appears with an outdated time.
    Refresh();
    Util::SetExpandActive(ItemGO, show);
}

void TimeProgressView::Refresh() {
    const int seconds =
        FLyType == FlyRewardType::DoubleIncome ? FactoryMgr::Instance().GetIncomeTime() : 0;
    if (txtTime)
        txtTime->SetText(ToolMgr::Instance().GetTimeDesc(static_cast<float>(seconds), true));
}

}  // namespace game
