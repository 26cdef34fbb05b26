#pragma once
// The shop: a scrolling list with the time-warp group above the boost group. Rows are
// refreshed each time the window opens, not after a purchase.
#include <memory>

#include "engine/scene/Ref.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/screens/BoostGroup.h"
#include "game/screens/TimeWarpGroup.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class ScrollRect;
}

namespace game {

class ShopWindow : public BaseWindowWrapper<ShopWindow> {
public:
    ShopWindow() = default;
    // A copy is a fresh window: it finds its own controls and makes its own rows.
    ShopWindow(const ShopWindow& other) : BaseWindowWrapper<ShopWindow>(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    TimeWarpGroup* timeWarpGroup() const { return timeWarpGroup_.get(); }
    BoostGroup* boostGroup() const { return boostGroup_.get(); }

private:
    // Purchases change nothing on the open window.
    void OnItemChange(const Payload&) {}

    engine::Ref<engine::ScrollRect> scroll_;
    std::unique_ptr<TimeWarpGroup> timeWarpGroup_;
    std::unique_ptr<BoostGroup> boostGroup_;
    Subscriptions subs_;
};

}  // namespace game
