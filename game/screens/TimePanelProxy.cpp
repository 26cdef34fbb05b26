/*
 * Drives the reward countdown rows from a one-second timer. SetData subscribes and shows the
 * panel, Update refreshes the rows while it is visible, and ClearData undoes both.
 */
#include "game/screens/TimePanelProxy.h"

#include "engine/core/FrameDemand.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Util.h"

namespace game {

TimePanelProxy::TimePanelProxy(engine::GameObject* itemGO)
    : ItemGO(itemGO), Trans(&itemGO->transform()) {
    Util::SetExpandActive(ItemGO, false);
    viewList.emplace_back(itemGO->Find("DoubleIncome"), FlyRewardType::DoubleIncome);
}

void TimePanelProxy::SetData() {
    CountActive();
    subs_.Add(SendType::DoubleIncomeOpen, this, &TimePanelProxy::OnDoubleIncomeOpen);
    Util::SetExpandActive(ItemGO, true);
}

void TimePanelProxy::ClearData() {
    subs_.Clear();
    Util::SetExpandActive(ItemGO, false);
}

// With 0.4 seconds gathered, the next refresh is reported as due in 0.6. A hidden panel asks for
// nothing.
void TimePanelProxy::ReportDue() const {
    if (ItemGO->activeInHierarchy()) engine::FrameDemand::InGameSeconds(refreshTime - curTime);
}

void TimePanelProxy::Update() {
    // Time does not build up while the panel is hidden.
    if (!ItemGO->activeInHierarchy()) return;
    curTime += engine::Time::deltaTime();
    if (curTime < refreshTime) return;
    curTime = 0.0f;
    for (TimeProgressView& view : viewList) view.Refresh();
}

void TimePanelProxy::CountActive() {
    activeCount = 0;
    for (const TimeProgressView& view : viewList) {
        // Looks at the row's own flag, because SetData counts before the panel itself is shown.
        if (view.ItemGO && view.ItemGO->activeSelf()) ++activeCount;
    }
}

void TimePanelProxy::OnDoubleIncomeOpen(const Payload& o) {
    const bool open = o.Get<bool>(0);
    for (TimeProgressView& view : viewList) {
        if (view.FLyType == FlyRewardType::DoubleIncome) view.Show(open);
    }
    // Recounted after the loop, when the rows have their new visibility.
    CountActive();
}

}  // namespace game
