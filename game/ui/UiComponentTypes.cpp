/*
 * Registers the game's template components by type name, once per process, guarded by a local
 * flag.
 */
#include "game/ui/UiComponentTypes.h"

#include "engine/ui/ComponentRegistry.h"
#include "game/ui/LangProxy.h"
#include "game/ui/RotateProxy.h"
#include "game/ui/SafeAdapt.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowInfo.h"

namespace game {

void RegisterUiComponentTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    using engine::ComponentRegistry;
    ComponentRegistry::Register<WindowInfo>("WindowInfo", &WindowInfo::Read);
    // No read function is passed: the root takes no template fields and finds its canvases by
    // child name in Awake.
    ComponentRegistry::Register<UIRootTwoD>("UIRootTwoD");
    ComponentRegistry::Register<LangProxy>("LangProxy", &LangProxy::Read);
    ComponentRegistry::Register<RotateProxy>("RotateProxy", &RotateProxy::Read);
    ComponentRegistry::Register<SafeAdapt>("SafeAdapt", &SafeAdapt::Read);
}

}  // namespace game
