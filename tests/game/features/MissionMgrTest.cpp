/*
 * Checks how three mission slots are filled, advanced, paid out and kept in the save. The fixture
 * loads a five-row table, Start sets the income and runs Init, and Add sends progress as bus
 * messages, whose effect is read back through the slots and LocalSave keys. Tests of generated
 * missions empty the table and script the random numbers first, because filling a slot draws from
 * them. In those scripts each slot takes two numbers: an index into the types not yet in use, then
 * r, which sets target and reward.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/MissionMgr.h"
#include "game/refdata/records/RefMission.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::LocalSave;
using game::MissionInfo;
using game::MissionMgr;
using game::MissionState;
using game::MissionType;
using game::Payload;
using game::Send;
using game::SendType;
using modifiers_test::MessageLog;

namespace {

// Data rows need eight tab-separated cells in this order: row 3 below asks for floor 5 in factory
// 1 and pays 10 diamonds.
constexpr const char* kHeader =
    "id\ttype\tmethod\tfactory\ttarget\tdesc\trewardType\treward\n"
    "MissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType\tRewardValue\n";

class MissionMgrTest : public testing::Test {
protected:
    void SetUp() override {
        modifiers_test::FreshStart();
        // UnlockFactory and ReachFloor have two rows each, so the later row of a type has to wait
        // for a slot. Single rows follow one factory's counter, Global rows a shared one.
        modifiers_test::LoadTable<game::RefMission>(
            std::string(kHeader) +
            "1\tUnlockFactory\tGlobal\t0\t1\tunlock {0}\tDiamond\t5\n"
            "2\tReachFloor\tSingle\t1\t3\tfloor {0}\tDiamond\t6\n"
            "3\tReachFloor\tSingle\t1\t5\tfloor {0}\tDiamond\t10\n"
            "4\tReachFloorAny\tGlobal\t0\t2\tany {0}\tDiamond\t3\n"
            "5\tUnlockFactory\tGlobal\t0\t2\tunlock {0}\tDiamond\t8\n");
    }

    // Income is per second and must be set before Init, which fills the slots: cash targets are
    // worked out from it, and at 0 no Earn or Spend mission is made.
    static MissionMgr& Start(double income = 0.0) {
        game::FactoryMgr::Instance().FactorysPerSecondIncome = income;
        MissionMgr::Instance().Init();
        return MissionMgr::Instance();
    }
    // Usable only after Start, with an index from 0 to 2.
    static MissionInfo& Slot(int index) { return *MissionMgr::Instance().GetMissionInfo(index); }
    static void Add(MissionType type, double value, int factoryId = 0) {
        Send::SendMsg(SendType::MissionValueAdd,
                      {Payload::Enum(type), Payload::Double(value), Payload::Int(factoryId)});
    }
    // Looks up by table id, not by slot, so it also reaches missions that are waiting or done.
    static MissionState State(int missionId) {
        return MissionMgr::Instance().GetMissionData(missionId)->MissionState();
    }
    // Must come before Start, or the slots are filled from the table. SetUp loads the rows again
    // for the next test.
    static void UseOnlyGeneratedMissions() { game::RefMission::cacheMap.clear(); }
};

TEST_F(MissionMgrTest, SlotsTakeTableMissionsInOrderOnePerType) {
    Start();
    EXPECT_EQ(Slot(0).DataID(), 1);
    EXPECT_EQ(Slot(1).DataID(), 2);
    EXPECT_EQ(Slot(2).DataID(), 4);  // the second ReachFloor row waits
    EXPECT_EQ(Slot(1).TargetValue(), 3.0);
    EXPECT_EQ(Slot(1).Reward(), 6);
    EXPECT_EQ(Slot(1).GetDesc(), "floor {0}");
    EXPECT_EQ(State(2), MissionState::Doing);
    EXPECT_EQ(State(3), MissionState::Idle);
    // This key ends in the mission id, the next one in the slot index: row 4 sits in slot 2. The
    // default of -1 tells a missing key from a stored value.
    EXPECT_EQ(LocalSave::GetInt("MissionState_4", -1), 1);
    EXPECT_EQ(LocalSave::GetInt("MissionDataID_2", -1), 4);
    EXPECT_FALSE(
        LocalSave::HasKey("MissionTarget_2"));  // a table mission's values stay in the table
}

TEST_F(MissionMgrTest, CountersAddUpOrKeepTheMaximumPerFactory) {
    Start();
    MessageLog log({SendType::MissionValueChange});
    Add(MissionType::UnlockFactory, 5, 1);  // counts one, whatever the values
    Add(MissionType::ReachFloorAny, 12);
    Add(MissionType::ReachFloorAny, 7);
    Add(MissionType::ReachFloor, 2, 1);
    Add(MissionType::ReachFloor, 9, 2);  // another factory's counter
    Add(MissionType::PlayTime, 1);       // no counter and no slot of the type
    EXPECT_EQ(LocalSave::GetString("UnlockFactory", ""), "1");
    EXPECT_EQ(LocalSave::GetString("ReachFloorAny", ""), "12");
    EXPECT_EQ(LocalSave::GetString("ReachFloor_1", ""), "2");
    EXPECT_EQ(LocalSave::GetString("ReachFloor_2", ""), "9");
    // As many as the adds above: the lower 7 and the PlayTime without a slot are announced too.
    EXPECT_EQ(log.Count(SendType::MissionValueChange), 6u);

    EXPECT_EQ(Slot(0).CurValue(), 1.0);
    EXPECT_EQ(Slot(1).CurValue(), 2.0);  // re-reads its own factory's counter
    EXPECT_EQ(Slot(2).CurValue(), 12.0);
    EXPECT_TRUE(Slot(0).CanComplete());
    EXPECT_FALSE(Slot(1).CanComplete());
    // Slot 0 has 1 of 1 and slot 2 has 12 of 2; slot 1 is at 2 of 3.
    EXPECT_EQ(MissionMgr::Instance().CompleteCount, 2);
}

TEST_F(MissionMgrTest, CollectingPaysRefillsFromTheTableAndAnnouncesIt) {
    Start();
    Add(MissionType::UnlockFactory, 1, 1);
    // Created after the add, so the tip for the badge going up isn't counted below.
    MessageLog log({SendType::MissionComplete, SendType::MissionTip, SendType::DiamondChange});
    Slot(0).CompleteMission();
    EXPECT_EQ(game::CurrencyMgr::Instance().Diamond(), 5.0);
    EXPECT_EQ(State(1), MissionState::Complete);
    // The next UnlockFactory row, whose global counter already stands at 1 of 2.
    EXPECT_EQ(Slot(0).DataID(), 5);
    EXPECT_EQ(Slot(0).CurValue(), 1.0);
    EXPECT_FALSE(Slot(0).CanComplete());
    ASSERT_EQ(log.Count(SendType::MissionComplete), 1u);
    EXPECT_EQ(log.Of(SendType::MissionComplete)[0].Get<std::int32_t>(0), 0);
    EXPECT_EQ(log.Count(SendType::MissionTip), 1u);  // 1 -> 0
    EXPECT_EQ(MissionMgr::Instance().CompleteCount, 0);

    log.Clear();
    Slot(0).CompleteMission();  // not complete: nothing
    EXPECT_TRUE(log.Types().empty());
}

TEST_F(MissionMgrTest, WithTheTableUsedUpAndNoIncomeOnlyAPlayTimeMissionIsMade) {
    UseOnlyGeneratedMissions();
    // Slot 0 uses both numbers. PlayTime is then taken, so slots 1 and 2 have no type to choose
    // and stay Null.
    engine::Random::ScriptInts({0, 2});  // the only type; r = 2
    Start(0.0);
    EXPECT_EQ(Slot(0).MissionType(), MissionType::PlayTime);
    EXPECT_EQ(Slot(0).TargetValue(), 6.0);  // r + 4 minutes
    // Generated rewards are r + 2 diamonds.
    EXPECT_EQ(Slot(0).Reward(), 4);
    EXPECT_EQ(Slot(0).GetDesc(), "玩 {0}分钟");
    for (int index : {1, 2}) {
        EXPECT_EQ(Slot(index).MissionType(), MissionType::Null) << index;
        EXPECT_EQ(Slot(index).TargetValue(), 0.0) << index;
    }
}

TEST_F(MissionMgrTest, GeneratedCashTargetsAreTwentyToFiftyMinutesOfIncome) {
    UseOnlyGeneratedMissions();
    // Slot 0: Earn (index 1 of PlayTime, Earn, Spend), r = 3; slot 1: Spend (index 1 of
    // PlayTime, Spend), r = 1; slot 2: PlayTime, r = 4.
    engine::Random::ScriptInts({1, 3, 1, 1, 0, 4});
    Start(10.0);
    EXPECT_EQ(Slot(0).MissionType(), MissionType::Earn);
    // Cash targets are (r + 1) * 10 minutes of income: 40 * 60 * 10 for r = 3, and 20 * 60 * 10 =
    // 12000 for r = 1 in slot 1.
    EXPECT_EQ(Slot(0).TargetValue(), 24000.0);
    EXPECT_EQ(Slot(0).Reward(), 5);
    EXPECT_EQ(Slot(0).GetDesc(), "赚取{0}现金");
    EXPECT_EQ(Slot(1).MissionType(), MissionType::Spend);
    EXPECT_EQ(Slot(1).TargetValue(), 12000.0);
    EXPECT_EQ(Slot(1).GetDesc(), "花费{0}现金");
    EXPECT_EQ(Slot(2).MissionType(), MissionType::PlayTime);
    EXPECT_EQ(Slot(2).TargetValue(), 8.0);
    EXPECT_EQ(LocalSave::GetString("MissionTarget_0", ""), "24000");
    // The type is saved as its enum number, so renumbering MissionType would change the meaning of
    // existing saves.
    EXPECT_EQ(LocalSave::GetInt("MissionType_1", 0), 300);
}

TEST_F(MissionMgrTest, GeneratedProgressIsKeptWholeInTheSlotAndSurvivesARestart) {
    UseOnlyGeneratedMissions();
    engine::Random::ScriptInts({2, 1, 1, 1, 0, 1});  // Spend, Earn, PlayTime
    Start(10.0);
    ASSERT_EQ(Slot(0).MissionType(), MissionType::Spend);
    // Made whole at once, to 150. If the 0.4 were kept, the next add would give 150.9 and round to
    // 151.
    Add(MissionType::Spend, 150.4);
    Add(MissionType::Spend, 0.5);  // 150.5 is made whole: the even neighbour, 150
    EXPECT_EQ(Slot(0).CurValue(), 150.0);
    EXPECT_EQ(LocalSave::GetString("MissionCur_0", ""), "150");
    Add(MissionType::Earn, 7);

    modifiers_test::Restart();
    // No numbers are scripted this time: the slots must come from the save, not from new draws.
    Start(10.0);
    EXPECT_EQ(Slot(0).MissionType(), MissionType::Spend);
    EXPECT_EQ(Slot(0).CurValue(), 150.0);
    EXPECT_EQ(Slot(0).TargetValue(), 12000.0);
    EXPECT_EQ(Slot(1).CurValue(), 7.0);
    EXPECT_EQ(Slot(2).Reward(), 3);
}

TEST_F(MissionMgrTest, CollectingOneOfThreeCompleteMissionsLowersTheBadgeAndRefillsThatType) {
    UseOnlyGeneratedMissions();
    engine::Random::ScriptInts({0, 1, 0, 1, 0, 1});  // PlayTime 5, Earn 12000, Spend 12000
    Start(10.0);
    MessageLog log({SendType::MissionTip});
    Add(MissionType::PlayTime, 5);
    Add(MissionType::Earn, 12000);
    // Goes past the target of 12000, which still counts as one complete mission.
    Add(MissionType::Spend, 20000);
    EXPECT_EQ(MissionMgr::Instance().CompleteCount, 3);
    EXPECT_EQ(log.Count(SendType::MissionTip), 3u);

    log.Clear();
    // Scripted before the call below, since collecting refills the slot within it: 50 minutes at
    // 10 a second make 30000.
    engine::Random::ScriptInts({0, 4});  // Earn is the only free type again; r = 4
    Slot(1).CompleteMission();
    EXPECT_EQ(game::CurrencyMgr::Instance().Diamond(), 3.0);
    EXPECT_EQ(Slot(1).MissionType(), MissionType::Earn);
    // The new mission starts from nothing; the 12000 earned for the old one isn't carried over.
    EXPECT_EQ(Slot(1).CurValue(), 0.0);
    EXPECT_EQ(Slot(1).TargetValue(), 30000.0);
    EXPECT_EQ(MissionMgr::Instance().CompleteCount, 2);
    EXPECT_EQ(log.Count(SendType::MissionTip), 1u);
}

TEST_F(MissionMgrTest, AStoredMissionIdWithoutARowIsReadAsAGeneratedMission) {
    // Written before Start because Init reads the slots. No row has id 77, so type, target,
    // progress and reward must come from the slot's own keys.
    LocalSave::SetInt("MissionDataID_0", 77);
    LocalSave::SetInt("MissionType_0", static_cast<int>(MissionType::PlayTime));
    LocalSave::SetString("MissionTarget_0", "9");
    LocalSave::SetString("MissionCur_0", "4");
    LocalSave::SetInt("MissionReward_0", 6);
    Start();
    EXPECT_EQ(Slot(0).missionData, nullptr);
    EXPECT_EQ(Slot(0).MissionType(), MissionType::PlayTime);
    EXPECT_EQ(Slot(0).TargetValue(), 9.0);
    EXPECT_EQ(Slot(0).CurValue(), 4.0);
    // The table still fills the other slots, its first row included.
    EXPECT_EQ(Slot(1).DataID(), 1);
    // 4 + 5 is exactly the target of 9, and reaching it is enough.
    Add(MissionType::PlayTime, 5);
    EXPECT_TRUE(Slot(0).CanComplete());
}

}  // namespace
