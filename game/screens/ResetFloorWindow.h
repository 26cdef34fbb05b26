#pragma once
// The prestige window of a floor at the top level: the next rank and its badge, and what the
// rank-up does in numbers before the player agrees (the level back to 1, the income a second
// now and after, the stars, the lasting income multiple); a rewarded advert performs the
// prestige, and the floor's row celebrates it.
#include <cstdint>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class FloorInfo;

class ResetFloorWindow : public BaseWindowWrapper<ResetFloorWindow> {
public:
    // Called right after the window was opened for the floor.
    void SetData(FloorInfo* info);
    void Refresh();

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    engine::Ref<engine::Text> txtCurStage;
    engine::Ref<engine::Text> txtNextStage;
    engine::Ref<engine::Text> txtProfit;
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtIncome;
    engine::Ref<engine::Text> txtStars;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnReset;
    FloorInfo* floorInfo = nullptr;

private:
    void OnCloseClick();
    void OnResetClick();
    void SuccessAD(FloorInfo* floor);

    engine::ButtonConnection closeListener_;
    engine::ButtonConnection resetListener_;
};

}  // namespace game
