#pragma once
// The boost timer panel of the main window: a countdown row for the double-income reward,
// refreshed once a second while the panel is shown.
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
    std::vector<TimeProgressView> viewList;
    int activeCount = -1;

private:
    void CountActive();
    void OnDoubleIncomeOpen(const Payload& o);

    Subscriptions subs_;
};

}  // namespace game
