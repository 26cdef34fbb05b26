/*
 * Checks the window that presents a merged animal and its skin, which is the same pair in reverse
 * order. The key and two flags passed to SetData decide which buttons appear: the advert offer
 * with a close button, or OK with a switch between the two pictures. Accepting the offer plays an
 * advert, gives the floor its skin and then opens the reveal for it. The fixture supplies a floor
 * carrying 3_7 and shows the window.
 */
#include <gtest/gtest.h>

#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/ShowWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/OverlayTestSupport.h"

using game::FactoryMgr;
using game::NewFloorWindow;
using game::ShowWindow;
using overlay_test::SpriteAt;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::ShownAt;

namespace {

class ShowWindowTest : public overlay_test::OverlayTest {
protected:
    // A floor carrying 3_7, its reveal put away.
    game::FloorInfo& FloorWith37() {
        // This floor must be the first one opened, because floor 1 is fetched below and its key is
        // checked.
        FactoryMgr::Instance().FloorUnlock("3_7", true);
        game::WindowMgr::Instance().CloseWindow<NewFloorWindow>();
        game::FloorInfo* floor =
            FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(1);
        EXPECT_EQ(floor->AnimalKey(), "3_7");
        return *floor;
    }
    ShowWindow& Show(const std::string& key, bool hasSkin, bool onSkin) {
        ShowWindow* window = ShowWindow::Instance();
        // SetData also opens the window, so no separate OpenWindow call is made.
        window->SetData(key, hasSkin, onSkin);
        game->RunSeconds(0.3);  // past the opening animation
        return *window;
    }
};

TEST_F(ShowWindowTest, AFloorWithoutItsSkinOffersItForAnAdvert) {
    game::FloorInfo& floor = FloorWith37();
    ShowWindow& window = Show("3_7", false, false);
    const engine::GameObject& root = window.gameObject();

    EXPECT_EQ(SpriteAt(root, "Root/imgBG/imgIcon"), "Fusion/animal3_7");
    EXPECT_EQ(SpriteAt(root, "Root/Image/imgBG1/imgIcon"),
              "animal/animal7");  // the larger parent first
    EXPECT_EQ(SpriteAt(root, "Root/Image/imgBG2/imgIcon"), "animal/animal3");
    EXPECT_TRUE(ShownAt(root, "Root/btnADOK"));
    EXPECT_TRUE(ShownAt(root, "Root/btnClose"));
    EXPECT_FALSE(ShownAt(root, "Root/btnOK"));
    // There is nothing to switch to until the skin is owned.
    EXPECT_FALSE(ShownAt(root, "Root/imgBG/btnSwitch"));

    Click(root, "Root/btnADOK");
    RunPastAdvert();

    EXPECT_TRUE(floor.hasSkin);
    // The skin of 3_7 is 7_3: the parents swap places.
    EXPECT_EQ(floor.SkinKey(), "7_3");
    EXPECT_FALSE(window.hasOpen);
    // The reveal replaces this window and must show the skin's picture, not the one of 3_7.
    NewFloorWindow* reveal = NewFloorWindow::Instance();
    ASSERT_TRUE(reveal->hasOpen);
    EXPECT_EQ(SpriteAt(reveal->gameObject(), "Root/Synthesis/imgBG/imgIcon"), "Fusion/animal7_3");
}

TEST_F(ShowWindowTest, TheSkinAdvertWhenNoneIsReadyOnlyShowsTheWaitToast) {
    game::FloorInfo& floor = FloorWith37();
    ShowWindow& window = Show("3_7", false, false);
    Click(window.gameObject(), "Root/btnADOK");  // the only loaded advert starts playing

    // The first click used up the advert. No frame runs in between, so the skin has not been
    // granted yet.
    Click(window.gameObject(), "Root/btnADOK");

    EXPECT_EQ(OpenToast(), "请等待");
    EXPECT_TRUE(window.hasOpen);
    EXPECT_FALSE(floor.hasSkin);
}

TEST_F(ShowWindowTest, TheSwitchTogglesBetweenTheTwoOrdersOfAFloorWithItsSkin) {
    // No floor is unlocked here; the flags alone choose the buttons.
    ShowWindow& window = Show("3_7", true, false);
    const engine::GameObject& root = window.gameObject();
    EXPECT_TRUE(ShownAt(root, "Root/btnOK"));
    EXPECT_TRUE(ShownAt(root, "Root/imgBG/btnSwitch"));
    EXPECT_FALSE(ShownAt(root, "Root/btnADOK"));
    EXPECT_FALSE(ShownAt(root, "Root/btnClose"));

    // Starting from 3_7, three clicks give 7_3, 3_7, 7_3, which proves the switch works in both
    // directions more than once.
    for (const char* expected : {"Fusion/animal7_3", "Fusion/animal3_7", "Fusion/animal7_3"}) {
        Click(root, "Root/imgBG/btnSwitch");
        EXPECT_EQ(SpriteAt(root, "Root/imgBG/imgIcon"), expected);
    }

    Click(root, "Root/btnOK");
    EXPECT_FALSE(window.hasOpen);
}

}  // namespace
