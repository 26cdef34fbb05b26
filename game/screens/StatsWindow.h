#pragma once
// The farm's statistics: time and sessions, cash and diamonds, floors, merges, ranks, levels,
// CEOs, missions, adverts and time away, in the chosen notation and language; the floor counts
// also per factory. A button leads to the achievements.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Text;
}

namespace game {

class StatsWindow : public BaseWindowWrapper<StatsWindow> {
public:
    struct Line {
        std::string label;  // the Chinese text, shown through Tr
        std::string value;
    };
    // What the window shows now, in order.
    static std::vector<Line> Lines();

    StatsWindow() = default;
    StatsWindow(const StatsWindow& other) : BaseWindowWrapper<StatsWindow>(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh();

private:
    void OnLangChange(const Payload& payload);

    struct Row {
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Text> value;
    };
    engine::Ref<engine::Button> btnClose_;
    engine::Ref<engine::Button> btnAchievements_;
    engine::Ref<engine::GameObject> rowTemplate_;
    std::vector<Row> rows_;
    std::vector<engine::ButtonConnection> listeners_;
    Subscriptions subs_;
};

}  // namespace game
