#pragma once
// Opens from a floor's animal picture: the floor's animal (or its skin) with its two parents;
// a floor without its skin is offered the skin for a rewarded advert.
#include <cstdint>
#include <string>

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

    engine::Button* btnOK = nullptr;
    engine::UiImage* imgIcon = nullptr;
    engine::Button* btnClose = nullptr;
    engine::Button* btnSwitch = nullptr;
    engine::UiImage* imgIcon1 = nullptr;
    engine::UiImage* imgIcon2 = nullptr;
    std::string preKey;   // the larger parent ID
    std::string lastKey;  // the smaller parent ID
    bool hasSkin = false;
    bool isOnSkin = false;
    engine::Button* btnADOK = nullptr;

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
