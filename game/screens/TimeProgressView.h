#pragma once
// One countdown row of the timer panel: an icon and the time left of one reward.
#include "engine/scene/Ref.h"
#include "game/features/FlyRewardType.h"

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class TimeProgressView {
public:
    // The row `itemGO`, hidden until shown.
    TimeProgressView(engine::GameObject* itemGO, FlyRewardType type);

    void Show(bool show);
    void Refresh();

    engine::Ref<engine::GameObject> ItemGO;
    FlyRewardType FLyType;
    bool IsShow = false;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Text> txtTime;
};

}  // namespace game
