// The merge rules of a factory and the animal records they work on.
#include <gtest/gtest.h>

#include "EconomyTestSupport.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FusionInfo.h"
#include "game/refdata/enums/MissionType.h"
#include "game/refdata/records/RefAnimal.h"
#include "game/refdata/records/RefFloor.h"

using economy_test::Floor;
using economy_test::StartWithLevels;
using game::CurrencyMgr;
using game::FactoryInfo;
using game::FactoryMgr;
using game::FusionInfo;
using game::LocalSave;
using game::SendType;

namespace {

// Everything here runs on factory 1. The helpers look their object up again at each call, so a
// test can restart the game and go on using them, but they dereference what they find and need
// StartWithLevels to have run first.
class FactoryMergeTest : public ::testing::Test {
protected:
    void SetUp() override { economy_test::FreshGame(); }
    static FactoryInfo& Factory() { return *FactoryMgr::Instance().GetFacotryInfoFromID(1); }
    static FusionInfo& Animal(int id) { return *Factory().GetFactoryInfo(id); }
    static void SetGold(double gold) { CurrencyMgr::Instance().SetGold(gold); }
    static double Gold() { return CurrencyMgr::Instance().Gold(); }
    // Keeps the order of the list, because the rare-animal tests check the order as well as the
    // members.
    static std::vector<int> Ids(const std::vector<FusionInfo*>& animals) {
        std::vector<int> ids;
        for (const FusionInfo* animal : animals) ids.push_back(animal->refAnimal.AnimalID);
        return ids;
    }
};

TEST_F(FactoryMergeTest, AFreshFactoryHasTwoAnimalsAndOffersTheThird) {
    engine::Log::StartCapture();
    StartWithLevels({});
    EXPECT_TRUE(engine::Log::CapturedContains("AnimalUnlock:1"));  // the first run of factory 1
    engine::Log::StopCapture();

    EXPECT_TRUE(Animal(1).IsUnlock());
    EXPECT_TRUE(Animal(2).IsUnlock());
    EXPECT_FALSE(Animal(3).IsUnlock());
    EXPECT_EQ(LocalSave::GetInt("1_animal2_UnLock", -1), 1);
    // The start also writes the flag of a locked animal; the default of −1 tells a stored 0 from a
    // missing key.
    EXPECT_EQ(LocalSave::GetInt("1_animal3_UnLock", -1), 0);
    // Exactly one animal is on offer, the first locked one in catalogue order.
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(Animal(id).isCanUnlock, id == 3) << id;
    EXPECT_EQ(Factory().GetFusionUnlockNum(), 2);

    // Later starts are not first runs.
    economy_test::Restart();
    engine::Log::StartCapture();
    // Drops what the earlier capture gathered, so that the first start's AnimalUnlock line cannot
    // be taken for one from this start.
    engine::Log::ClearCapture();
    StartWithLevels({});
    EXPECT_FALSE(engine::Log::CapturedContains("AnimalUnlock"));
    engine::Log::StopCapture();
}

TEST_F(FactoryMergeTest, AnimalPricesGrowAHundredfoldPerAnimal) {
    StartWithLevels({});
    const std::pair<int, double> prices[] = {{3, 1000},   {4, 130000}, {5, 1.6e7}, {6, 1.9e9},
                                             {7, 2.2e11}, {8, 2.5e13}, {9, 2.8e15}};
    // The factor is not constant: it is 130 from animal 3 to 4 and falls to 112 from animal 8 to
    // 9.
    for (const auto& [id, price] : prices) EXPECT_EQ(Animal(id).Cost, price) << id;
    EXPECT_DOUBLE_EQ(Animal(1).Cost, 0.04);
    EXPECT_DOUBLE_EQ(Animal(2).Cost, 7.0);
}

TEST_F(FactoryMergeTest, StoredFlagsComeBackButTheFirstTwoAnimalsStayAvailable) {
    LocalSave::SetInt("1_animal2_UnLock", 0);
    LocalSave::SetInt("1_animal3_UnLock", 1);
    LocalSave::SetInt("1_animal4_UnLock", 2);  // only 1 means unlocked
    // The stored 0 of animal 2 is overruled and written back as 1. Animal 4's 2 counts as locked,
    // which makes it the first locked animal and so the one on offer.
    StartWithLevels({});
    EXPECT_TRUE(Animal(2).IsUnlock());
    EXPECT_EQ(LocalSave::GetInt("1_animal2_UnLock", -1), 1);
    EXPECT_TRUE(Animal(3).IsUnlock());
    EXPECT_FALSE(Animal(4).IsUnlock());
    EXPECT_TRUE(Animal(4).isCanUnlock);
    EXPECT_FALSE(Animal(3).isCanUnlock);
}

TEST_F(FactoryMergeTest, BuyingAnAnimalPaysItsPriceAndOffersTheNext) {
    StartWithLevels({});
    // One short of the price of 1000, so both the animal's own check and the factory-wide one
    // refuse; 1500 satisfies both.
    SetGold(999);
    EXPECT_FALSE(Animal(3).CanUnlock());
    EXPECT_FALSE(Factory().AnimalUnlockCheck());
    SetGold(1500);
    EXPECT_TRUE(Animal(3).CanUnlock());
    EXPECT_TRUE(Factory().AnimalUnlockCheck());

    // Both recorders are created after the set-up, so they hold the purchase alone and nothing
    // from the start.
    economy_test::ViewCalls views;
    economy_test::MessageLog log(
        {SendType::MissionValueAdd, SendType::FreshFusion, SendType::OnFusionUnlock});
    engine::Log::StartCapture();
    Animal(3).OnUnlock(false);
    EXPECT_TRUE(engine::Log::CapturedContains("AnimalUnlock:2"));  // three unlocked, minus one
    engine::Log::StopCapture();

    EXPECT_EQ(Gold(), 500.0);
    EXPECT_TRUE(Animal(3).IsUnlock());
    EXPECT_EQ(LocalSave::GetInt("1_animal3_UnLock", 0), 1);
    EXPECT_TRUE(Animal(4).isCanUnlock);
    EXPECT_FALSE(Animal(3).CanUnlock());
    // The order is part of the check: both mission reports go out before FreshFusion, and
    // OnFusionUnlock comes last. It refers to the factory's own animal object, not to a copy, as
    // the pointer comparison below shows.
    EXPECT_EQ(log.Types(),
              (std::vector<SendType>{SendType::MissionValueAdd, SendType::MissionValueAdd,
                                     SendType::FreshFusion, SendType::OnFusionUnlock}));
    auto unlock = log.Of(SendType::MissionValueAdd)[0];
    EXPECT_EQ(unlock.Get<game::MissionType>(0), game::MissionType::UnlockFactory);
    EXPECT_EQ(unlock.Get<double>(1), 3.0);
    EXPECT_EQ(unlock.Get<int>(2), 1);
    EXPECT_EQ(log.Of(SendType::OnFusionUnlock)[0].GetRef<FusionInfo>(0), &Animal(3));
    EXPECT_EQ(views.calls, (std::vector<std::string>{"AnimalReveal 3", "FusionUnlock 3"}));
}

TEST_F(FactoryMergeTest, AFreeAnimalCostsNothing) {
    StartWithLevels({});
    SetGold(10);
    // A free unlock needs neither the offer nor the price: animal 9 is not the one on offer and
    // would cost 2.8e15, yet it is unlocked with 10 gold in hand.
    Animal(9).OnUnlock(true);
    EXPECT_EQ(Gold(), 10.0);
    EXPECT_TRUE(Animal(9).IsUnlock());
    EXPECT_TRUE(Animal(3).isCanUnlock);  // the offer stays in catalogue order
}

TEST_F(FactoryMergeTest, TheFirstMergeOfAPairOpensTheNextLockedFloor) {
    StartWithLevels({});
    SetGold(0);
    ASSERT_TRUE(FactoryMgr::Instance().MergeCheck("1_2"));  // the first floor is free
    FactoryMgr::Instance().FloorUnlock("1_2", false);
    EXPECT_EQ(Floor(1).Level(), 1);
    EXPECT_EQ(Floor(1).AnimalKey(), "1_2");
    EXPECT_EQ(LocalSave::GetString("AnimalKey_1_1", ""), "1_2");
    // Pairs are recorded as they were given and in the order they were merged, each closed by a
    // comma after a leading one. The text grows from ",1_2," to ",1_2,3_1,".
    EXPECT_EQ(Factory().MergeKey(), ",1_2,");
    EXPECT_EQ(LocalSave::GetString("MergeKey", ""), ",1_2,");
    EXPECT_EQ(FactoryMgr::Instance().GetMergeCost(), 2000.0);  // floor 2 is next

    Animal(3).OnUnlock(true);
    SetGold(2500);
    // The caller passes a pair and no floor: the pair goes to the first locked floor, here floor
    // 2, whose price of 2000 leaves 500.
    FactoryMgr::Instance().FloorUnlock("3_1", false);
    EXPECT_EQ(Gold(), 500.0);
    EXPECT_EQ(Floor(2).AnimalKey(), "3_1");
    EXPECT_EQ(Factory().MergeKey(), ",1_2,3_1,");
    EXPECT_EQ(Factory().GetFloorUnlockNum(), 2);

    FactoryMgr::Instance().FloorUnlock("2_3", true);  // paid by an advert
    EXPECT_EQ(Gold(), 500.0);
    // The true flag skips the payment and leaves its mark on the floor, so a floor opened this way
    // can be told from a bought one.
    EXPECT_TRUE(Floor(3).IsAdUnlock);
    EXPECT_EQ(Floor(3).Level(), 1);
}

TEST_F(FactoryMergeTest, MergingACarriedPairGivesItsFloorASkin) {
    struct Case {
        const char* second;
        const char* skin;
    };
    const Case cases[] = {{"2_1", "2_1"},
                          {"1_2", "1_2"}};  // the other order, and the same order again
    for (const Case& c : cases) {
        // Each case needs its own game, since the skin and the longer merge record would carry
        // over into the next one.
        economy_test::FreshGame();
        StartWithLevels({});
        FactoryMgr::Instance().FloorUnlock("1_2", false);
        SetGold(5000);
        economy_test::ViewCalls views;
        economy_test::MessageLog log({SendType::OnSkinUnlock, SendType::FloorUnlock});
        EXPECT_FALSE(FactoryMgr::Instance().FloorSkinCheck("2_1"));

        FactoryMgr::Instance().FloorUnlock(c.second, false);
        EXPECT_EQ(Floor(1).SkinKey(), c.skin) << c.second;
        EXPECT_TRUE(Floor(1).hasSkin);
        EXPECT_EQ(LocalSave::GetString("SkinKey_1_1", ""), c.skin);
        // 5000 gold would pay for floor 2, so it stays shut because floor 1 already carries the
        // pair and not for lack of money.
        EXPECT_EQ(Floor(2).Level(), 0) << "a skin opens no floor";
        EXPECT_EQ(Gold(), 5000.0) << "a skin is free";
        EXPECT_EQ(Factory().MergeKey(), std::string(",1_2,") + c.second + ",");
        // Once the floor has its skin, the check accepts the pair in both orders, whichever order
        // earned it.
        EXPECT_TRUE(FactoryMgr::Instance().FloorSkinCheck("1_2"));
        EXPECT_TRUE(FactoryMgr::Instance().FloorSkinCheck("2_1"));
        EXPECT_EQ(log.Of(SendType::OnSkinUnlock).size(), 1u);
        EXPECT_EQ(log.Of(SendType::OnSkinUnlock)[0].Get<int>(0), 1);
        EXPECT_TRUE(log.Of(SendType::FloorUnlock).empty());
        // The row is refreshed without the "new" mark, because the floor was open before.
        EXPECT_EQ(views.calls,
                  (std::vector<std::string>{std::string("MergeReveal ") + c.skin, "FloorRow 1"}));
    }
}

TEST_F(FactoryMergeTest, WithoutALockedFloorAMergeIsOnlyRecorded) {
    // A table with a single floor. It has to be loaded before the start, so that the factory is
    // built without a second floor to open.
    economy_test::LoadFixture<game::RefFloor>(
        "floor\nFloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tTipModel\n"
        "1\t1\t1\t0\tChicken\t1\t0\n");
    StartWithLevels({});
    FactoryMgr::Instance().FloorUnlock("1_2", false);
    Animal(3).OnUnlock(true);
    SetGold(100);
    economy_test::ViewCalls views;
    // The pair is new, but no floor can take it: it enters the record, while gold, floor 1 and the
    // screens stay untouched.
    FactoryMgr::Instance().FloorUnlock("1_3", false);
    EXPECT_EQ(Factory().MergeKey(), ",1_2,1_3,");
    EXPECT_EQ(Floor(1).AnimalKey(), "1_2");
    EXPECT_FALSE(Floor(1).hasSkin);
    EXPECT_EQ(Gold(), 100.0);
    EXPECT_TRUE(views.calls.empty());
    EXPECT_EQ(Factory().cost, 0.0);  // the last locked floor's cost
}

TEST_F(FactoryMergeTest, AKeyWithoutAPairIsRefused) {
    StartWithLevels({});
    engine::Log::StartCapture();
    // Without an underscore the key cannot be split into two animals. It is logged as an error
    // before anything changes: the record stays at the lone comma it has before the first merge.
    FactoryMgr::Instance().FloorUnlock("12", false);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "12"));
    engine::Log::StopCapture();
    EXPECT_EQ(Factory().MergeKey(), ",");
    EXPECT_EQ(Floor(1).Level(), 0);
}

TEST_F(FactoryMergeTest, MergeRecordLookups) {
    StartWithLevels({});
    FactoryMgr::Instance().FloorUnlock("1_2", false);
    // hasMerge accepts the pair in either order, while finished and onFloor want the key exactly
    // as it was merged. That is why 2_1 gives true, false, false after 1_2.
    struct Case {
        const char* key;
        bool hasMerge, finished, onFloor;
    };
    const Case cases[] = {
        {"1_2", true, true, true}, {"2_1", true, false, false}, {"1_3", false, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(FactoryMgr::Instance().AnimalHasMergeCheck(c.key), c.hasMerge) << c.key;
        EXPECT_EQ(FactoryMgr::Instance().AnimalMergeFinishCheck(c.key), c.finished) << c.key;
        EXPECT_EQ(FactoryMgr::Instance().FloorUnlockCheck(c.key), c.onFloor) << c.key;
    }
    // Whole ids only: 11_2 in the record is not the pair 1_2.
    Factory().SetMergeKey(",11_2,");
    // A plain text search would find 1_2 inside 11_2, so both lookups have to compare complete
    // pairs.
    EXPECT_FALSE(Factory().AnimalHasMergeCheck("1_2"));
    EXPECT_FALSE(Factory().AnimalMergeFinishCheck("1_2"));
}

TEST_F(FactoryMergeTest, FloorsInACountdownArePassedOverWhenLookingForAKey) {
    LocalSave::SetInt("FLOOR_LEVEL_1_1", 1);
    LocalSave::SetString("AnimalKey_1_1", "1_2");
    // A stored unlock time without a level puts floor 2 into its countdown. The key search has to
    // step over it to find 1_3 on floor 3.
    LocalSave::SetString("FLOOR_UNLOCK_TIME_2_1", "1700000000");
    LocalSave::SetInt("FLOOR_LEVEL_3_1", 1);
    LocalSave::SetString("AnimalKey_3_1", "1_3");
    StartWithLevels({});
    EXPECT_TRUE(Factory().FloorUnlockCheck("1_3"));
    EXPECT_FALSE(Factory().FloorUnlockCheck("2_3"));
    // The skin check stops at the first floor that does not produce.
    LocalSave::SetString("SkinKey_3_1", "3_1");
    economy_test::Restart();
    StartWithLevels({});
    // Floor 3 carries the pair and has a skin, but floor 2 comes first and does not produce, so
    // the search ends before reaching it.
    EXPECT_FALSE(Factory().FloorSkinCheck("1_3"));
}

// The empty key asks whether any merge could come next. With more pairs than open floors, the next
// floor must be affordable; with a floor for each pair, the next animal must be. Two animals make
// one pair, three make three, by n × (n − 1) / 2.
TEST_F(FactoryMergeTest, AskingWithTheEmptyKeyFollowsPairsFloorsAndTheNextPurchase) {
    StartWithLevels({});
    SetGold(0);
    EXPECT_TRUE(Factory().CanMerge(""));  // one pair, no floor yet, and the first floor is free
    Factory().FloorUnlock("1_2", false);
    EXPECT_FALSE(Factory().CanMerge(""));  // one pair, one floor; animal 3 costs 1000
    SetGold(999);
    EXPECT_FALSE(Factory().CanMerge(""));
    SetGold(1000);
    EXPECT_TRUE(Factory().CanMerge(""));      // animal 3 is affordable
    EXPECT_FALSE(Factory().CanMerge("2_1"));  // merged before, in the other order
    Animal(3).OnUnlock(false);
    EXPECT_EQ(Gold(), 0.0);
    EXPECT_FALSE(Factory().CanMerge(""));  // three pairs, one floor, but floor 2 costs 2000
    SetGold(2000);
    EXPECT_TRUE(Factory().CanMerge(""));
    EXPECT_TRUE(Factory().CanMerge("1_3"));
    Factory().FloorUnlock("1_3", false);
    // Opened for free, because floor 2 has just used up the 2000 gold.
    Factory().FloorUnlock("2_3", true);
    SetGold(1e12);
    EXPECT_TRUE(Factory().CanMerge(""));  // three floors for three pairs: only animal 4 is left
    // One short of animal 4's price of 130000. No pair is waiting for a floor, so that price alone
    // decides.
    SetGold(129999);
    EXPECT_FALSE(Factory().CanMerge(""));
}

TEST_F(FactoryMergeTest, TheEmptyKeyIsFalseWhenEveryAnimalIsOwnedAndEveryPairMerged) {
    // Two animals allow a single pair. Once it is merged there is no floor to fill and no third
    // animal to buy, so even 1e30 gold does not help.
    economy_test::LoadFixture<game::RefAnimal>("animal\nItemID\tAnimalID\n1\t1\n2\t2\n");
    StartWithLevels({});
    Factory().FloorUnlock("1_2", false);
    SetGold(1e30);
    EXPECT_FALSE(Factory().CanMerge(""));
}

TEST_F(FactoryMergeTest, RareAnimalsAreTheLastFourOfTheCatalogue) {
    StartWithLevels({});
    EXPECT_TRUE(FactoryMgr::Instance().FlyAnimalCheck());
    // The list runs from the end of the catalogue backwards and leaves out owned animals.
    EXPECT_EQ(Ids(FactoryMgr::Instance().GetUnlockFlyAnimal()), (std::vector<int>{9, 8, 7, 6}));
    Animal(7).OnUnlock(true);
    // The place of an owned animal is not refilled: with 7 gone the list is 9, 8, 6, and animal 5
    // does not move up.
    EXPECT_EQ(Ids(Factory().GetUnlockFlyAnimal()), (std::vector<int>{9, 8, 6}));
    for (int id : {6, 8, 9}) Animal(id).OnUnlock(true);
    EXPECT_FALSE(Factory().FlyAnimalCheck());
    EXPECT_TRUE(Factory().GetUnlockFlyAnimal().empty());
    EXPECT_FALSE(Animal(5).IsUnlock());  // not a rare animal
}

TEST_F(FactoryMergeTest, WithFewerThanFourAnimalsOnlyTheExistingOnesAreRare) {
    economy_test::LoadFixture<game::RefAnimal>("animal\nItemID\tAnimalID\n1\t1\n2\t2\n3\t3\n");
    StartWithLevels({});
    // Four places back from the end would reach past the start of a three-animal catalogue. The
    // missing place is skipped, and animals 1 and 2 are owned from the start, which leaves 3.
    EXPECT_EQ(Ids(Factory().GetUnlockFlyAnimal()), (std::vector<int>{3}));
    Animal(3).OnUnlock(true);
    EXPECT_FALSE(Factory().FlyAnimalCheck());
}

}  // namespace
