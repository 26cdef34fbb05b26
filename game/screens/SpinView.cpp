/*
 * Fills a wheel slice from a SpinInfo and keeps that row and its angle, which SpinWindow reads
 * back to find where a drawn prize lies.
 */
#include "game/screens/SpinView.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/features/SpinInfo.h"
#include "game/ui/Util.h"

namespace game {

SpinView::SpinView(engine::GameObject& itemGO)
    : itemGO_(itemGO),
      imgIcon_(Util::GetChildControl<engine::UiImage>(itemGO, "Image")),
      txtCount_(Util::GetChildControl<engine::Text>(itemGO, "Text")) {}

void SpinView::SetData(SpinInfo& info, float angleDegrees) {
    // Kept as a bare pointer, so the row must outlive its use here.
    spinInfo = &info;
    angle = angleDegrees;
    if (itemGO_) itemGO_->transform().SetLocalRotationZ(angle);
    // An item's slice keeps the picture and label the wheel's art gave it.
    if (const auto icon = info.GetIconStr()) Util::SetSprite(imgIcon_, *icon, "UI", false);
    if (const auto text = info.GetValueText(); text && txtCount_) txtCount_->SetText(*text);
    Util::SetExpandActive(itemGO_, true);
}

// The null row keeps a hidden slice from matching a drawn index.
void SpinView::Clear() {
    spinInfo = nullptr;
    Util::SetExpandActive(itemGO_, false);
}

}  // namespace game
