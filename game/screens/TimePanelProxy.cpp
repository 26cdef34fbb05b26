/*
 * Keeps the countdown rows in step with the double-income reward and the boost timers. SetData
 * builds and syncs the rows, then subscribes; ClearData undoes the subscription and hides the
 * panel. Boost rows follow each timer's inUse flag, checked on the boost event and on the timed
 * refresh, while the double-income row follows its own event. activeCount lets ReportDue ask for
 * frames just when a row is showing.
 */
#include "game/screens/TimePanelProxy.h"

#include "engine/core/FrameDemand.h"
#include "engine/core/ScreenRest.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/refdata/EnumNames.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/Util.h"

namespace game {
namespace {

void AnnounceEnd(float multiple) {
    const std::string shown = MultipleText(multiple);
    const engine::FormatArg args[] = {shown};
    MsgTipWindow::ShowTip("收入{0}加成已结束", args, ToastTone::Notice);
}

}  // namespace

TimePanelProxy::TimePanelProxy(engine::GameObject* itemGO)
    : ItemGO(itemGO), Trans(&itemGO->transform()) {
    Util::SetExpandActive(ItemGO, false);
    viewList.emplace_back(itemGO->Find("DoubleIncome"), FlyRewardType::DoubleIncome);
}

void TimePanelProxy::SetData() {
    BuildBoostRows();
    SyncBoostRows();
    // Needed even after the sync, which recounts just when a boost row changed; activeCount starts
    // at -1.
    CountActive();
    subs_.Add(SendType::DoubleIncomeOpen, this, &TimePanelProxy::OnDoubleIncomeOpen);
    subs_.Add(SendType::TotalBoostMulChange, this, &TimePanelProxy::OnTotalBoostMulChange);
    Util::SetExpandActive(ItemGO, true);
}

void TimePanelProxy::ClearData() {
    subs_.Clear();
    Util::SetExpandActive(ItemGO, false);
}

void TimePanelProxy::ReportDue() const {
    // A resting screen refreshes the times when it wakes for the boosts' earnings.
    if (ItemGO->activeInHierarchy() && activeCount > 0 && !engine::ScreenRest::IsResting())
        engine::FrameDemand::InGameSeconds(refreshTime - curTime);
}

void TimePanelProxy::Update() {
    if (!ItemGO->activeInHierarchy()) return;
    curTime += engine::Time::deltaTime();
    if (curTime < refreshTime) return;
    // Restarts from zero and drops the overshoot: a frame that brings the sum to 1.03 loses the
    // 0.03.
    curTime = 0.0f;
    // Syncing first hides the rows of ended boosts, so the loop below refreshes running ones.
    SyncBoostRows();
    for (TimeProgressView& view : viewList)
        if (view.IsShow) view.Refresh();
}

void TimePanelProxy::BuildBoostRows() {
    // More than one view means the boost rows exist, so repeated SetData calls add no duplicates.
    if (viewList.size() > 1 || !viewList.front().ItemGO) return;
    // Refers to the scene object, not to the list element, so it stays valid when emplace_back
    // reallocates viewList.
    const engine::GameObject& pattern = *viewList.front().ItemGO;
    for (const auto& timer : BoostMgr::Instance().timerList) {
        engine::GameObject* row = engine::Instantiate(pattern, ItemGO.get());
        row->SetName(std::string(EnumName(timer->type)));
        viewList.emplace_back(row, *timer);
    }
}

void TimePanelProxy::SyncBoostRows() {
    bool changed = false;
    for (TimeProgressView& view : viewList) {
        // Skips the double-income row, which has no boost, and rows already in the right state, so
        // an end is announced once.
        if (!view.boost || view.IsShow == view.boost->inUse) continue;
        if (view.IsShow) AnnounceEnd(view.boost->multiple);
        view.Show(view.boost->inUse);
        changed = true;
    }
    if (changed) CountActive();
}

void TimePanelProxy::CountActive() {
    activeCount = 0;
    for (const TimeProgressView& view : viewList) {
        if (view.ItemGO && view.ItemGO->activeSelf()) ++activeCount;
    }
}

void TimePanelProxy::OnDoubleIncomeOpen(const Payload& o) {
    const bool open = o.Get<bool>(0);
    for (TimeProgressView& view : viewList) {
        if (view.boost || view.FLyType != FlyRewardType::DoubleIncome) continue;
        // Must be tested before Show changes the row: closing a row that isn't shown raises no
        // toast. The factor is fixed at 2 as this row has no boost to read it from.
        if (view.IsShow && !open) AnnounceEnd(2.0f);
        view.Show(open);
    }
    CountActive();
}

void TimePanelProxy::OnTotalBoostMulChange(const Payload& /*o*/) {
    SyncBoostRows();
}

}  // namespace game
