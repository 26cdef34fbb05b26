#pragma once
// One dimming mask of the window manager's pool, lent to a masked window while it is open.
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

enum class UIMaskState { None = 0, Use = 1 };

class MaskItemView {
public:
    explicit MaskItemView(engine::GameObject& itemGO) : ItemGO(&itemGO) {}

    // Puts the mask directly behind the window, in the window's layer canvas, and shows it.
    void SetData(engine::Transform& winTR);
    // Back to the pool: hidden, free for the next masked window.
    void ClearData();

    engine::Ref<engine::GameObject> ItemGO;
    UIMaskState State = UIMaskState::None;
};

}  // namespace game
