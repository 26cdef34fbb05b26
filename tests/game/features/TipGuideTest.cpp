/*
 * Checks the hint tips that point the player to other parts of the game: when one is offered,
 * which one is drawn, and how taps retire it. Start builds a tip table from short rows and
 * initialises the tip manager, Run advances time in half-second frames, and Offered reads the
 * announced tips from the message log. Cool-downs make tips usable, and a draw every 120 seconds
 * picks one of those. Tap counts and shown flags live in the local save, so they outlast a
 * restart, while the cool-down timers do not.
 */
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/features/TipGuide.h"
#include "game/features/TipMgr.h"
#include "game/refdata/records/RefTipGuide.h"
#include "tests/game/economy/EconomyTestSupport.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::LocalSave;
using game::SendType;
using game::TipGuide;
using game::TipGuideInfo;
using game::TipInfo;

namespace {

constexpr std::string_view kGuideColumns =
    "tipguide\nIndex\tTipGuideType\tIconStr\tDesc\tTipGuildShowType\tTime\n";

class TipGuideTest : public testing::Test {
protected:
    void SetUp() override { Begin({{1, 1}}); }

    // A fresh game whose floors have these levels (floor id, level).
    void Begin(std::initializer_list<std::pair<int, int>> levels) {
        // The reset comes first because the floors and the log are built on the fresh game. A test
        // that needs other floors calls this again, which also replaces the log made in SetUp.
        features_test::FreshGame();
        economy_test::StartWithLevels(levels);
        log =
            std::make_unique<modifiers_test::MessageLog>(std::vector<SendType>{SendType::ShowTip});
    }

    // The guide table from rows "index type time", e.g. "1\tShop\t30".
    static TipGuide& Start(std::initializer_list<std::string_view> rows) {
        std::string text(kGuideColumns);
        for (std::string_view row : rows) {
            // The row is cut at its second tab and the unvaried cells are put between the parts.
            // "4\tSpin\t1" becomes index 4, type Spin, icon4, desc, Random and time 1. A row with
            // fewer than two tabs would not be split correctly.
            std::string cells(row);
            const size_t type = cells.find('\t');
            const size_t time = cells.find('\t', type + 1);
            text += cells.substr(0, time) + "\ticon" + cells.substr(0, type) + "\tdesc\tRandom" +
                    cells.substr(time) + "\n";
        }
        modifiers_test::LoadTable<game::RefTipGuide>(text);
        game::TipMgr::Instance().Init();
        return game::TipMgr::Instance().tipGuide;
    }
    // Half-second frames go straight to the guide source, so gift tips are not updated here. Two
    // frames make one second.
    static void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 2); ++frame) {
            engine::Time::Advance(0.5f);
            game::TipMgr::Instance().tipGuide.m_Update();
        }
    }
    // Throws for an index that is not in the list, so a dropped row fails the test with a message.
    static TipGuideInfo& Tip(int index) {
        for (const auto& tip : game::TipMgr::Instance().tipGuide.infoList) {
            auto& guide = static_cast<TipGuideInfo&>(*tip);
            if (guide.refTipGuide.Index == index) return guide;
        }
        throw std::runtime_error("no guide tip " + std::to_string(index));
    }
    // The indexes of the tips offered since the last call.
    std::vector<int> Offered() {
        // Clears the log after reading, so a second call without new offers returns an empty list.
        std::vector<int> indexes;
        for (const game::Payload& sent : log->Of(SendType::ShowTip))
            indexes.push_back(
                dynamic_cast<TipGuideInfo&>(*sent.GetRef<TipInfo>(0)).refTipGuide.Index);
        log->Clear();
        return indexes;
    }

    // Made after the game is reset, so it listens on the fresh bus.
    std::unique_ptr<modifiers_test::MessageLog> log;
};

TEST_F(TipGuideTest, ATipIsOfferedAtTheFirstDrawAfterItsCoolDown) {
    struct Case {
        float coolDown;
        double firstOffer;
    };
    // Draws fall at 120, 240 and so on. A tip ready after 30 seconds waits for the first draw, one
    // ready at exactly 120 still makes it, and one needing 150 has to wait for 240.
    for (const Case& c : {Case{30, 120}, Case{120, 120}, Case{150, 240}}) {
        // Each case needs its own fresh game, since the draw clock and the log would otherwise
        // carry over.
        SetUp();
        Start({"1\tShop\t" + std::to_string(static_cast<int>(c.coolDown))});
        Run(c.firstOffer - 0.5);
        EXPECT_TRUE(Offered().empty()) << c.coolDown;
        Run(0.5);
        EXPECT_EQ(Offered(), std::vector<int>{1}) << c.coolDown;
    }
}

TEST_F(TipGuideTest, ATipWithoutCoolDownNeverBecomesUsable) {
    // Zero means the tip has no countdown to finish, so it stays unusable through all five draws
    // in 600 seconds.
    Start({"1\tShop\t0"});
    Run(600);
    EXPECT_TRUE(Offered().empty());
    EXPECT_FALSE(Tip(1).canUse);
}

TEST_F(TipGuideTest, TheTipOfferedLastIsNeverDrawnNext) {
    Start({"1\tShop\t1", "2\tSpin\t1"});
    // Each scripted number is a position among the candidates. The first draw has both tips, so 1
    // picks tip 2. After that the previous tip is left out, and 0 picks the single one remaining.
    engine::Random::ScriptInts({1, 0, 0});
    Run(120);
    EXPECT_EQ(Offered(), std::vector<int>{2});
    Tip(2).Recycle();
    Run(120);
    EXPECT_EQ(Offered(), std::vector<int>{1});
    Tip(1).Recycle();
    Run(120);  // the draw of 0 picks the first candidate, and tip 1 is not one
    EXPECT_EQ(Offered(), std::vector<int>{2});
}

TEST_F(TipGuideTest, AtMostTwoTipsAreOutAndTheCoolDownsWaitMeanwhile) {
    // Tips 1 and 2 come out at 120 and 240 seconds. By then tip 3 has counted down from 300 to 60,
    // and it must stay there for as long as both places are taken.
    TipGuide& guide = Start({"1\tShop\t1", "2\tSpin\t1", "3\tMission\t300"});
    engine::Random::ScriptInts({0, 0});
    Run(240);
    EXPECT_EQ(Offered().size(), 2u);
    EXPECT_EQ(guide.curShowCount, 2);
    Run(600);
    EXPECT_TRUE(Offered().empty());
    EXPECT_EQ(Tip(3).curTime, 60.0f);  // counted down only until the second tip came out
    Tip(1).Recycle();
    EXPECT_EQ(guide.curShowCount, 1);
    EXPECT_EQ(Tip(1).curTime, 1.0f);  // its cool-down starts again
}

TEST_F(TipGuideTest, AnUpgradeTipWaitsForAFloorBelowTheTopLevel) {
    // Level 25 is the top level, so with all ten floors there an upgrade tip has nothing to point
    // at.
    Begin({{1, 25},
           {2, 25},
           {3, 25},
           {4, 25},
           {5, 25},
           {6, 25},
           {7, 25},
           {8, 25},
           {9, 25},
           {10, 25}});
    Start({"1\tUpgrade\t1"});
    EXPECT_FALSE(Tip(1).CheckCanUse());
    Run(360);
    EXPECT_TRUE(Offered().empty());

    // One floor below the top is enough. The condition is checked afresh, so the tip is offered at
    // the next draw without a new Init.
    economy_test::Floor(4).SetLevel(24);
    EXPECT_TRUE(Tip(1).CheckCanUse());
    Run(120);
    EXPECT_EQ(Offered(), std::vector<int>{1});
}

TEST_F(TipGuideTest, FarmRowsNeverBecomeTips) {
    TipGuide& guide = Start({"1\tFarm\t1", "2\tAchievement\t1", "3\tGoldItem\t1"});
    // Three rows are loaded but two tips remain, because the Farm row is left out when the list is
    // built.
    ASSERT_EQ(guide.infoList.size(), 2u);
    EXPECT_TRUE(Tip(2).CheckCanUse());
    EXPECT_TRUE(Tip(3).CheckCanUse());
}

TEST_F(TipGuideTest, TheButtonShowsTheHintIconAndTheWindowTheRowsIcon) {
    Start({"4\tSpin\t1"});
    EXPECT_EQ(Tip(4).GetIconStr(true, 1), "tip!03");
    EXPECT_EQ(Tip(4).GetIconStr(false, 1), "icon4");
}

TEST_F(TipGuideTest, OnceEveryTipIsTappedThoseTappedOnceComeBack) {
    // Sets up a save in which tip 1 was tapped twice and tip 2 once, with both hidden. The keys
    // end in the tip's index. This has to be stored before Start, which reads it.
    LocalSave::SetInt("TIP_GUIDE_KEY_1", 2);
    LocalSave::SetBool("SHOW_TIP_GUIDE_KEY_1", false);
    LocalSave::SetInt("TIP_GUIDE_KEY_2", 1);
    LocalSave::SetBool("SHOW_TIP_GUIDE_KEY_2", false);
    TipGuide& guide = Start({"1\tShop\t50", "2\tSpin\t50", "3\tMission\t50", "4\tUpgrade\t50"});

    Tip(3).Click();  // tip 4 is still shown: nothing comes back
    EXPECT_FALSE(Tip(2).IsShow());
    EXPECT_EQ(LocalSave::GetInt("TIP_GUIDE_KEY_3", 0), 1);
    EXPECT_EQ(LocalSave::GetInt("SHOW_TIP_GUIDE_KEY_3", 1), 0);

    Tip(4).Click();  // the last shown tip, tapped for the first time
    // Tip 1 already has two taps, so it stays hidden while the tips with a single tap return.
    // Those are usable at once, without waiting out their 50 seconds.
    EXPECT_FALSE(Tip(1).IsShow());
    for (int index : {2, 3, 4}) {
        EXPECT_TRUE(Tip(index).IsShow()) << index;
        EXPECT_TRUE(Tip(index).canUse) << index;
        EXPECT_EQ(LocalSave::GetInt("SHOW_TIP_GUIDE_KEY_" + std::to_string(index), 0), 1);
    }

    for (int index : {2, 3, 4}) Tip(index).Click();  // the second tap hides them for good
    // All four tips now have two taps, so none can come back and the source has nothing left to
    // show.
    EXPECT_FALSE(guide.IsCanShow());
    Run(600);
    EXPECT_TRUE(Offered().empty());
}

TEST_F(TipGuideTest, TapCountsAndShownFlagsSurviveARestartButCoolDownsStartAgain) {
    Start({"1\tShop\t30", "2\tSpin\t30"});
    Run(120);
    // Tip 1 is hidden with one tap. Tapping tip 2 then hides the last one, which brings both back,
    // and the second tap on tip 2 leaves it hidden with a count of two.
    Tip(1).Click();
    Tip(2).Click();  // the last shown: both come back
    Tip(2).Click();

    economy_test::Restart();
    economy_test::StartWithLevels({});
    Start({"1\tShop\t30", "2\tSpin\t30"});
    EXPECT_EQ(Tip(1).ShowCount(), 1);
    EXPECT_TRUE(Tip(1).IsShow());
    EXPECT_EQ(Tip(2).ShowCount(), 2);
    EXPECT_FALSE(Tip(2).IsShow());
    // The tips were usable before the restart, but the countdown is not saved, so it begins again
    // from the full 30 seconds.
    EXPECT_FALSE(Tip(1).canUse);
    EXPECT_EQ(Tip(1).curTime, 30.0f);
}

}  // namespace
