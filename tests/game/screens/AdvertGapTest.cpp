/*
 * Checks that a rewarded advert pays once when its button is pressed again in the gap between the
 * advert closing and the reward arriving. One parameterised test runs for several windows; an
 * AdvertButton tells it how to open the window, which button to press and how to count payouts.
 * The test presses, runs to the end of the advert, presses again and then lets enough time pass
 * for a second payout to show. Payouts are compared as a difference from a count taken before the
 * first press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "game/ads/AdManager.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/features/TipGift.h"
#include "game/features/TipMgr.h"
#include "game/screens/FlyRewardWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/OfflineWindow.h"
#include "game/screens/ResetFloorWindow.h"
#include "game/screens/ShowWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/screens/TipGiftWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/OverlayTestSupport.h"
#include "tests/support/MessageLog.h"

using game::FactoryMgr;
using game::WindowMgr;
using popup_test::Click;

namespace {

// Looks the floor up again on every call, so a caller that counts ranks reads the present state.
// Factory 1 and its floor 1 must exist, as the pointers are not checked.
game::FloorInfo& FirstFloor() {
    return *FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(1);
}

// A window whose button plays a rewarded advert, and how its payout is counted.
struct AdvertButton {
    const char* name;
    // Brings the window up with something to offer and returns its root object, from which the
    // button's path is resolved.
    std::function<engine::GameObject&()> open;
    const char* button;
    // Payouts so far: coins flown, ranks the floor rose, or skins unlocked.
    std::function<int(const testsupport::MessageLog&)> paid;
};
// GoogleTest finds this overload through the parameter's type and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const AdvertButton& c, std::ostream* out) {
    *out << c.name;
}

// Counts the messages and not the amount of coins, so a payout of any size adds one for each
// ShowFlyCoin sent.
int CoinsFlown(const testsupport::MessageLog& log) {
    return static_cast<int>(log.Count(game::SendType::ShowFlyCoin));
}
int SkinsUnlocked(const testsupport::MessageLog& log) {
    return static_cast<int>(log.Count(game::SendType::OnSkinUnlock));
}

class AdvertGapTest : public overlay_test::OverlayTest,
                      public testing::WithParamInterface<AdvertButton> {
protected:
    // The base class has to start the game before the managers can be used. NewFloorWindow is
    // closed and a frame is run so that it does not share the screen with the window under test.
    void SetUp() override {
        OverlayTest::SetUp();
        FactoryMgr::Instance().FloorUnlock("1_2", true);  // something earns
        WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
        Frame();
    }
    // Frames until the advert has closed; its reward is still on its way.
    void RunToTheAdvertsEnd() {
        // Held by reference, so the loop below reads the current IsPlayingAD on each pass.
        const game::AdManager& ads = game::AdManager::Instance();
        // Steps of 0.01 seconds stop the clock just after the advert closes, so the reward's delay
        // has hardly begun. The limit of 600 steps, 6 seconds of game time, keeps an advert that
        // does not end from hanging the test.
        for (int frame = 0; frame < 600 && ads.IsPlayingAD; ++frame) game->RunSeconds(0.01);
        ASSERT_FALSE(ads.IsPlayingAD);
    }
};

TEST_P(AdvertGapTest, PressingAgainBeforeTheRewardArrivesStillPaysOnce) {
    const AdvertButton& c = GetParam();
    engine::GameObject& root = c.open();
    game->RunSeconds(0.5);  // past the opening animation
    // The log has to exist before the first press to hear the messages that follow. The count
    // before matters for the floor's rank, which need not start at zero.
    testsupport::MessageLog log({game::SendType::ShowFlyCoin, game::SendType::OnSkinUnlock});
    const int before = c.paid(log);

    Click(root, c.button);
    RunToTheAdvertsEnd();
    // If the reward were already here, the second press would come after the gap and the test
    // would prove nothing.
    ASSERT_EQ(c.paid(log), before) << "paid before the reward's delay";
    Click(root, c.button);  // the card is gone, the window still shows its offer
    // Gives a second advert, if the press started one, time to finish and pay. The difference
    // would then be 2 instead of 1.
    for (int i = 0; i < 3; ++i) RunPastAdvert();  // any second advert and a wheel's turn

    EXPECT_EQ(c.paid(log) - before, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachWindow, AdvertGapTest,
    testing::Values(AdvertButton{"FlyCash",
                                 []() -> engine::GameObject& {
                                     game::FlyRewardWindow& window =
                                         *game::FlyRewardWindow::Instance();
                                     window.OpenWindow(game::FlyRewardType::Coin, 1500.0);
                                     return window.gameObject();
                                 },
                                 "Root/BG/btnCollect", CoinsFlown},
                    AdvertButton{
                        "Prestige",
                        []() -> engine::GameObject& {
                            WindowMgr::Instance().OpenWindow<game::ResetFloorWindow>();
                            game::ResetFloorWindow& window = *game::ResetFloorWindow::Instance();
                            // The window gets the same floor whose PrestigeLv is read as the
                            // payout, so a rise in rank is seen directly, without a message.
                            window.SetData(&FirstFloor());
                            return window.gameObject();
                        },
                        "Root/BG/Buttons/btnAD",
                        [](const testsupport::MessageLog&) { return FirstFloor().PrestigeLv(); }},
                    AdvertButton{"GiftTimesTen",
                                 []() -> engine::GameObject& {
                                     game::TipGiftWindow& window = *game::TipGiftWindow::Instance();
                                     // A gift of type Cash is chosen because its payout is counted
                                     // through ShowFlyCoin.
                                     window.OpenWindow(game::TipMgr::Instance().tipGift.GetGiftTip(
                                         game::TipGiftType::Cash));
                                     return window.gameObject();
                                 },
                                 "Root/BG/btnAD", CoinsFlown},
                    AdvertButton{"Wheel",
                                 []() -> engine::GameObject& {
                                     WindowMgr::Instance().OpenWindow<game::SpinWindow>();
                                     return game::SpinWindow::Instance()->gameObject();
                                 },
                                 "Root/BG/layout/btnHire", CoinsFlown},
                    AdvertButton{"OfflineTimesTwo",
                                 []() -> engine::GameObject& {
                                     game::OfflineWindow& window = *game::OfflineWindow::Instance();
                                     window.OpenWindow(600);
                                     return window.gameObject();
                                 },
                                 "Root/BG/btnAD", CoinsFlown},
                    AdvertButton{"Skin",
                                 []() -> engine::GameObject& {
                                     // The floor is unlocked first because the window below is
                                     // filled for it, and NewFloorWindow is closed again for the
                                     // same reason as in SetUp.
                                     FactoryMgr::Instance().FloorUnlock("3_7", true);
                                     WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
                                     game::ShowWindow& window = *game::ShowWindow::Instance();
                                     window.SetData("3_7", false, false);
                                     return window.gameObject();
                                 },
                                 "Root/btnADOK", SkinsUnlocked}));

}  // namespace
