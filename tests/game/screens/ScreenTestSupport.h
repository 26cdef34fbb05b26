#pragma once
// A real start-up, headless, with the main screens open, and short ways to their controls.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/screens/FloorView.h"
#include "game/screens/MainWindow.h"
#include "game/screens/TopDataWindow.h"
#include "tests/support/GameHarness.h"

namespace screens_test {

class MainScreen {
public:
    MainScreen();

    // Opens the next locked floor of the current factory with this animal pair, without cost.
    void UnlockFloor(const std::string& animalKey);

    game::MainWindow& window() { return *game::MainWindow::Instance(); }
    game::TopDataWindow& top() { return *game::TopDataWindow::Instance(); }
    game::FloorView* row(int floorID) {
        return game::FactoryViewMgr::Instance().GetFloorView(floorID);
    }
    game::FloorInfo& floor(int floorID);
    // The object at a child path below the main window (must exist).
    engine::GameObject& at(const std::string& path);
    // Names of the children of "Root/Scroll/Viewport", in order, with their active flags.
    std::string listOrder();
    // A click at the control's centre through the event system, after a frame laid it out.
    engine::UiActionResult click(engine::GameObject& control);

    testsupport::HeadlessGame game;
};

}  // namespace screens_test
