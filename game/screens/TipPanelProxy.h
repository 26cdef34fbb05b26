#pragma once
// The tip column of the main screen's left-hand panel: one button per tip a source offers
// (ShowTip), made from the hidden child "tip" and reused once tapped.
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/screens/TipBtnView.h"

namespace engine {
class GameObject;
}

namespace game {

class TipPanelProxy {
public:
    explicit TipPanelProxy(engine::GameObject* itemGO);
    ~TipPanelProxy();
    TipPanelProxy(const TipPanelProxy&) = delete;
    TipPanelProxy& operator=(const TipPanelProxy&) = delete;

    // Follows ShowTip until ClearData; tips offered meanwhile get no button.
    void SetData();
    void ClearData();
    // ShowTip: [TipInfo].
    void ShowTip(const Payload& o);

    engine::Ref<engine::GameObject> ItemGO;
    engine::Ref<engine::GameObject> templateView;
    std::vector<std::unique_ptr<TipBtnView>> viewList;

private:
    bool listening_ = false;
    Subscriptions subs_;
};

}  // namespace game
