#pragma once
// One countdown row of the timer panel: an icon with what it multiplies, and the time left of
// one reward (the double income) or of one running boost type.
#include "engine/scene/Ref.h"
#include "game/features/FlyRewardType.h"

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class BoostTimer;

class TimeProgressView {
public:
    // The row `itemGO`, hidden until shown.
    TimeProgressView(engine::GameObject* itemGO, FlyRewardType type);
    // A row counting down a boost type: its badge says the boost's multiple.
    TimeProgressView(engine::GameObject* itemGO, const BoostTimer& timer);

    void Show(bool show);
    void Refresh();
    // Seconds the row's reward or boost still runs.
    std::int64_t SecondsLeft() const;

    engine::Ref<engine::GameObject> ItemGO;
    FlyRewardType FLyType;
    const BoostTimer* boost = nullptr;
    bool IsShow = false;
    engine::Ref<engine::UiImage> imgIcon;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtMultiple;
};

// "x2", "x1000": a multiple as the badges show it.
std::string MultipleText(float multiple);

}  // namespace game
