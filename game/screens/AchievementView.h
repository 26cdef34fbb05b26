#pragma once
// One achievement in the achievement window: name, line, progress bar with its numbers, and
// the collect button with the diamonds (grey until earned, replaced by "collected" after).
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class RefAchievement;

class AchievementView {
public:
    // Finds the row's controls and listens to its button for the row's whole life.
    AchievementView(engine::GameObject& row, const RefAchievement& achievement);

    void Refresh();
    int Index() const;
    engine::GameObject& gameObject() const { return *row_; }
    engine::Button* collectButton() const { return btnCollect_.get(); }

private:
    void OnCollectClick();

    engine::Ref<engine::GameObject> row_;
    const RefAchievement& achievement_;
    engine::Ref<engine::Text> txtName_;
    engine::Ref<engine::Text> txtDesc_;
    engine::Ref<engine::UiImage> imgFill_;
    engine::Ref<engine::Text> txtProgress_;
    engine::Ref<engine::Button> btnCollect_;
    engine::Ref<engine::Text> txtReward_;
    engine::Ref<engine::UiImage> imgReward_;
    engine::Ref<engine::GameObject> collectUnactive_;
    engine::Ref<engine::GameObject> done_;
    engine::ButtonConnection click_;
};

}  // namespace game
