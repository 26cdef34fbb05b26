#pragma once
// The base of the tip windows: the five common controls under "Root/BG", the tip shown, and
// its close and OK buttons wired to OnCloseClick and OnOKClick while the window is open.
// Closing the window recycles the tip, which frees its source's slot.
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/BaseWindowWrapper.h"
#include "game/ui/Util.h"

namespace game {

class TipInfo;

// Info: the tip type (anything with Recycle()); the tip windows use TipInfo.
template <typename T, typename Info = TipInfo>
class TipInfoWindow : public BaseWindowWrapper<T> {
public:
    virtual void OnCloseClick() {}
    virtual void OnOKClick() {}
    virtual void Refresh() {}

    void InitCtrl() override {
        const engine::GameObject& root = this->gameObject();
        btnClose = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
        btnOK = Util::GetChildControl<engine::Button>(root, "Root/BG/btnOK");
        txtTitle = Util::GetChildControl<engine::Text>(root, "Root/BG/title");
        txtBtn = Util::GetChildControl<engine::Text>(root, "Root/BG/btnOK/Text");
        imgIcon = Util::GetChildControl<engine::UiImage>(root, "Root/BG/icon");
    }
    void OnPreOpen() override { Refresh(); }
    void OnOpen() override {}
    void OnPreClose() override {
        BaseWindow::OnPreClose();
        if (tipInfo) tipInfo->Recycle();
        tipInfo = nullptr;
    }
    void InitMsg() override {
        if (btnClose) closeListener_ = btnClose->AddListener([this] { OnCloseClick(); });
        if (btnOK) okListener_ = btnOK->AddListener([this] { OnOKClick(); });
    }
    void ClearMsg() override {
        closeListener_.Disconnect();
        okListener_.Disconnect();
    }

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtBtn;
    engine::Ref<engine::UiImage> imgIcon;
    Info* tipInfo = nullptr;

private:
    engine::ButtonConnection closeListener_;
    engine::ButtonConnection okListener_;
};

}  // namespace game
