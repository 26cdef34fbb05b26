/*
 * Enters three component types in the registry. Each string must stay equal to the name the
 * templates use, or their lookup misses it.
 */
#include "game/screens/ScreenComponents.h"

#include "engine/ui/ComponentRegistry.h"
#include "game/screens/FxEarnProxy.h"
#include "game/screens/MainWindow.h"
#include "game/screens/TopDataWindow.h"

namespace game {

void RegisterScreenComponents() {
    engine::ComponentRegistry::Register<MainWindow>("MainWindow");
    engine::ComponentRegistry::Register<TopDataWindow>("TopDataWindow");
    engine::ComponentRegistry::Register<FxEarnProxy>("FxEarnProxy");
}

}  // namespace game
