#pragma once
// The UI root: four layer canvases, drawn Normal below Modal below Tips below System, that the
// windows are parented to. One per process, kept across scene loads.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/WindowInfo.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class UIRootTwoD final : public engine::CopyableComponent<UIRootTwoD> {
public:
    static constexpr const char* kTemplatePath = "ui/UIRoot";

    // The root in the scene; built from "ui/UIRoot" on first use when the scene has none.
    // nullptr (logged by the template library) when that template is missing.
    static UIRootTwoD* Instance();

    // Parents the window to its layer's canvas, keeping its local layout. Another value does
    // nothing.
    void SortWindow(engine::Transform& winTransform, WindowType winType);

    engine::Ref<engine::GameObject> normalCanvas;  // "NormalPanel"
    engine::Ref<engine::GameObject> modalCanvas;   // "ModalPanel"
    engine::Ref<engine::GameObject> tipCanvas;     // "TipsPanel"
    engine::Ref<engine::GameObject> systemCanvas;  // "SystemPanel"

protected:
    // A second root removes itself; the first finds its canvases and stays across loads.
    void Awake() override;

private:
    static inline engine::Ref<UIRootTwoD> instance_;
};

}  // namespace game
