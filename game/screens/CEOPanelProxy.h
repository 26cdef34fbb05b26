#pragma once
// The row of hired CEOs on the main screen: one portrait button per CEO above level 0, in
// table order, rebuilt whenever a CEO levels up. Its buttons are copies of the child
// "Ceo00 (1)", which itself stays hidden.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/screens/CEOPanelBtnView.h"

namespace game {

class CEOPanelProxy {
public:
    explicit CEOPanelProxy(engine::GameObject* itemGO);
    ~CEOPanelProxy();
    CEOPanelProxy(const CEOPanelProxy&) = delete;
    CEOPanelProxy& operator=(const CEOPanelProxy&) = delete;

    // Shows the hired CEOs and follows CEOUpgrade until ClearData.
    void SetData();
    void ClearData();
    void Refresh();

    // The buttons made so far, shown or not.
    const std::vector<std::unique_ptr<CEOPanelBtnView>>& buttons() const { return buttons_; }

private:
    void OnCEOUpgrade(const Payload& payload);

    engine::Ref<engine::GameObject> itemGO_;
    engine::Ref<engine::GameObject> btnTemplate_;
    std::vector<std::unique_ptr<CEOPanelBtnView>> buttons_;
    bool listening_ = false;
    Subscriptions subs_;
};

}  // namespace game
