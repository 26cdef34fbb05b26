#pragma once
// One row of the CEO list: icon, level, name, skill lines and the level-up button with its
// price; the lock image covers a CEO not hired yet.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Geometry.h"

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
    // Units from the skills' last line to the card's bottom: its frame (16) and a margin.
    static constexpr float kBelowSkills = 32.0f;

    void FitCardToSkills();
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
    // The template's sizes, which a long skill text grows from.
    engine::Vec2 cardSize_;
    engine::Vec2 skillsSize_;
    float skillsTop_ = 0.0f;
};

}  // namespace game
