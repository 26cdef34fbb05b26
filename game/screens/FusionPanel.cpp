/*
 * Drives one animal panel: it finds its controls in a copied template, binds an animal's record to
 * them and passes picks on to the window. SetData binds and subscribes, ClearData hides and
 * unsubscribes, and the panel can then be bound again, to another animal too. The Lock node has
 * two uses, holding the buy button of a locked animal and the "Max" text of an unlocked one, so
 * Fresh and FusionCheck both switch it. The window runs the slots and decides about "Max"; the
 * panel keeps only hasSelect and its ring.
 */
#include "game/screens/FusionPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/FusionInfo.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/FusionWindow.h"
#include "game/ui/Util.h"

namespace game {
namespace {

void Show(engine::GameObject* object, bool shown) {
    Util::SetExpandActive(object, shown);
}

// A control that was not found gives a null object instead of being dereferenced.
template <typename T>
engine::GameObject* ObjectOf(const engine::Ref<T>& control) {
    return control ? &control->gameObject() : nullptr;
}

}  // namespace

FusionPanel::FusionPanel(engine::GameObject& copy, int slot, FusionWindow& window)
    : go(&copy),
      Trans(&copy.transform()),
      btnSelect(Util::GetChildControl<engine::Button>(copy, "content")),
      imgIcon(Util::GetChildControl<engine::UiImage>(copy, "content/icon")),
      imgLock(Util::GetChildControl<engine::UiImage>(copy, "Lock/imgLock")),
      btnUnlock(Util::GetChildControl<engine::Button>(copy, "Lock/btnUnlock")),
      imgUnlock(Util::GetChildControl<engine::UiImage>(copy, "Lock/btnUnlock")),
      imgUnlockLock(copy.Find("Lock/btnUnlock/imgLock")),
      shadowUnlock(Util::GetChildControl<engine::Shadow>(copy, "Lock/btnUnlock")),
      lockTF(copy.Find("Lock") ? &copy.Find("Lock")->transform() : nullptr),
      txtCost(Util::GetChildControl<engine::Text>(copy, "Lock/btnUnlock/txtCost")),
      imgRing(Util::GetChildControl<engine::UiImage>(copy, "content/selectRing")),
      txtMax(Util::GetChildControl<engine::Text>(copy, "Lock/txtMax")),
      rect(copy.GetComponent<engine::RectTransform>()),
      index(slot),
      window_(window) {}

void FusionPanel::SetData(FusionInfo* info, bool isOpen) {
    fusionInfo = info;
    Fresh();
    Show(ObjectOf(imgRing), false);
    Show(go, true);
    if (isOpen && fusionInfo && fusionInfo->CanUnlock() && fusionInfo->isCanUnlock)
        window_.FreshPos(index);
    // Drops the connections of an earlier bind first, so a panel bound twice without ClearData
    // still answers a click once.
    RemoveListeners();
    if (btnUnlock) unlockListener_ = btnUnlock->AddListener([this] { OnUnlockClick(); });
    if (btnSelect) selectListener_ = btnSelect->AddListener([this] { OnSelectClick(); });
    subs_.Add(SendType::GoldChange, this, &FusionPanel::OnGoldChange);
}

void FusionPanel::ClearData() {
    hasSelect = false;
    Show(go, false);
    RemoveListeners();
}

void FusionPanel::RemoveListeners() {
    unlockListener_.Disconnect();
    selectListener_.Disconnect();
    subs_.Clear();
}

void FusionPanel::Fresh() {
    if (!fusionInfo) return;
    const bool unlocked = fusionInfo->IsUnlock();
    if (btnSelect) btnSelect->SetInteractable(unlocked);
    Util::SetSprite(imgIcon, "animal/animal" + std::to_string(fusionInfo->refAnimal.AnimalID), "UI",
                    false);
    // An earlier FusionCheck may have left Lock and "Max" showing over an unlocked animal; this
    // and the txtMax line below undo that.
    if (lockTF) Show(&lockTF->gameObject(), !unlocked);
    Show(ObjectOf(imgLock), !unlocked);
    Util::SetTextFormat(txtCost, ToolMgr::Instance().ACNum(fusionInfo->Cost, false, 3));
    Show(ObjectOf(btnUnlock), !unlocked && fusionInfo->isCanUnlock);
    Show(ObjectOf(txtMax), false);
    FreshColor();
}

void FusionPanel::FreshColor() {
    // Fresh hides the buy button of an unlocked animal, so its colours can stay as they are.
    if (!fusionInfo || fusionInfo->IsUnlock()) return;
    const bool affordable = fusionInfo->CanUnlock();
    const ToolMgr& tools = ToolMgr::Instance();
    if (btnUnlock) btnUnlock->SetInteractable(affordable);
    if (imgUnlock) imgUnlock->SetColor(tools.HexToColor(affordable ? lightColor : greyColor));
    // Not by colour alone: the button wears a lock while the cash is short.
    Show(imgUnlockLock, !affordable);
    if (shadowUnlock)
        shadowUnlock->SetEffectColor(
            tools.HexToColor(affordable ? lightShadowColor : greyShadowColor));
}

void FusionPanel::FreshSelect() {
    hasSelect = false;
    Show(ObjectOf(imgRing), false);
}

void FusionPanel::FusionCheck(bool isMax) {
    const bool shown = isMax && fusionInfo && fusionInfo->IsUnlock();
    Show(ObjectOf(txtMax), shown);
    if (lockTF) Show(&lockTF->gameObject(), shown);
    // Depends on isMax alone, so a false for a locked animal would make it pickable; the window
    // sends locked panels to Fresh instead.
    if (btnSelect) btnSelect->SetInteractable(!isMax);
}

void FusionPanel::OnUnlockClick() {
    // The animal model opens the reveal and tells the window (FusionUnlock).
    if (fusionInfo && fusionInfo->CanUnlock()) fusionInfo->OnUnlock(false);
}

void FusionPanel::OnSelectClick() {
    if (hasSelect) {
        window_.OnFusionReClick(this);
        FreshSelect();
        return;
    }
    // Set before the window is told: its GuideCheck skips picked panels and would otherwise point
    // the finger at this one again.
    hasSelect = true;
    window_.OnFusionClick(this);
    Show(ObjectOf(imgRing), true);
}

void FusionPanel::OnGoldChange(const Payload& /*payload*/) {
    FreshColor();
}

}  // namespace game
