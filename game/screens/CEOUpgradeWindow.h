#pragma once
// One CEO in detail: name, icon, description, skill lines and the level-up button with its
// price ("Max" once the CEO is at the top level).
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
    engine::Button* btnClose_ = nullptr;
    engine::Text* txtTitle_ = nullptr;
    engine::UiImage* imgIcon_ = nullptr;
    engine::Text* txtDesc_ = nullptr;
    engine::Text* txtSkill_ = nullptr;
    engine::Button* btnUpgrade_ = nullptr;
    engine::Text* txtCost_ = nullptr;
    engine::ParticleBurst* fxDiamond_ = nullptr;
    engine::ButtonConnection closeListener_;
    engine::ButtonConnection upgradeListener_;
    Subscriptions subs_;
};

}  // namespace game
