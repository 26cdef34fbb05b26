#pragma once
// One row of the CEO list: icon, level, name, skill lines and the level-up button with its
// price; the lock image covers a CEO not hired yet.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Button;
class ParticleBurst;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class CEOInfo;

class CEOView {
public:
    // Finds the row's controls and listens to its button for the row's whole life.
    explicit CEOView(engine::GameObject& row);

    void SetData(CEOInfo& info);
    void Refresh();

    engine::GameObject& gameObject() const { return *row_; }
    CEOInfo* info() const { return info_; }

private:
    void OnUpgradeClick();

    engine::Ref<engine::GameObject> row_;
    CEOInfo* info_ = nullptr;
    engine::Ref<engine::UiImage> imgIcon_;
    engine::Ref<engine::Text> txtLevel_;
    engine::Ref<engine::Text> txtName_;
    engine::Ref<engine::Text> txtSkill_;
    engine::Ref<engine::Button> btnUpgrade_;
    engine::ButtonConnection click_;
    engine::Ref<engine::Text> txtCost_;
    engine::Ref<engine::ParticleBurst> fxDiamond_;
    engine::Ref<engine::GameObject> unactive_;
};

}  // namespace game
