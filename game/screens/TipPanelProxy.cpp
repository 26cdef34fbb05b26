/*
 * Listens for ShowTip between SetData and ClearData and gives each arriving tip a button view. An
 * idle view, one whose isShow is false, is reused first; a copy of the template is made only when
 * none is idle, so viewList grows to the most tips shown at once. ClearData ends the subscription
 * but leaves views already on screen alone.
 */
#include "game/screens/TipPanelProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/features/TipInfo.h"
#include "game/ui/Util.h"

namespace game {

TipPanelProxy::TipPanelProxy(engine::GameObject* itemGO)
    : ItemGO(itemGO), templateView(itemGO ? itemGO->Find("tip") : nullptr) {
    Util::SetExpandActive(templateView, false);
}

TipPanelProxy::~TipPanelProxy() {
    ClearData();
}

void TipPanelProxy::SetData() {
    if (listening_) return;
    listening_ = true;
    subs_.Add(SendType::ShowTip, this, &TipPanelProxy::ShowTip);
}

void TipPanelProxy::ClearData() {
    if (!listening_) return;
    listening_ = false;
    subs_.Clear();
}

void TipPanelProxy::ShowTip(const Payload& o) {
    TipInfo* tip = o.GetRef<TipInfo>(0);
    if (!tip) return;
    TipBtnView* free = nullptr;
    // There is no break, so the last idle view in the list is the one taken.
    for (const auto& view : viewList)
        if (!view->isShow) free = view.get();
    if (!free) {
        if (!templateView) return;
        engine::GameObject* copy = engine::Instantiate(*templateView, templateView->parent());
        if (!copy) return;
        viewList.push_back(std::make_unique<TipBtnView>(*copy, this));
        free = viewList.back().get();
    }
    free->Show(tip);
}

}  // namespace game
