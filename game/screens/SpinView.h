#pragma once
// One slice of the prize wheel: turned to its place on the wheel, with the icon and amount of
// its spin table row.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class SpinInfo;

class SpinView {
public:
    // The slice's object below the wheel; lives as long as the window.
    explicit SpinView(engine::GameObject& itemGO);

    void SetData(SpinInfo& info, float angle);
    // A slice the table has no row for.
    void Clear();

    engine::GameObject& gameObject() const { return *itemGO_; }

    SpinInfo* spinInfo = nullptr;
    float angle = 0.0f;

private:
    engine::Ref<engine::GameObject> itemGO_;
    engine::Ref<engine::UiImage> imgIcon_;
    engine::Ref<engine::Text> txtCount_;
};

}  // namespace game
