#pragma once
// The CEO list: one row per CEO in table order, and the hire panel while someone is still
// to be hired (free the first time, then 20 diamonds more each hire).
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/screens/CEOView.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class ParticleBurst;
class Text;
}  // namespace engine

namespace game {

class CEOWindow : public BaseWindowWrapper<CEOWindow> {
public:
    CEOWindow() = default;
    // A copy is a fresh window: it finds its own controls and makes its own rows.
    CEOWindow(const CEOWindow& other) : BaseWindowWrapper<CEOWindow>(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Rows and hire panel as the CEOs stand now.
    void Refresh();

    const std::vector<std::unique_ptr<CEOView>>& views() const { return views_; }

private:
    void OnHireClick();
    void OnCEOUpgrade(const Payload& payload);
    void RefreshHire();
    void RefreshList();

    engine::Ref<engine::Button> btnClose_;
    engine::Ref<engine::GameObject> hire_;
    engine::Ref<engine::Button> btnHire_;
    engine::Ref<engine::Text> txtHireCost_;
    engine::Ref<engine::ParticleBurst> fxHire_;
    engine::Ref<engine::GameObject> rowTemplate_;
    std::vector<std::unique_ptr<CEOView>> views_;
    engine::ButtonConnection closeListener_;
    engine::ButtonConnection hireListener_;
    Subscriptions subs_;
};

}  // namespace game
