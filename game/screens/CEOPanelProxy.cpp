/*
 * Keeps a pool of portrait buttons that grows with the number of hired CEOs and does not shrink
 * while the panel lives. Refresh fills the buttons from the front and hides the surplus. SetData
 * runs it and subscribes, so that each CEOUpgrade message runs it again until ClearData.
 */
#include "game/screens/CEOPanelProxy.h"

#include "engine/scene/Instantiate.h"
#include "game/modifiers/CEOMgr.h"
#include "game/ui/Util.h"

namespace game {

CEOPanelProxy::CEOPanelProxy(engine::GameObject* itemGO)
    : itemGO_(itemGO), btnTemplate_(itemGO ? itemGO->Find("Ceo00 (1)") : nullptr) {
    Util::SetExpandActive(btnTemplate_, false);
}

CEOPanelProxy::~CEOPanelProxy() {
    ClearData();
}

void CEOPanelProxy::SetData() {
    Refresh();
    // The redraw above happens on each call, but the subscription is made only once.
    if (listening_) return;
    listening_ = true;
    subs_.Add(SendType::CEOUpgrade, this, &CEOPanelProxy::OnCEOUpgrade);
}

void CEOPanelProxy::ClearData() {
    if (!listening_) return;
    listening_ = false;
    subs_.Clear();
}

void CEOPanelProxy::Refresh() {
    if (!btnTemplate_) return;
    std::size_t shown = 0;
    for (const auto& info : CEOMgr::Instance().infoList) {
        // With levels 2, 0 and 1, the first and third CEOs take buttons 0 and 1; shown ends at 2,
        // and buttons from index 2 on are hidden.
        if (info->Lv() <= 0) continue;
        if (shown == buttons_.size()) {
            engine::GameObject* copy = engine::Instantiate(*btnTemplate_, btnTemplate_->parent());
            if (!copy) return;
            buttons_.push_back(std::make_unique<CEOPanelBtnView>(*copy));
        }
        CEOPanelBtnView& button = *buttons_[shown++];
        // A reused button may have been hidden by an earlier pass.
        Util::SetExpandActive(&button.gameObject(), true);
        button.SetData(*info);
    }
    for (std::size_t i = shown; i < buttons_.size(); ++i) {
        Util::SetExpandActive(&buttons_[i]->gameObject(), false);
    }
}

void CEOPanelProxy::OnCEOUpgrade(const Payload&) {
    Refresh();
}

}  // namespace game
