/*
 * Follows the toast window through its life on game time. ShowTip opens it, the closing animation
 * starts after 1.5 s or on a press of the close button, and the window counts as open until that
 * animation has ended. The tests therefore step the game by fractions of a second and look at the
 * state on either side of each change.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ui/MsgTipWindow.h"
#include "tests/support/GameHarness.h"

namespace {

using game::MsgTipWindow;

// The shipped toast over the main screen of a real start-up.
class MsgTipWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game.RunUntilMain()); }

    // Dereferences the instance unchecked, so the tests call ShowTip first.
    static MsgTipWindow& Tip() { return *MsgTipWindow::Instance(); }
    static std::string Shown() { return Tip().txtTitle->text(); }
    // True while the closing animation plays, when hasOpen is still true.
    static bool Closing() { return Tip().m_anim->IsInState("Close"); }

    testsupport::HeadlessGame game;
};

TEST_F(MsgTipWindowTest, ASecondToastOnlyChangesTheTextAndTheFirstTimerStands) {
    MsgTipWindow::ShowTip("请等待");
    ASSERT_NE(MsgTipWindow::Instance(), nullptr);
    EXPECT_TRUE(Tip().hasOpen);
    EXPECT_EQ(Shown(), "请等待");
    EXPECT_EQ(Tip().gameObject().parent()->name(), "TipsPanel");

    game.RunSeconds(1.0);
    const engine::FormatArg args[] = {50};
    MsgTipWindow::ShowTip("钻石不多，还差{0}", args);
    EXPECT_EQ(Shown(), "钻石不多，还差50");

    // Had the second toast restarted the timer, closing would begin at 2.5 s; seeing it between
    // 1.4 s and 1.6 s shows that the first timer still counts.
    game.RunSeconds(0.4);  // 1.4 s after the first toast
    EXPECT_FALSE(Closing());
    game.RunSeconds(0.2);  // 1.6 s: the closing animation plays
    EXPECT_TRUE(Closing());
    EXPECT_TRUE(Tip().hasOpen);
    game.RunSeconds(0.3);  // 1.9 s
    EXPECT_TRUE(Tip().hasOpen);
    game.RunSeconds(0.2);  // 2.1 s: closed
    EXPECT_FALSE(Tip().hasOpen);
    EXPECT_FALSE(Tip().gameObject().activeSelf());
}

TEST_F(MsgTipWindowTest, TheCloseButtonEndsTheToastEarlyAndItOpensAfreshNextTime) {
    MsgTipWindow::ShowTip("请等待");
    game.RunFrames(2);
    ASSERT_TRUE(engine::EventSystem::Click(Tip().btnClose->gameObject()));
    game.RunFrames(1);
    EXPECT_TRUE(Closing());
    // Long enough for the closing animation to finish.
    game.RunSeconds(0.6);
    EXPECT_FALSE(Tip().hasOpen);

    MsgTipWindow::ShowTip("请等待");
    game.RunFrames(1);
    EXPECT_TRUE(Tip().m_anim->IsInState("Show")) << "the animator starts over";
    game.RunSeconds(1.2);
    EXPECT_TRUE(Tip().hasOpen) << "a full 1.5 s again";
}

}  // namespace
