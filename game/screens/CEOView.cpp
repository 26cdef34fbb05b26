#include "game/screens/CEOView.h"

#include <algorithm>

#include "engine/anim/ParticleBurst.h"
#include "engine/assets/TextSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiWalker.h"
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
    if (btnUpgrade_) click_ = btnUpgrade_->AddListener([this] { OnUpgradeClick(); });
    const auto* card = row.GetComponent<engine::RectTransform>();
    const auto* skills =
        txtSkill_ ? txtSkill_->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (card && skills) {
        cardSize_ = card->sizeDelta();
        skillsSize_ = skills->sizeDelta();
        skillsTop_ = -skills->anchoredPosition().y;
    }
}

void CEOView::SetData(CEOInfo& info) {
    info_ = &info;
    Refresh();
}

void CEOView::Refresh() {
    if (!info_) return;
    const int level = info_->Lv();
    Util::SetSprite(imgIcon_, info_->GetCEOIcon(), "UI", false);
    Util::SetTextFormat(txtLevel_, "等级 {0}", level);
    SetLabel(txtName_, info_->GetName());
    SetLabel(txtSkill_, CEOSkillText(*info_));
    FitCardToSkills();
    SetLabel(txtCost_, DiamondText(info_->GetCost()));
    if (btnUpgrade_) Util::SetExpandActive(&btnUpgrade_->gameObject(), level >= 1 && level <= 4);
    Util::SetExpandActive(unactive_, level == 0);
}

// Skills longer than their box (four lines in English at some widths, more at a larger text
// size) make the card taller, so that the last line stays clear of the card's frame.
void CEOView::FitCardToSkills() {
    auto* card = row_ ? row_->GetComponent<engine::RectTransform>() : nullptr;
    auto* skills =
        txtSkill_ ? txtSkill_->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    engine::TextSystem* fonts = engine::UiResources::text();
    if (!card || !skills || !fonts || cardSize_.y <= 0.0f) return;
    // Laid out as drawn: small windows can wrap a line more than the full-size one. The list
    // is filled before its window shows; the nearest shown object above has the same scale.
    float scale = 1.0f;
    for (engine::GameObject* o = &txtSkill_->gameObject(); o; o = o->parent()) {
        if (const auto node = engine::UiWalker::NodeOf(*o)) {
            scale = node->canvasScale;
            break;
        }
    }
    const engine::TextStyle style{.size = txtSkill_->fontSize() * engine::Text::SizeScale(),
                                  .horizontal = txtSkill_->horizontalAlignment(),
                                  .vertical = txtSkill_->verticalAlignment(),
                                  .wrap = txtSkill_->wrap(),
                                  .lineSpacing = txtSkill_->lineSpacing()};
    const float lines = fonts->Measure(txtSkill_->text(), style, {skillsSize_.x, 1e6f}, scale).h;
    const float height = std::max(skillsSize_.y, lines);
    skills->SetSize({skillsSize_.x, height});
    card->SetSize({cardSize_.x, std::max(cardSize_.y, skillsTop_ + height + kBelowSkills)});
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
