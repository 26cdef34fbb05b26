#pragma once
// The achievements, one row each in table order, refreshed when one is earned or collected;
// a button leads to the statistics.
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/screens/AchievementView.h"
#include "game/ui/BaseWindowWrapper.h"

namespace game {

class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
public:
    AchievementWindow() = default;
    // A copy is a fresh window: it finds its own controls and makes its own rows.
    AchievementWindow(const AchievementWindow& other)
        : BaseWindowWrapper<AchievementWindow>(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void RefreshAll();
    // The row of that achievement, or nullptr.
    AchievementView* GetView(int index) const;

private:
    void BuildRows();
    void OnAchievementChange(const Payload& payload);

    engine::Ref<engine::Button> btnClose_;
    engine::Ref<engine::Button> btnStats_;
    engine::Ref<engine::GameObject> rowTemplate_;
    std::vector<std::unique_ptr<AchievementView>> views_;
    std::vector<engine::ButtonConnection> listeners_;
    Subscriptions subs_;
};

}  // namespace game
