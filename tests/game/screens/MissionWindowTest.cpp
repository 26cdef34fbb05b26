/*
 * Opens the mission window in a headless game and checks that its rows follow the slots of
 * MissionMgr: text, reward, icon, progress bar and collect button. Progress comes in through the
 * MissionValueAdd message, or a test writes to a slot and calls Refresh on its view, and the
 * widgets are then read back by child path. Collecting changes the manager at once while the row
 * catches up after a slide, so the two are checked apart. The expected numbers rest on a fresh
 * game, where slot 0 holds the mission with DataID 1.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/features/MissionMgr.h"
#include "game/screens/MissionWindow.h"
#include "game/shell/ShellSettings.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"
#include "tests/game/screens/OverlayTestSupport.h"
#include "tests/game/screens/PopupTestSupport.h"

using game::CurrencyMgr;
using game::MissionInfo;
using game::MissionMgr;
using game::MissionType;
using game::MissionWindow;
using game::Payload;
using game::SendType;
using overlay_test::SpriteAt;
using popup_test::Click;
using popup_test::ShownAt;
using popup_test::TextAt;

namespace {

class MissionWindowTest : public popup_test::PopupTest {
protected:
    // Returns a reference, so it can't use ASSERT_NE, which needs a void function; a missing
    // window is reported as a plain failure.
    MissionWindow& Open() {
        game::WindowMgr::Instance().OpenWindow<MissionWindow>();
        MissionWindow* window = MissionWindow::Instance();
        EXPECT_NE(window, nullptr);
        game->RunSeconds(0.5);  // past the opening animation
        return *window;
    }
    // The slot number is also the view's index. The result is the row's root, which the "BG/..."
    // paths start from.
    static engine::GameObject& Row(MissionWindow& window, int slot) {
        MissionView* view = window.GetView(slot);
        EXPECT_NE(view, nullptr);
        return view->gameObject();
    }
    // Goes through the message and not straight to MissionMgr, so the manager and an open window
    // both react as they do in play. The payload order is type, value, factory id.
    static void Report(MissionType type, double value, int factoryId) {
        game::Send::SendMsg(SendType::MissionValueAdd,
                            {Payload::Enum(type), Payload::Double(value), Payload::Int(factoryId)});
    }
    static float Fill(engine::GameObject& row) {
        return row.Find("BG/fillBg/fill")->GetComponent<engine::UiImage>()->fillAmount();
    }
    using MissionView = game::MissionView;
};

TEST_F(MissionWindowTest, ShowsOneRowPerSlotWithTargetRewardAndProgress) {
    MissionWindow& window = Open();
    const auto& slots = MissionMgr::Instance().CurMissionList;
    // An ASSERT, because the lines below index both lists and a mismatch would make their results
    // meaningless.
    ASSERT_EQ(window.views().size(), slots.size());
    // Fresh game: the first UnlockFactory row (target 1, 5 diamonds) sits in slot 0.
    engine::GameObject& row = Row(window, 0);
    // Guards the literals that follow: text, reward and target belong to this one mission, so
    // another one in the slot should stop the test here.
    ASSERT_EQ(slots[0]->DataID(), 1);
    EXPECT_EQ(TextAt(row, "BG/Text"), "解锁1种新动物");
    EXPECT_EQ(TextAt(row, "BG/btnCollect/txtCount"), "5");
    EXPECT_FLOAT_EQ(Fill(row), 0.0f);
    EXPECT_EQ(TextAt(row, "BG/fillBg/txtProgress"), "0/1");
    EXPECT_TRUE(ShownAt(row, "BG/btnCollect/btnCollectUnactive"));
    EXPECT_EQ(SpriteAt(row, "BG/btnCollect/icon"), "lock") << "not by its grey alone";
}

// A count of one takes the singular in English; Chinese has one form for every count.
TEST_F(MissionWindowTest, TheTargetCountPicksTheTextsFormInEachLanguage) {
    MissionWindow& window = Open();
    MissionInfo& slot = *MissionMgr::Instance().CurMissionList[0];
    // The four texts are those of this mission type; with another type in the slot they would all
    // fail and say nothing about plurals.
    ASSERT_EQ(slot.MissionType(), MissionType::UnlockFactory);
    const struct {
        game::Language language;
        double target;
        const char* text;
    } cases[] = {
        {game::Language::English, 1, "Unlock 1 new animal"},
        {game::Language::English, 2, "Unlock 2 new animals"},
        {game::Language::Chinese, 1, "解锁1种新动物"},
        {game::Language::Chinese, 2, "解锁2种新动物"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        game::ShellSettings::Instance().SetLanguage(c.language);
        slot.SetTargetValue(c.target);
        // Language and target are both set before the refresh, which builds the text from them.
        // The window stays open through the four cases, so the text must also change back and
        // forth without reopening.
        window.GetView(0)->Refresh();
        EXPECT_EQ(TextAt(Row(window, 0), "BG/Text"), c.text);
    }
}

// Each row's icon tells what its mission counts, and follows the slot to its next mission.
TEST_F(MissionWindowTest, EachRowShowsTheIconOfItsMissionType) {
    const std::map<MissionType, std::string> icons = {
        {MissionType::UnlockFactory, "mission_unlock"},
        {MissionType::ReachFloor, "mission_floor"},
        {MissionType::ReachFloorAny, "mission_floorany"},
        {MissionType::PlayTime, "mission_time"},
        {MissionType::Earn, "mission_earn"},
        {MissionType::Spend, "mission_spend"}};
    MissionWindow& window = Open();
    const auto& slots = MissionMgr::Instance().CurMissionList;
    std::set<MissionType> shown;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const MissionType type = slots[slot]->MissionType();
        shown.insert(type);
        // at() throws for a type that the table lacks, so a new mission type in a fresh game fails
        // the test until its icon is listed.
        EXPECT_EQ(SpriteAt(Row(window, static_cast<int>(slot)), "BG/icon"), icons.at(type)) << slot;
    }
    EXPECT_GE(shown.size(), 2u) << "a fresh game offers missions of more than one type";

    // The slot's next mission of another type brings its own icon.
    MissionInfo& first = *slots[0];
    // Writing to the slot sends no MissionValueAdd, so the row is refreshed by hand.
    first.SetMissionType(MissionType::Earn);
    window.GetView(0)->Refresh();
    EXPECT_EQ(SpriteAt(Row(window, 0), "BG/icon"), "mission_earn");
}

TEST_F(MissionWindowTest, ProgressRefreshesTheOpenRow) {
    MissionWindow& window = Open();
    engine::GameObject& row = Row(window, 0);
    // Reports 2 against a target of 1. The raw share would be 2.0, yet the bar must stop at 1.0
    // and the text at "1/1". No frame runs before the checks, so the message itself has to update
    // the row, and the reference taken earlier must still be the same object.
    Report(MissionType::UnlockFactory, 2, 1);
    EXPECT_FLOAT_EQ(Fill(row), 1.0f);
    EXPECT_EQ(TextAt(row, "BG/fillBg/txtProgress"), "1/1") << "the count stops at the target";
    EXPECT_FALSE(ShownAt(row, "BG/btnCollect/btnCollectUnactive"));
    EXPECT_EQ(SpriteAt(row, "BG/btnCollect/icon"), "diamond");
}

TEST_F(MissionWindowTest, CollectPaysRefillsTheSlotAndLowersTheBadge) {
    MissionWindow& window = Open();
    Report(MissionType::UnlockFactory, 2, 1);
    ASSERT_EQ(MissionMgr::Instance().CompleteCount, 1);
    const double diamonds = CurrencyMgr::Instance().Diamond();
    // Made just before the click, so that it catches what collecting sends.
    modifiers_test::MessageLog log({SendType::ShowFlyCoin, SendType::MissionTip});
    engine::GameObject& row = Row(window, 0);

    Click(row, "BG/btnCollect");

    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5);
    EXPECT_EQ(MissionMgr::Instance().CompleteCount, 0);
    EXPECT_EQ(log.Count(SendType::MissionTip), 1u);
    ASSERT_EQ(log.Count(SendType::ShowFlyCoin), 1u);
    // Field 0 is the currency and field 2 the amount, which must match the 5 diamonds paid above.
    const Payload fly = log.Of(SendType::ShowFlyCoin)[0];
    EXPECT_EQ(fly.Get<game::CurrencyType>(0), game::CurrencyType::Diamond);
    EXPECT_EQ(fly.Get<int>(2), 5);
    // The slot holds the next UnlockFactory row at once; the row shows it after sliding.
    EXPECT_EQ(MissionMgr::Instance().GetMissionInfo(0)->DataID(), 2);
    EXPECT_TRUE(window.GetView(0)->IsSliding());

    // A second tap while the row slides is ignored.
    Report(MissionType::UnlockFactory, 0, 1);
    Click(row, "BG/btnCollect");
    // Still only the first 5. A second payment would show up as 8 more, the reward of the mission
    // now in the slot.
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5);

    // Long enough for the slide to end; only then does the row show the new mission's target of 2
    // and reward of 8.
    game->RunSeconds(1.2);
    EXPECT_FALSE(window.GetView(0)->IsSliding());
    EXPECT_EQ(TextAt(row, "BG/Text"), "解锁2种新动物");
    EXPECT_EQ(TextAt(row, "BG/btnCollect/txtCount"), "8");
    // The slide moves the row's BG sideways, so it has to end at x = 0 or the new mission would be
    // drawn out of place.
    EXPECT_FLOAT_EQ(row.Find("BG")->transform().localPosition().x, 0.0f);
}

TEST_F(MissionWindowTest, CollectOfAnUnfinishedMissionDoesNothing) {
    MissionWindow& window = Open();
    const double diamonds = CurrencyMgr::Instance().Diamond();
    modifiers_test::MessageLog log({SendType::ShowFlyCoin, SendType::MissionComplete});

    // Click fails the test when the control doesn't receive it. The button therefore stays
    // clickable while the mission is unfinished, and it is the window that declines to pay.
    Click(Row(window, 0), "BG/btnCollect");

    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds);
    EXPECT_EQ(log.Count(SendType::ShowFlyCoin), 0u);
    EXPECT_EQ(log.Count(SendType::MissionComplete), 0u);
    EXPECT_FALSE(window.GetView(0)->IsSliding());
}

TEST_F(MissionWindowTest, EmptySlotHidesItsRow) {
    MissionInfo& slot = *MissionMgr::Instance().GetMissionInfo(2);
    // The slot is emptied before the window opens, so opening alone has to hide the row, with no
    // refresh by hand.
    slot.SetMissionType(MissionType::Null);
    slot.SetTargetValue(0);
    MissionWindow& window = Open();
    EXPECT_FALSE(Row(window, 2).activeSelf());
    EXPECT_TRUE(Row(window, 0).activeSelf());
}

TEST_F(MissionWindowTest, ClosingDuringTheSlideShowsTheNewMissionNextTime) {
    MissionWindow& window = Open();
    Report(MissionType::UnlockFactory, 2, 1);
    // No frame runs between the two clicks, so the window is closed while the row has only begun
    // to slide.
    Click(Row(window, 0), "BG/btnCollect");
    Click(window.gameObject(), "Root/BG/btnClose");
    game->RunSeconds(0.5);
    EXPECT_FALSE(window.hasOpen);

    // The old reference is used again below: closing hides the window but keeps the object. A
    // slide left half done would then show here as a row still sliding or holding the old text.
    Open();
    EXPECT_FALSE(window.GetView(0)->IsSliding());
    EXPECT_EQ(TextAt(Row(window, 0), "BG/Text"), "解锁2种新动物");
}

}  // namespace
