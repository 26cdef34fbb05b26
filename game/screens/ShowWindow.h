#pragma once
// Opens from a floor's animal picture: the floor's animal (or its skin) with its two parents;
// a floor without its skin is offered the skin for a rewarded advert.
#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace game {

class ShowWindow : public BaseWindowWrapper<ShowWindow> {
public:
    // Fills the window for the key the floor shows and opens it.
    void SetData(const std::string& AnimalKey, bool hasSkin, bool onSkin);

    void InitCtrl() override;
    void OnOpen() override;
    void InitMsg() override;
    void ClearMsg() override;

    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnSwitch;
    engine::Ref<engine::UiImage> imgIcon1;
    engine::Ref<engine::UiImage> imgIcon2;
    std::string preKey;   // the larger parent ID
    std::string lastKey;  // the smaller parent ID
    bool hasSkin = false;
    bool isOnSkin = false;
    engine::Ref<engine::Button> btnADOK;

private:
    void OnSwitchClick();
    void OnADOKClick();
    // Gives the floor carrying `key` its skin, free, and closes.
    void Merge(const std::string& key);
    static void Close();

    engine::ButtonConnection okListener_;
    engine::ButtonConnection closeListener_;
    engine::ButtonConnection switchListener_;
    engine::ButtonConnection adListener_;
};

}  // namespace game
