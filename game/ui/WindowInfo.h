#pragma once
// The settings a window template gives its window: layer, animations, close-on-empty, mask,
// positions and group. Authored per window in "ui/Win_<class>"; listed before the window's
// own component so the window finds it while it is being created.
#include "engine/scene/Component.h"
#include "engine/scene/Vec3.h"

namespace engine {
class FieldReader;
}

namespace game {

// The drawing layer a window lives in.
enum class WindowType { Normal = 0, Modal = 1, Tips = 2, System = 3 };

// The animation played when a window opens, and when it closes.
enum class OpenAnimType {
    None = 0,
    Position = 1,
    Scale = 2,
    Alpha = 3,
    ScaleAndAlpha = 4,
    Custom = 5
};

class WindowInfo final : public engine::CopyableComponent<WindowInfo> {
public:
    WindowType windowType = WindowType::Normal;
    OpenAnimType openAnimType = OpenAnimType::None;
    OpenAnimType closeAnimType = OpenAnimType::None;
    float animTime = 0.3f;  // seconds, both animations
    bool closeOnEmpty = false;
    bool mask = false;
    engine::Vec3 defaultPos;  // off screen: where Position opens from and closes to
    engine::Vec3 openPos;
    int group = 0;  // 0: no group

    // Template fields: the names above; enumerations by name ("Modal", "ScaleAndAlpha").
    static void Read(WindowInfo& info, const engine::FieldReader& fields);
};

}  // namespace game
