#pragma once
// One button of the hired-CEO row: the CEO's portrait; a tap opens the CEO's detail window.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Button;
class UiImage;
}  // namespace engine

namespace game {

class CEOInfo;

class CEOPanelBtnView {
public:
    // Finds the button's controls and listens to it for the button's whole life.
    explicit CEOPanelBtnView(engine::GameObject& itemGO);

    void SetData(CEOInfo& info);

    engine::GameObject& gameObject() const { return *itemGO_; }
    CEOInfo* info() const { return info_; }

private:
    void OnClick();

    engine::Ref<engine::GameObject> itemGO_;
    CEOInfo* info_ = nullptr;
    engine::Ref<engine::Button> btnCeo_;
    engine::ButtonConnection click_;
    engine::Ref<engine::UiImage> imgIcon_;
};

}  // namespace game
