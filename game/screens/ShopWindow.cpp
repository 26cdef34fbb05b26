/*
 * Fills the shop's two item groups before each opening and announces the open window by message.
 * InitCtrl creates a group only if the layout has its object, so later uses check for null.
 */
#include "game/screens/ShopWindow.h"

#include "engine/ui/ScrollRect.h"
#include "game/base/Send.h"
#include "game/ui/Util.h"

namespace game {

void ShopWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    scroll_ = Util::GetChildControl<engine::ScrollRect>(root, "Root/Scroll");
    if (engine::GameObject* group = root.Find("Root/Scroll/groups/TimeWarp"))
        timeWarpGroup_ = std::make_unique<TimeWarpGroup>(*group);
    if (engine::GameObject* group = root.Find("Root/Scroll/groups/Boost"))
        boostGroup_ = std::make_unique<BoostGroup>(*group);
}

void ShopWindow::OnPreOpen() {
    // The scroll position is put back to its starting point, whatever the player left it at.
    if (scroll_) scroll_->SetNormalizedPosition({0.0f, 1.0f});
    if (timeWarpGroup_) timeWarpGroup_->RefreshList();
    if (boostGroup_) boostGroup_->RefreshList();
}

void ShopWindow::OnOpen() {
    Send::SendMsg(SendType::ShowTopClose, {Payload::String("ShopWindow")});
}

void ShopWindow::InitMsg() {
    // Both messages lead to the same handler, and ClearMsg drops both subscriptions at once.
    subs_.Add(SendType::UseItemChange, this, &ShopWindow::OnItemChange);
    subs_.Add(SendType::UnLockItemSuccess, this, &ShopWindow::OnItemChange);
}

void ShopWindow::ClearMsg() {
    subs_.Clear();
}

}  // namespace game
