#pragma once
// The timer panel of the main window: a countdown row for the double-income reward and one for
// every running boost type, refreshed once a second while the panel is shown. A boost that
// ends says so in a toast.
#include <vector>

#include "engine/scene/Ref.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/screens/TimeProgressView.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class TimePanelProxy {
public:
    // Builds the "DoubleIncome" row; the panel starts hidden.
    explicit TimePanelProxy(engine::GameObject* itemGO);
    TimePanelProxy(const TimePanelProxy&) = delete;
    TimePanelProxy& operator=(const TimePanelProxy&) = delete;

    void SetData();
    void ClearData();
    void Update();
    // Tells the frame loop when Update next refreshes the panel.
    void ReportDue() const;

    engine::Ref<engine::GameObject> ItemGO;
    engine::Ref<engine::Transform> Trans;
    float curTime = 0.0f;
    const float refreshTime = 1.0f;
    // The double-income row first, then one row per boost type in the boost table's order.
    std::vector<TimeProgressView> viewList;
    int activeCount = -1;

private:
    void CountActive();
    // A row for every boost type, copied from the double-income row (once).
    void BuildBoostRows();
    // Shows the rows of the running boosts; a row that goes away announces its end.
    void SyncBoostRows();
    void OnDoubleIncomeOpen(const Payload& o);
    void OnTotalBoostMulChange(const Payload& o);

    Subscriptions subs_;
};

}  // namespace game
