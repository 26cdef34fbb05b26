// The farm's record and its achievements over scripted sessions through the real start-up, on
// the shipped tables: each group's counter, the earning and the single payment, an older save
// deriving its record, and the record carried through an export and an import.
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/platform/KeyValueStore.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/AchievementMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/shell/SaveText.h"
#include "game/shell/SaveTransfer.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MessageLog.h"

using game::AchievementGroup;
using game::AchievementMgr;
using game::AchievementState;
using game::RecordCounter;
using game::SendType;

namespace {

constexpr double kDay = 86400.0;
// From 10:00 the minutes of play and the three hours away stay short of midnight UTC, so only the
// jump by kDay changes the date.
constexpr double kStart = 1767225600.0 + 10 * 3600.0;  // 10:00 UTC on a Thursday

// Asks for the instance again at each call, so it can be used on both sides of a Restart.
double Count(RecordCounter counter) {
    return AchievementMgr::Instance().Record().Get(counter);
}

game::FactoryMgr& Farm() {
    return game::FactoryMgr::Instance();
}

// Both lookups are dereferenced unchecked, so the id must name a floor of factory 1.
game::FloorInfo& Floor(int id) {
    return *Farm().GetFacotryInfoFromID(1)->GetFloorInfoFromID(id);
}

// The states of a group's achievements, in table order.
std::vector<AchievementState> StatesOf(AchievementGroup group) {
    std::vector<AchievementState> states;
    for (const auto& [index, row] : game::RefAchievement::cacheMap)
        if (row.AchievementGroup == group)
            states.push_back(AchievementMgr::Instance().State(index));
    return states;
}

// Gives 0 when the group has no row. The tests pass the result straight to GetRef, Collect or
// State, so the group must be in the shipped table.
int FirstOf(AchievementGroup group) {
    for (const auto& [index, row] : game::RefAchievement::cacheMap)
        if (row.AchievementGroup == group) return index;
    return 0;
}

class AchievementMgrTest : public testing::Test {
protected:
    void SetUp() override {
        // The clock is pinned before the game is built, because start-up itself counts a session
        // and a day played.
        engine::Clock::SetUnixSeconds(kStart);
        game_ = std::make_unique<testsupport::HeadlessGame>(Options());
        ASSERT_TRUE(game_->RunUntilMain());
    }
    void TearDown() override {
        // The game goes first, while the clock is still pinned; the system clock is then put back
        // for the tests that follow.
        game_.reset();
        engine::Clock::UseSystemClock();
    }
    static engine::HostOptions Options() {
        engine::HostOptions options;
        options.dt = 0.25f;
        return options;
    }
    // Opens floors 1 and 2 of the first factory, skins floor 1, buys levels up to a rank and
    // ranks floor 1 up.
    static void PlayAFarm() {
        // Enough cash that no upgrade below fails on its price. The ASSERTs leave only this
        // helper, not the calling test, but they do end the loop if a level can't be bought.
        game::CurrencyMgr::Instance().SetGold(1e15);
        Farm().FloorUnlock("1_2", false);
        Farm().GetFusionInfo(3)->OnUnlock(false);
        Farm().FloorUnlock("1_3", false);
        Farm().FloorUnlock("2_1", false);  // the reverse pair: a skin for floor 1
        while (Floor(1).Level() < 25) ASSERT_TRUE(Floor(1).TryUpgrade());
        // Level 1 to 25 makes 24 bought levels. The rank makes room for more, and the three after
        // it bring LevelsBought to 27.
        Floor(1).PrestigeUpgrade();
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(Floor(1).TryUpgrade());
    }
    // Held by pointer so that a test can destroy the game and build another in the middle of its
    // body.
    std::unique_ptr<testsupport::HeadlessGame> game_;
};

TEST_F(AchievementMgrTest, EachGroupsCounterFollowsAScriptedSession) {
    // Listens from before the first unlock, so that the messages can be compared with WaitingCount
    // further down.
    testsupport::MessageLog log({SendType::AchievementCanComplete});
    EXPECT_EQ(Count(RecordCounter::Sessions), 1.0);
    EXPECT_EQ(Count(RecordCounter::DaysPlayed), 1.0);

    PlayAFarm();
    // The record takes this as 100 diamonds earned, and the second hire as 20 spent.
    game::CurrencyMgr::Instance().SetDiamond(100.0);
    game::CEOMgr::Instance().RandomHire();  // the first hire is free
    game::CEOMgr::Instance().RandomHire();  // 20 diamonds
    // The payload runs 0, 1, 2, 0, 1, yet the counter must reach 5: it counts messages, whatever
    // number they carry.
    for (int i = 0; i < 5; ++i)
        game::Send::SendMsg(SendType::MissionComplete, {game::Payload::Int(i % 3)});
    game_->RunSeconds(61.0);  // a minute of play with income
    // Moves the clock without running frames, so the skipped day adds nothing to play time: 61 +
    // 61 seconds give two whole minutes, 120. It isn't time away either, as AwaySeconds below is
    // exactly three hours.
    engine::Clock::AdvanceSeconds(kDay);
    game_->RunSeconds(61.0);  // the next minute falls on the next day

    struct Case {
        RecordCounter counter;
        double expected;
    };
    const Case cases[] = {
        {RecordCounter::FloorsOpened, 2},
        {RecordCounter::Merges, 3},  // two floors and a skin
        {RecordCounter::Skins, 1},
        {RecordCounter::Ranks, 1},
        {RecordCounter::LevelsBought, 24 + 3},  // the rank kept the 24 levels counted
        {RecordCounter::CEOLevels, 2},
        {RecordCounter::Missions, 5},
        {RecordCounter::DaysPlayed, 2},
        {RecordCounter::PlaySeconds, 120},
        {RecordCounter::DiamondsEarned, 100},
        {RecordCounter::DiamondsSpent, 20},
        {RecordCounter::Returns, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Count(c.counter), c.expected) << game::EnumName(c.counter);
    EXPECT_GT(Count(RecordCounter::CashEarned), 0.0);
    // These are equal only because this is the first session of a new save; the record's total
    // runs on over later sessions.
    EXPECT_EQ(AchievementMgr::Instance().SessionCash(), Count(RecordCounter::CashEarned));
    EXPECT_GE(Count(RecordCounter::BestIncome), 100.0);

    using S = AchievementState;
    // Two opened floors reach the first of the five rows but not the second.
    EXPECT_EQ(StatesOf(AchievementGroup::Floors),
              (std::vector<S>{S::Earned, S::Doing, S::Doing, S::Doing, S::Doing}));
    EXPECT_EQ(StatesOf(AchievementGroup::Ranks)[0], S::Earned);
    EXPECT_EQ(StatesOf(AchievementGroup::Merges)[0], S::Earned);
    EXPECT_EQ(StatesOf(AchievementGroup::Skins)[0], S::Earned);
    EXPECT_EQ(StatesOf(AchievementGroup::CEOLevels)[0], S::Earned);
    EXPECT_EQ(StatesOf(AchievementGroup::Missions)[0], S::Earned);
    EXPECT_EQ(StatesOf(AchievementGroup::Days)[0], S::Earned);
    EXPECT_EQ(StatesOf(AchievementGroup::Levels)[1], S::Doing);  // 27 of 50
    // Nothing has been collected yet, so the announcements sent so far must equal the achievements
    // still waiting.
    EXPECT_EQ(log.Count(SendType::AchievementCanComplete),
              static_cast<std::size_t>(AchievementMgr::Instance().WaitingCount()));

    // A return after three hours away, then a new start.
    testsupport::MessageLog returns({SendType::OfflineTimeGain});
    game_->LoseFocus();
    engine::Clock::AdvanceSeconds(3 * 3600.0);
    // The frame after this lets the game deal with the regained focus before the counters are
    // read.
    game_->host().InjectFocus(true);
    game_->RunFrames(1);
    ASSERT_EQ(returns.Count(SendType::OfflineTimeGain), 1u);
    EXPECT_EQ(Count(RecordCounter::Sessions), 2.0);
    EXPECT_EQ(Count(RecordCounter::Returns), 1.0);
    EXPECT_EQ(Count(RecordCounter::AwaySeconds), 3 * 3600.0);
    // Time away and time paid for are separate counters: the first is the full 10800 seconds, the
    // second must match the number in the message.
    EXPECT_EQ(Count(RecordCounter::OfflineSeconds),  // what the farm was paid for
              returns.Of(SendType::OfflineTimeGain)[0].Get<std::int64_t>(0));
    EXPECT_EQ(StatesOf(AchievementGroup::Returns)[0], S::Earned);

    game_->LoseFocus();  // a glance away is no new session
    game_->host().InjectFocus(true);
    game_->RunFrames(1);
    EXPECT_EQ(Count(RecordCounter::Sessions), 2.0);

    ASSERT_TRUE(game_->Restart());
    EXPECT_EQ(Count(RecordCounter::Sessions), 3.0);
    // Still 1: neither the short glance away nor the restart counts as a return, though the
    // restart does count as a session.
    EXPECT_EQ(Count(RecordCounter::Returns), 1.0);
    EXPECT_EQ(Count(RecordCounter::Missions), 5.0);  // kept in the save
}

TEST_F(AchievementMgrTest, ARewardIsPaidOnceAndOnlyWhenEarned) {
    AchievementMgr& mgr = AchievementMgr::Instance();
    const int firstFloor = FirstOf(AchievementGroup::Floors);
    // Read from the table, so the test holds when the reward is changed there.
    const int reward = game::RefAchievement::GetRef(firstFloor)->Reward;
    EXPECT_FALSE(mgr.Collect(firstFloor));  // not earned yet

    Farm().FloorUnlock("1_2", false);
    // Exactly one: the unlock is also a first merge, but a single merge doesn't reach the first
    // row of the Merges group.
    ASSERT_EQ(mgr.WaitingCount(), 1);
    testsupport::MessageLog log({SendType::AddAchievement});
    const double diamonds = game::CurrencyMgr::Instance().Diamond();
    EXPECT_TRUE(mgr.Collect(firstFloor));
    EXPECT_FALSE(mgr.Collect(firstFloor));
    EXPECT_EQ(game::CurrencyMgr::Instance().Diamond(), diamonds + reward);
    // The reward itself goes into the record as diamonds earned, and a new save had none before
    // it.
    EXPECT_EQ(Count(RecordCounter::DiamondsEarned), reward);
    EXPECT_EQ(mgr.WaitingCount(), 0);
    EXPECT_EQ(log.Count(SendType::AddAchievement), 1u);

    ASSERT_TRUE(game_->Restart());  // collected stays collected
    // The instance is fetched anew here instead of using mgr, which was taken before the restart.
    EXPECT_EQ(AchievementMgr::Instance().State(firstFloor), AchievementState::Collected);
    EXPECT_FALSE(AchievementMgr::Instance().Collect(firstFloor));
}

TEST_F(AchievementMgrTest, AnOlderSaveDerivesWhatTheFarmShowsAndZeroForTheRest) {
    PlayAFarm();
    game::CurrencyMgr::Instance().SetDiamond(100.0);
    game::CEOMgr::Instance().RandomHire();
    game::Send::SendMsg(SendType::MissionComplete, {game::Payload::Int(0)});
    // The store is read after quitting and two more frames, so anything written on the way out is
    // in the entries.
    game_->Quit();
    game_->RunFrames(2);

    // The save as an older game left it: no record and no achievements.
    engine::KeyValueStore& store = engine::KeyValueStore::Current();
    game::SaveEntries older;
    // The filter depends on these two key prefixes. If the record were saved under another one, it
    // would survive here and nothing would be derived.
    for (auto& entry : game::EntriesOf(store))
        if (!entry.first.starts_with("RECORD_") && !entry.first.starts_with("ACHIEVEMENT_"))
            older.push_back(entry);
    game::ReplaceEntries(store, older);
    ASSERT_TRUE(game_->Restart());

    struct Case {
        RecordCounter counter;
        double expected;
    };
    // Levels come from what the farm still shows: 24 for the rank plus 3 since. The mission sent
    // above and the cash earned leave no trace, so they start at 0, and this start is session 1.
    const Case cases[] = {
        {RecordCounter::FloorsOpened, 2},  {RecordCounter::Merges, 3},
        {RecordCounter::Skins, 1},         {RecordCounter::Ranks, 1},
        {RecordCounter::LevelsBought, 27}, {RecordCounter::CEOLevels, 1},
        {RecordCounter::Missions, 0},      {RecordCounter::CashEarned, 0},
        {RecordCounter::Sessions, 1},      {RecordCounter::DaysPlayed, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Count(c.counter), c.expected) << game::EnumName(c.counter);
    // What the derived record reaches waits to be collected.
    EXPECT_EQ(StatesOf(AchievementGroup::Ranks)[0], AchievementState::Earned);
    EXPECT_EQ(StatesOf(AchievementGroup::Missions)[0], AchievementState::Doing);

    ASSERT_TRUE(game_->Restart());  // derived once: a second start counts on from there
    // Deriving again would have put this back to 1.
    EXPECT_EQ(Count(RecordCounter::Sessions), 2.0);
}

TEST_F(AchievementMgrTest, ExportAndImportCarryTheRecord) {
    PlayAFarm();
    for (int i = 0; i < 4; ++i)
        game::Send::SendMsg(SendType::MissionComplete, {game::Payload::Int(0)});
    ASSERT_TRUE(AchievementMgr::Instance().Collect(FirstOf(AchievementGroup::Floors)));
    game_->Quit();
    game_->RunFrames(2);
    const std::string text = game::WriteSaveText(game::EntriesOf(engine::KeyValueStore::Current()));
    // Copied now, because the game that holds this record is destroyed next.
    const double cash = Count(RecordCounter::CashEarned);

    // Without this reset, make_unique would build the second game while the first was still alive,
    // since assignment frees the old object last.
    game_.reset();  // a fresh installation
    game_ = std::make_unique<testsupport::HeadlessGame>(Options());
    ASSERT_TRUE(game_->RunUntilMain());
    EXPECT_EQ(Count(RecordCounter::Missions), 0.0);
    ASSERT_TRUE(game::ImportSave(engine::KeyValueStore::Current(), text).ok);
    ASSERT_TRUE(game_->Restart());

    EXPECT_EQ(Count(RecordCounter::Missions), 4.0);
    // Compared exactly: the number must come through the text unrounded, and the restart must add
    // no cash.
    EXPECT_EQ(Count(RecordCounter::CashEarned), cash);
    // The exported session plus this restart; the new installation's own session is replaced, not
    // added.
    EXPECT_EQ(Count(RecordCounter::Sessions), 2.0);
    EXPECT_EQ(AchievementMgr::Instance().State(FirstOf(AchievementGroup::Floors)),
              AchievementState::Collected);
}

}  // namespace
