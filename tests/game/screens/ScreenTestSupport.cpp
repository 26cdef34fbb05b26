#include "tests/game/screens/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include "engine/ui/UiDefaultResources.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/screens/NewFloorWindow.h"
#include "game/ui/WindowMgr.h"

namespace screens_test {

MainScreen::MainScreen() {
    // Real sprites and texts, as in a window, so that sprite names and text layouts are kept.
    engine::UiDefaultResources::Install();
    EXPECT_TRUE(game.RunUntilMain());
    game.RunSeconds(0.5);  // the loading window fades out over the main screen first
}

void MainScreen::UnlockFloor(const std::string& animalKey) {
    game::FactoryMgr::Instance().FloorUnlock(animalKey, true);
    // The merge shows its reveal over the main screen; put it away as its confirm would.
    game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
    game.RunFrames(1);
}

game::FloorInfo& MainScreen::floor(int floorID) {
    game::FactoryMgr& factories = game::FactoryMgr::Instance();
    return *factories.GetFacotryInfoFromID(factories.CurFactoryID())->GetFloorInfoFromID(floorID);
}

engine::GameObject& MainScreen::at(const std::string& path) {
    engine::GameObject* found = window().gameObject().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

std::string MainScreen::listOrder() {
    std::string order;
    for (const auto& child : at("Root/Scroll/Viewport").children()) {
        if (!order.empty()) order += " ";
        order += child->name() + (child->activeSelf() ? "" : "(hidden)");
    }
    return order;
}

engine::UiActionResult MainScreen::click(engine::GameObject& control) {
    game.RunFrames(1);
    engine::UiActionResult result = engine::EventSystem::Click(control);
    game.RunFrames(1);
    return result;
}

}  // namespace screens_test
