#pragma once
// One mission slot in the mission window: description, reward, progress bar and the collect
// button (covered while the mission is not done). After a collection the row slides out to
// the right, takes the slot's new mission and slides back in from the left.
#include "engine/anim/Tween.h"
#include "engine/scene/GameObject.h"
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
    engine::GameObject& gameObject() const { return row_; }
    MissionInfo* info() const { return info_; }

private:
    void OnCollectClick();
    void Show();
    float SlideDistance() const;

    engine::GameObject& row_;
    MissionInfo* info_ = nullptr;
    engine::GameObject* bg_ = nullptr;
    engine::Text* txtDesc_ = nullptr;
    engine::UiImage* imgFill_ = nullptr;
    engine::Button* btnCollect_ = nullptr;
    engine::ButtonConnection click_;
    engine::Text* txtReward_ = nullptr;
    engine::GameObject* collectUnactive_ = nullptr;
    engine::Tween slide_;
    bool sliding_ = false;
};

}  // namespace game
