#pragma once
// One CEO in detail: name, icon, description, skill lines and the level-up button with its
// price ("Max" once the CEO is at the top level).
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class ParticleBurst;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class CEOInfo;

class CEOUpgradeWindow : public BaseWindowWrapper<CEOUpgradeWindow> {
public:
    // The CEO to show; call before opening.
    void SetData(CEOInfo* info);
    void Refresh();

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    CEOInfo* info() const { return info_; }

private:
    void OnUpgradeClick();
    void OnCEOUpgrade(const Payload& payload);

    CEOInfo* info_ = nullptr;
    engine::Ref<engine::Button> btnClose_;
    engine::Ref<engine::Text> txtTitle_;
    engine::Ref<engine::UiImage> imgIcon_;
    engine::Ref<engine::Text> txtDesc_;
    engine::Ref<engine::Text> txtSkill_;
    engine::Ref<engine::Button> btnUpgrade_;
    engine::Ref<engine::Text> txtCost_;
    engine::Ref<engine::ParticleBurst> fxDiamond_;
    engine::ButtonConnection closeListener_;
    engine::ButtonConnection upgradeListener_;
    Subscriptions subs_;
};

}  // namespace game
