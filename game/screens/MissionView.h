#pragma once
// One mission slot in the mission window: its type's icon, description, reward, progress bar and
// the collect button (covered while the mission is not done). After a collection the row slides out
// to the right, takes the slot's new mission and slides back in from the left.
#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Button;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class MissionInfo;

class MissionView {
public:
    static constexpr float kSlideTime = 0.5f;

    // Finds the row's controls and listens to its button for the row's whole life.
    explicit MissionView(engine::GameObject& row);

    void SetData(MissionInfo& info);
    // Shows the slot as it stands; held back while a slide runs (the slide shows it midway).
    void Refresh();
    // The slide out and in after the slot was collected.
    void PlayExchange();
    // Ends a running slide at once, showing the slot as it stands.
    void StopExchange();

    bool IsSliding() const { return sliding_; }
    engine::GameObject& gameObject() const { return *row_; }
    MissionInfo* info() const { return info_; }

private:
    void OnCollectClick();
    void Show();
    float SlideDistance() const;

    engine::Ref<engine::GameObject> row_;
    MissionInfo* info_ = nullptr;
    engine::Ref<engine::GameObject> bg_;
    engine::Ref<engine::UiImage> imgType_;
    engine::Ref<engine::Text> txtDesc_;
    engine::Ref<engine::UiImage> imgFill_;
    engine::Ref<engine::Text> txtProgress_;  // "3/5" on the bar
    engine::Ref<engine::Button> btnCollect_;
    engine::ButtonConnection click_;
    engine::Ref<engine::Text> txtReward_;
    engine::Ref<engine::UiImage> imgReward_;
    engine::Ref<engine::GameObject> collectUnactive_;
    engine::Tween slide_;
    bool sliding_ = false;
};

}  // namespace game
