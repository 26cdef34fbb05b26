#pragma once
// The reveal after something new was obtained: a bought animal alone, or the two parents of a
// merge turning into the result, with its name and what it is: the floor it opened and that
// floor's income a second, or the floor whose skin it is. Confirming asks for an interstitial
// advert; after a merge it also closes the merge window. Light rays grow behind the new animal and
// a burst of stars greets it; both settle within seconds, so an open reveal costs no frames.
#include <cstdint>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/BaseWindowWrapper.h"

namespace engine {
class Animator;
class Button;
class ParticleBurst;
class Text;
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

    engine::Ref<engine::Button> btnOK;
    engine::Ref<engine::UiImage> imgIcon;
    bool isUnlock = false;
    engine::Ref<engine::UiImage> imgIcon1;
    engine::Ref<engine::UiImage> imgIcon2;
    engine::Ref<engine::UiImage> imgMergeIcon;
    engine::Ref<engine::Animator> synthesis;
    engine::Ref<engine::UiImage> imgBG;
    engine::Ref<engine::UiImage> rays;
    engine::Ref<engine::ParticleBurst> burst;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtInfo;
    engine::Ref<engine::Text> txtIncome;
    const float time = 0.5f;

private:
    void OnOKClick();
    // The rays and the burst, once the new animal shows (`delay` seconds from now).
    void Celebrate(float delay);
    // The name and, for a merge, the floor it opened or the floor whose skin it is.
    void ShowWhat(const std::string& key, bool isMerge);

    engine::ButtonConnection okListener_;
    engine::Tween btnTween_;
    engine::Tween raysGrow_;
    engine::Tween raysTurn_;
};

}  // namespace game
