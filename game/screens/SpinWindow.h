#pragma once
// The prize wheel: one slice per spin table row. Each spin costs a rewarded advert; the prize
// is drawn first, the wheel turns three times and stops on it, and the prize is paid when it
// stops. Spin and close do nothing while the wheel turns; meanwhile the rim's lights take turns.
#include <memory>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/screens/SpinView.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class SpinWindow final : public BaseWindowWrapper<SpinWindow> {
public:
    SpinWindow() = default;
    // A copy finds its own controls and slices.
    SpinWindow(const SpinWindow& other) : BaseWindowWrapper<SpinWindow>(other) {}

    void InitCtrl() override;
    void OnPreOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    // Lays the table's rows out on the slices.
    void RefreshList();
    void OnSpinClick();
    void SuccessAD();
    void StartSpin();
    void OnCloseClick();

    bool Spinning() const { return tweener.IsActive(); }
    const std::vector<std::unique_ptr<SpinView>>& views() const { return viewList; }
    engine::Transform* wheel() const;

    engine::Tween tweener;
    engine::Ref<engine::Button> btnSpin;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::GameObject> spinParent;
    engine::Ref<engine::UiImage> rim;
    std::vector<std::unique_ptr<SpinView>> viewList;

private:
    // Swaps the rim's lit and unlit lights until the wheel stops.
    engine::Routine ChaseLights();

    engine::ButtonConnection spinListener_;
    engine::ButtonConnection closeListener_;
};

}  // namespace game
