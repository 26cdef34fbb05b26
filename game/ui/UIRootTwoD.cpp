/*
 * Keeps the single UI root and sorts windows into its four layers. Instance builds the root from
 * its template when none has registered, Awake records the root and looks up its canvases, and
 * SortWindow then parents windows to them.
 */
#include "game/ui/UIRootTwoD.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TemplateLibrary.h"
#include "game/ui/UiComponentTypes.h"

namespace game {

UIRootTwoD* UIRootTwoD::Instance() {
    if (!instance_) {
        RegisterUiComponentTypes();
        // The result is not needed: Awake sets instance_ while the template is built, and the
        // return below relies on that.
        engine::TemplateLibrary::Instantiate(kTemplatePath, nullptr);
    }
    return instance_.get();
}

void UIRootTwoD::Awake() {
    // A duplicate leaves here before touching instance_, so the first root and its canvases stay
    // in use.
    if (instance_ && instance_.get() != this) {
        engine::Scene::Destroy(&gameObject());
        engine::Log::Info(" UIRoot2D Already Awaked !!! ");
        return;
    }
    instance_ = this;
    normalCanvas = gameObject().Find("NormalPanel");
    modalCanvas = gameObject().Find("ModalPanel");
    tipCanvas = gameObject().Find("TipsPanel");
    systemCanvas = gameObject().Find("SystemPanel");
    engine::Scene::DontDestroyOnLoad(&gameObject());
}

void UIRootTwoD::SortWindow(engine::Transform& winTransform, WindowType winType) {
    engine::GameObject* canvas = nullptr;
    switch (winType) {
        case WindowType::Normal:
            canvas = normalCanvas;
            break;
        case WindowType::Modal:
            canvas = modalCanvas;
            break;
        case WindowType::Tips:
            canvas = tipCanvas;
            break;
        case WindowType::System:
            canvas = systemCanvas;
            break;
        default:
            return;
    }
    if (canvas) winTransform.gameObject().SetParent(canvas, false);
}

}  // namespace game
