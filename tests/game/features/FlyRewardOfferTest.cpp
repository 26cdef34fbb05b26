/*
 * Pins down which bonus a flyer offers and what it pays once the advert is watched. A test scripts
 * the random integers, calls Choose to fix type, reward and animal on the offer, and may then call
 * Grant to pay it out. The candidates depend on state in FactoryMgr: the income, the double-income
 * flag and the unlocked animals. The first scripted integer is the index among the candidates; for
 * a free animal the second is the index among the locked rare ones.
 */
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "engine/core/Random.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FusionInfo.h"
#include "game/features/FlyRewardOffer.h"
#include "game/refdata/enums/MissionType.h"
#include "tests/game/economy/EconomyTestSupport.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::FactoryMgr;
using game::FlyRewardOffer;
using game::FlyRewardType;
using game::FusionInfo;
using game::SendType;

namespace {

class FlyRewardOfferTest : public testing::Test {
protected:
    void SetUp() override {
        features_test::FreshGame();
        economy_test::StartWithLevels({{1, 1}});
        // The cash bonus is derived from this rate: 12.5 a second over 300 seconds gives 3750.
        FactoryMgr::Instance().FactorysPerSecondIncome = 12.5;
    }
    // The four rare animals (6 to 9) that a flyer can give.
    static void UnlockRareAnimals() {
        for (int animal = 6; animal <= 9; ++animal)
            FactoryMgr::Instance().GetFusionInfo(animal)->SetIsUnlock(true);
    }
    // The type drawn when the draw asks for the third candidate (clamped to the last one).
    static FlyRewardType DrawLast() {
        // Whatever comes back is the final entry of the candidate list, so callers can tell which
        // types have dropped out. The trailing 0 is there for the animal draw.
        FlyRewardOffer offer;
        engine::Random::ScriptInts({2, 0});
        EXPECT_TRUE(offer.Choose());
        return offer.curRewardType;
    }
};

TEST_F(FlyRewardOfferTest, OnlyBonusesThatMakeSenseNowAreDrawn) {
    FlyRewardOffer offer;
    struct Case {
        int drawn;
        FlyRewardType type;
    };
    // With no double income running and rare animals still locked, all three types are candidates
    // in this order, so the drawn index maps straight to the type.
    for (const Case& c : {Case{0, FlyRewardType::Coin}, Case{1, FlyRewardType::DoubleIncome},
                          Case{2, FlyRewardType::FreeAnimal}}) {
        engine::Random::ScriptInts({c.drawn, 0});
        ASSERT_TRUE(offer.Choose());
        EXPECT_EQ(offer.curRewardType, c.type) << c.drawn;
    }

    FactoryMgr::Instance().DoubleIncome = true;
    EXPECT_EQ(DrawLast(), FlyRewardType::FreeAnimal);
    // The list is now Coin, FreeAnimal, so index 1 lands on the animal where it gave double income
    // before.
    engine::Random::ScriptInts({1, 0});
    ASSERT_TRUE(offer.Choose());
    EXPECT_EQ(offer.curRewardType, FlyRewardType::FreeAnimal);  // no double income while it runs

    // With the rare animals gone as well, Coin is the single candidate and index 2 clamps to 0.
    // Ending double income then adds a second entry, and the same draw clamps to 1.
    UnlockRareAnimals();
    EXPECT_EQ(DrawLast(), FlyRewardType::Coin);
    FactoryMgr::Instance().DoubleIncome = false;
    EXPECT_EQ(DrawLast(), FlyRewardType::DoubleIncome);
}

TEST_F(FlyRewardOfferTest, CashIsFiveMinutesOfIncome) {
    FlyRewardOffer offer;
    engine::Random::ScriptInts({0});
    ASSERT_TRUE(offer.Choose());
    EXPECT_EQ(offer.reward, 3750.0);
    EXPECT_EQ(offer.ModelName(), "Bonus_2");
    EXPECT_EQ(offer.AnimalSprite(), "");
    EXPECT_EQ(offer.fusionInfo, nullptr);
}

TEST_F(FlyRewardOfferTest, WithoutIncomeNothingIsDrawnAndTheEarlierBonusStays) {
    FlyRewardOffer offer;
    engine::Random::ScriptInts({1});
    ASSERT_TRUE(offer.Choose());
    // The first Choose left double income on the offer. A Choose that returns false must leave
    // type and model as they were.
    FactoryMgr::Instance().FactorysPerSecondIncome = 0.0;
    engine::Random::ScriptInts({0});
    EXPECT_FALSE(offer.Choose());
    EXPECT_EQ(offer.curRewardType, FlyRewardType::DoubleIncome);
    EXPECT_EQ(offer.ModelName(), "Bonus_1");
}

TEST_F(FlyRewardOfferTest, AFreeAnimalIsOneOfTheLockedRareAnimals) {
    FlyRewardOffer offer;
    // The locked animals are then 6, 7 and 8, and index 0 gives 8: the pool is read from the
    // highest ID down.
    FactoryMgr::Instance().GetFusionInfo(9)->SetIsUnlock(true);
    engine::Random::ScriptInts({2, 0});
    ASSERT_TRUE(offer.Choose());
    ASSERT_NE(offer.fusionInfo, nullptr);
    EXPECT_EQ(offer.fusionInfo->refAnimal.AnimalID, 8);  // the last locked one first
    EXPECT_EQ(offer.ModelName(), "Bonus_3");
    EXPECT_EQ(offer.AnimalSprite(), "animal/animal8");
    EXPECT_TRUE(offer.Offers(offer.fusionInfo));
    EXPECT_FALSE(offer.Offers(FactoryMgr::Instance().GetFusionInfo(7)));

    // Drawing again reuses the same offer, so the animal of the earlier draw must no longer count
    // as offered.
    FusionInfo* earlier = offer.fusionInfo;
    engine::Random::ScriptInts({0});
    ASSERT_TRUE(offer.Choose());
    EXPECT_FALSE(offer.Offers(earlier));  // a cash flyer stays when that animal is merged
}

TEST_F(FlyRewardOfferTest, TheWatchedAdvertGrantsTheBonus) {
    modifiers_test::MessageLog log({SendType::ShowFlyCoin, SendType::DoubleIncomeOpen,
                                    SendType::OnFreeUnlock, SendType::MissionValueAdd});
    const engine::Vec3 button{0.0f, -2.0f, 0.0f};
    FlyRewardOffer offer;

    engine::Random::ScriptInts({0});
    offer.Choose();
    offer.Grant(button);
    EXPECT_EQ(game::CurrencyMgr::Instance().Gold(), 3750.0);
    const auto coins = log.Of(SendType::ShowFlyCoin);
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0].Get<game::CurrencyType>(0), game::CurrencyType::Cash);
    EXPECT_EQ(coins[0].Get<engine::Vec3>(1), button);
    EXPECT_EQ(coins[0].Get<std::int32_t>(2), 10);

    engine::Random::ScriptInts({1});
    offer.Choose();
    offer.Grant(button);
    EXPECT_TRUE(FactoryMgr::Instance().DoubleIncome);
    EXPECT_EQ(log.Count(SendType::DoubleIncomeOpen), 1u);

    engine::Random::ScriptInts({2, 0});
    offer.Choose();
    // Drops the messages of the two earlier grants, so the counts below belong to the unlock
    // alone.
    log.Clear();
    const double cash = game::CurrencyMgr::Instance().Gold();
    offer.Grant(button);
    EXPECT_TRUE(FactoryMgr::Instance().GetFusionInfo(9)->IsUnlock());
    EXPECT_EQ(game::CurrencyMgr::Instance().Gold(), cash);  // free
    ASSERT_EQ(log.Count(SendType::OnFreeUnlock), 1u);
    EXPECT_EQ(log.Of(SendType::OnFreeUnlock)[0].GetRef<FusionInfo>(0),
              FactoryMgr::Instance().GetFusionInfo(9));
    EXPECT_EQ(log.Count(SendType::MissionValueAdd), 1u);
}

TEST_F(FlyRewardOfferTest, AnAnimalUnlockedMeanwhileIsNotUnlockedAgain) {
    modifiers_test::MessageLog log({SendType::OnFreeUnlock, SendType::MissionValueAdd});
    FlyRewardOffer offer;
    engine::Random::ScriptInts({2, 0});
    offer.Choose();
    // The animal can be unlocked between the draw and the end of the advert. Grant checks for that
    // and then sends neither an unlock nor a mission message.
    offer.fusionInfo->SetIsUnlock(true);
    offer.Grant({});
    EXPECT_TRUE(log.Types().empty());
}

}  // namespace
