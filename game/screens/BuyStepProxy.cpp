/*
 * Moves the stored buy step on with each click, relabels the toggle and has the floor rows
 * refresh. The step is not held in this class: it is read back from storage each time, so the
 * label shows what was stored last.
 */
#include "game/screens/BuyStepProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/UpgradeStep.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/ui/Util.h"

namespace game {

BuyStepProxy::BuyStepProxy(engine::GameObject& button)
    : btnStep(button.GetComponent<engine::Button>()),
      txtStep(Util::GetChildControl<engine::Text>(button, "Text")) {}

void BuyStepProxy::OnOpen() {
    // The connected() test keeps a repeated OnOpen from adding a second listener, which would
    // advance two steps per click.
    if (btnStep && !click_.connected()) click_ = btnStep->AddListener([this] { OnClick(); });
    Fresh();
}

void BuyStepProxy::OnClose() {
    click_.Disconnect();
}

void BuyStepProxy::Fresh() {
    // Shown once there is a floor to buy levels for.
    if (btnStep)
        Util::SetExpandActive(&btnStep->gameObject(),
                              FactoryMgr::Instance().GetUnlcokFloorCount() > 0);
    const BuyStep step = StoredBuyStep();
    if (step == BuyStep::Max)
        Util::SetTextFormat(txtStep, "购买最大");
    else
        Util::SetTextFormat(txtStep, "购买×{0}", static_cast<int>(step));
}

void BuyStepProxy::OnClick() {
    // Stored before Fresh, which reads the step back for its label.
    StoreBuyStep(NextBuyStep(StoredBuyStep()));
    Fresh();
    if (FactoryView* rows = FactoryViewMgr::Instance().currentFactoryView) rows->RefreshFloor();
}

}  // namespace game
