/*
 * Lists the CEOs and offers to hire another. InitCtrl finds the controls, InitMsg and ClearMsg
 * connect and cut the buttons and the CEOUpgrade subscription, and Refresh redraws the hire panel
 * and the rows. Rows are made on demand, kept in views_ and matched to infoList by index. A hire
 * goes through CEOMgr, and the click handler does not redraw; that waits for a CEOUpgrade message.
 */
#include "game/screens/CEOWindow.h"

#include "engine/anim/ParticleBurst.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/Util.h"

namespace game {

void CEOWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    hire_ = root.Find("Root/BG/hire");
    btnHire_ = Util::GetChildControl<engine::Button>(root, "Root/BG/hire/btnHire");
    txtHireCost_ = Util::GetChildControl<engine::Text>(root, "Root/BG/hire/btnHire/txtCount");
    fxHire_ = Util::GetChildControl<engine::ParticleBurst>(root, "Root/BG/hire/btnHire/Fx_Diamond");
    rowTemplate_ = root.Find("Root/BG/CEOBG/CEOS/CEO");
    // The template only lends its shape to the rows.
    Util::SetExpandActive(rowTemplate_, false);
}

void CEOWindow::OnPreOpen() {
    Refresh();
}

void CEOWindow::InitMsg() {
    subs_.Add(SendType::CEOUpgrade, this, &CEOWindow::OnCEOUpgrade);
    if (btnClose_) closeListener_ = btnClose_->AddListener([this] { CloseWindow(); });
    if (btnHire_) hireListener_ = btnHire_->AddListener([this] { OnHireClick(); });
}

void CEOWindow::ClearMsg() {
    subs_.Clear();
    closeListener_.Disconnect();
    hireListener_.Disconnect();
}

void CEOWindow::Refresh() {
    RefreshHire();
    RefreshList();
}

void CEOWindow::RefreshHire() {
    const CEOMgr& ceos = CEOMgr::Instance();
    Util::SetExpandActive(hire_, ceos.HasCEOLock());
    // The price follows the hires made so far: 0 hires give 0, shown as "免费" (free), 1 gives 20
    // and 3 give 60.
    const double price = 20.0 * ceos.HireCount();
    SetLabel(txtHireCost_, price < 1.0 ? "免费" : DiamondText(price));
}

void CEOWindow::RefreshList() {
    if (!rowTemplate_) return;
    const auto& infos = CEOMgr::Instance().infoList;
    // Only missing rows are made, so a refresh with an unchanged number of CEOs copies nothing.
    while (views_.size() < infos.size()) {
        engine::GameObject* row = engine::Instantiate(*rowTemplate_, rowTemplate_->parent());
        // A failed copy adds no row, so without this return the loop might never end.
        if (!row) return;
        views_.push_back(std::make_unique<CEOView>(*row));
    }
    for (std::size_t i = 0; i < views_.size(); ++i) {
        CEOView& view = *views_[i];
        // Row i shows CEO i; with 5 rows and 4 CEOs, row 4 is hidden and kept for later.
        const bool used = i < infos.size();
        Util::SetExpandActive(&view.gameObject(), used);
        if (used) view.SetData(*infos[i]);
    }
}

void CEOWindow::OnHireClick() {
    CEOMgr& ceos = CEOMgr::Instance();
    // Asked before RandomHire, so a refusal shows the notice and hires nobody.
    if (!ceos.CanHire(0)) {
        ShowNotEnoughDiamonds();
        return;
    }
    ceos.RandomHire();
    if (fxHire_) fxHire_->Play();
}

void CEOWindow::OnCEOUpgrade(const Payload&) {
    Refresh();
}

}  // namespace game
