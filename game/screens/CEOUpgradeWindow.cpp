/*
 * Shows one CEO and sells its next level. SetData chooses the CEO and keeps only the pointer, so
 * the CEOInfo must outlive its use here. A click on the upgrade button calls Upgrade, and the
 * CEOUpgrade message then leads back to Refresh for the new level and price. The subscription and
 * both button listeners last from InitMsg to ClearMsg.
 */
#include "game/screens/CEOUpgradeWindow.h"

#include "engine/anim/ParticleBurst.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/modifiers/CEOInfo.h"
#include "game/modifiers/CEOSkillText.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/Util.h"

namespace game {

void CEOUpgradeWindow::SetData(CEOInfo* info) {
    info_ = info;
    Refresh();
}

void CEOUpgradeWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    txtTitle_ = Util::GetChildControl<engine::Text>(root, "Root/BG/title");
    imgIcon_ = Util::GetChildControl<engine::UiImage>(root, "Root/BG/icon");
    txtDesc_ = Util::GetChildControl<engine::Text>(root, "Root/BG/Text (1)");
    txtSkill_ = Util::GetChildControl<engine::Text>(root, "Root/BG/Text (2)");
    btnUpgrade_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnHire");
    txtCost_ = Util::GetChildControl<engine::Text>(root, "Root/BG/btnHire/txtCount");
    fxDiamond_ = Util::GetChildControl<engine::ParticleBurst>(root, "Root/BG/btnHire/Fx_Diamond");
}

void CEOUpgradeWindow::OnPreOpen() {
    // Painted again because the CEO may have changed since SetData, while this window was not yet
    // subscribed to CEOUpgrade.
    Refresh();
}

void CEOUpgradeWindow::InitMsg() {
    subs_.Add(SendType::CEOUpgrade, this, &CEOUpgradeWindow::OnCEOUpgrade);
    if (btnClose_) closeListener_ = btnClose_->AddListener([this] { CloseWindow(); });
    if (btnUpgrade_) upgradeListener_ = btnUpgrade_->AddListener([this] { OnUpgradeClick(); });
}

void CEOUpgradeWindow::ClearMsg() {
    subs_.Clear();
    closeListener_.Disconnect();
    upgradeListener_.Disconnect();
}

void CEOUpgradeWindow::Refresh() {
    // With no CEO set, the labels keep what they had.
    if (!info_) return;
    SetLabel(txtTitle_, info_->GetName());
    Util::SetSprite(imgIcon_, info_->GetCEOIcon(), "UI", false);
    SetLabel(txtDesc_, info_->refCEO.Desc);
    SetLabel(txtSkill_, CEOSkillText(*info_));
    const bool max = info_->IsMax();
    SetLabel(txtCost_, max ? "满级" : DiamondText(info_->GetCost()));
    // At the top level the button stays in sight to show "满级" but takes no taps.
    if (btnUpgrade_) btnUpgrade_->SetInteractable(!max);
}

void CEOUpgradeWindow::OnUpgradeClick() {
    // The top level is tested before the price, so a CEO at its maximum never brings up the
    // diamond notice.
    if (!info_ || info_->IsMax()) return;
    if (!info_->CanUpgrade()) {
        ShowNotEnoughDiamonds();
        return;
    }
    // No Refresh follows here; the repaint is left to OnCEOUpgrade.
    info_->Upgrade(false);
    if (fxDiamond_) fxDiamond_->Play();
}

void CEOUpgradeWindow::OnCEOUpgrade(const Payload&) {
    Refresh();
}

}  // namespace game
