#pragma once
// The always-open strip on top of the main screen: cash and diamonds with their "add"
// buttons, and a close button full-screen windows ask for.
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Vec3.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class TopDataWindow final : public BaseWindowWrapper<TopDataWindow> {
public:
    TopDataWindow() = default;
    // A copy of the template's component finds its own controls in Awake.
    TopDataWindow(const TopDataWindow& other) : BaseWindowWrapper<TopDataWindow>(other) {}

    // `count` coins of `iconStr` burst out at `start` and fly to `final` (world positions).
    void ShowFlyEffect(engine::Vec3 start, engine::Vec3 final, int count,
                       const std::string& iconStr);

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    engine::Ref<engine::Text> txtCurrency;
    engine::Ref<engine::Text> txtDiamond;
    engine::Ref<engine::UiImage> imgCoin;
    engine::Ref<engine::UiImage> imgDiamond;
    engine::Ref<engine::Button> btnAddMoney;
    engine::Ref<engine::Button> btnAddDiamond;
    engine::Ref<engine::Button> btnClose;
    std::string closeWindowName;
    bool isShowOtherWindow = false;

private:
    void FreshCurrency();
    void OnCurrencyChange(const Payload& o);
    void ShowTopClose(const Payload& o);
    void ShowFlyCoin(const Payload& o);
    void OnCloseClick();

    engine::ButtonConnection closeListener_;
    std::vector<engine::ButtonConnection> addListeners_;
    Subscriptions subs_;
};

}  // namespace game
