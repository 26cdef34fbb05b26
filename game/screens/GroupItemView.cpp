/*
 * Binds one shop row to one item at a time. The constructor looks up the controls and connects the
 * button, SetData stores the item and shows the row, and a click tries to buy that item from the
 * row's position.
 */
#include "game/screens/GroupItemView.h"

#include "engine/anim/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/features/ShopItemInfo.h"
#include "game/ui/Util.h"

namespace game {

GroupItemView::GroupItemView(engine::GameObject& row)
    : row_(row),
      txtTitle(Util::GetChildControl<engine::Text>(row, "BG/txtCount")),
      imgIcon(Util::GetChildControl<engine::UiImage>(row, "BG/bg/icon (1)")),
      txtMul(Util::GetChildControl<engine::Text>(row, "BG/bg/pill/txtMul")),
      btnBuy(Util::GetChildControl<engine::Button>(row, "BG/btnBuy")),
      txtPrice(Util::GetChildControl<engine::Text>(row, "BG/btnBuy/txtCount")),
      fxDiamond(Util::GetChildControl<engine::ParticleBurst>(row, "BG/btnBuy/Fx_Diamond")) {
    // OnClick is virtual, so a derived row's override also answers this button.
    if (btnBuy) buyListener_ = btnBuy->AddListener([this] { OnClick(); });
}

GroupItemView::~GroupItemView() = default;

void GroupItemView::SetData(ShopItemInfo& info) {
    // Only the address is kept, so the item must outlive its use by this row.
    itemInfo_ = &info;
    Util::SetExpandActive(row_, true);
}

void GroupItemView::Clear() {
    Util::SetExpandActive(row_, false);
}

void GroupItemView::OnClick() {
    if (!itemInfo_) return;
    if (itemInfo_->TryBuy(row_->transform().position()) && fxDiamond) fxDiamond->Play();
}

}  // namespace game
