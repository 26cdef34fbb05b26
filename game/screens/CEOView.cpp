/*
 * Draws one CEO into a list row and sends upgrade taps on to its CEOInfo. The constructor finds
 * the controls and connects the button once. SetData can then point the row at another CEO, since
 * Refresh and the tap handler both work on whatever info_ holds at that moment.
 */
#include "game/screens/CEOView.h"

#include "engine/anim/ParticleBurst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/modifiers/CEOInfo.h"
#include "game/modifiers/CEOSkillText.h"
#include "game/screens/ScreenTexts.h"
#include "game/ui/Util.h"

namespace game {

CEOView::CEOView(engine::GameObject& row)
    : row_(row),
      imgIcon_(Util::GetChildControl<engine::UiImage>(row, "BG/icon")),
      txtLevel_(Util::GetChildControl<engine::Text>(row, "BG/Text")),
      txtName_(Util::GetChildControl<engine::Text>(row, "BG/Text (1)")),
      txtSkill_(Util::GetChildControl<engine::Text>(row, "BG/Text (2)")),
      btnUpgrade_(Util::GetChildControl<engine::Button>(row, "BG/btnCollect")),
      txtCost_(Util::GetChildControl<engine::Text>(row, "BG/btnCollect/txtCount")),
      fxDiamond_(Util::GetChildControl<engine::ParticleBurst>(row, "BG/btnCollect/Fx_Diamond")),
      unactive_(row.Find("unactive")) {
    // The lambda captures this, so the row object must not move; CEOWindow holds its rows through
    // unique_ptr.
    if (btnUpgrade_) click_ = btnUpgrade_->AddListener([this] { OnUpgradeClick(); });
}

void CEOView::SetData(CEOInfo& info) {
    info_ = &info;
    Refresh();
}

void CEOView::Refresh() {
    if (!info_) return;
    const int level = info_->Lv();
    Util::SetSprite(imgIcon_, info_->GetCEOIcon(), "UI", false);
    // The level replaces {0}, so level 3 reads "等级 3".
    Util::SetTextFormat(txtLevel_, "等级 {0}", level);
    SetLabel(txtName_, info_->GetName());
    SetLabel(txtSkill_, CEOSkillText(*info_));
    SetLabel(txtCost_, DiamondText(info_->GetCost()));
    // At level 3 the button shows and the cover is off, at level 0 it is the other way round, and
    // at level 5 both are hidden.
    if (btnUpgrade_) Util::SetExpandActive(&btnUpgrade_->gameObject(), level >= 1 && level <= 4);
    Util::SetExpandActive(unactive_, level == 0);
}

void CEOView::OnUpgradeClick() {
    if (!info_) return;
    // A refused tap shows the notice and leaves the CEO and the row as they were.
    if (!info_->CanUpgrade()) {
        ShowNotEnoughDiamonds();
        return;
    }
    info_->Upgrade(false);
    if (fxDiamond_) fxDiamond_->Play();
    // The list also refreshes on CEOUpgrade; this keeps a row shown outside the list right.
    Refresh();
}

}  // namespace game
