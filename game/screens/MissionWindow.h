#pragma once
// The mission list: one row per slot, refreshed on every progress change; the row of a slot
// just collected plays its exchange slide.
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/screens/MissionView.h"
#include "game/ui/BaseWindowWrapper.h"

namespace game {

class MissionWindow : public BaseWindowWrapper<MissionWindow> {
public:
    MissionWindow() = default;
    // A copy is a fresh window: it finds its own controls and makes its own rows.
    MissionWindow(const MissionWindow& other) : BaseWindowWrapper<MissionWindow>(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshAll();
    // The row showing that slot, or nullptr.
    MissionView* GetView(int missionIndex) const;

    const std::vector<std::unique_ptr<MissionView>>& views() const { return views_; }

private:
    void BuildRows();
    void OnMissionValueChange(const Payload& payload);
    void OnMissionComplete(const Payload& payload);

    engine::Ref<engine::Button> btnClose_;
    engine::Ref<engine::GameObject> rowTemplate_;
    std::vector<std::unique_ptr<MissionView>> views_;
    engine::ButtonConnection closeListener_;
    Subscriptions subs_;
};

}  // namespace game
