#pragma once
// One tip button of the main screen's tip column. While it shows a tip, a tap opens the tip's
// window (cash gift, chest or guide hint); the button then forgets the tip and hides, ready to
// be reused for the next one.
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class UiImage;
}  // namespace engine

namespace game {

class TipInfo;
class TipPanelProxy;

class TipBtnView {
public:
    // Finds "BtnInformation" and its image below `go` and listens for taps.
    TipBtnView(engine::GameObject& go, TipPanelProxy* owner);
    TipBtnView(const TipBtnView&) = delete;
    TipBtnView& operator=(const TipBtnView&) = delete;

    // Shows the tip (not owned) for the current factory, last in the column.
    void Show(TipInfo* tip);
    void OnClick();

    engine::Ref<engine::GameObject> go;
    TipInfo* tipInfo = nullptr;
    bool isShow = false;
    engine::Ref<engine::Button> btnTip;
    engine::Ref<engine::UiImage> imgIcon;
    int factoryID = 0;
    TipPanelProxy* tipPanel = nullptr;

private:
    void Hide();

    engine::ButtonConnection clickListener_;
};

}  // namespace game
