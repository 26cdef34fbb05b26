#pragma once
// The reveal after something new was obtained: a bought animal alone, or the two parents of a
// merge turning into the result. Confirming asks for an interstitial advert; after a merge it
// also closes the merge window.
#include <cstdint>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Animator;
class Button;
class UiImage;
}  // namespace engine

namespace game {

class NewFloorWindow : public BaseWindowWrapper<NewFloorWindow> {
public:
    // One animal: the picture key + "/animal" + animalID ("animal/animal3" after a purchase).
    void SetData(const std::string& key, const std::string& animalID, bool isUnlock);
    // A merge result, by its animal key ("7_3").
    void SetData(const std::string& mergeIcon);
    // The confirm button grows in.
    void BtnAnim();

    void InitCtrl() override;
    void InitMsg() override;
    void ClearMsg() override;

    engine::Button* btnOK = nullptr;
    engine::UiImage* imgIcon = nullptr;
    bool isUnlock = false;
    engine::UiImage* imgIcon1 = nullptr;
    engine::UiImage* imgIcon2 = nullptr;
    engine::UiImage* imgMergeIcon = nullptr;
    engine::Animator* synthesis = nullptr;
    engine::UiImage* imgBG = nullptr;
    const float time = 0.5f;

private:
    void OnOKClick();

    engine::ButtonConnection okListener_;
    engine::Tween btnTween_;
};

}  // namespace game
