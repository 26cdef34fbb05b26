// Every record type reads its own columns into its fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/records/RefAnimal.h"
#include "game/refdata/records/RefBoost.h"
#include "game/refdata/records/RefCEO.h"
#include "game/refdata/records/RefCEOSkill.h"
#include "game/refdata/records/RefFloor.h"
#include "game/refdata/records/RefMap.h"
#include "game/refdata/records/RefMission.h"
#include "game/refdata/records/RefProduct.h"
#include "game/refdata/records/RefShop.h"
#include "game/refdata/records/RefSpin.h"
#include "game/refdata/records/RefTipGift.h"
#include "game/refdata/records/RefTipGuide.h"
#include "game/refdata/records/RefUnits.h"
#include "game/refdata/records/RefWorld.h"

namespace {

using namespace game;
using engine::Log;
using engine::LogLevel;

// Loads "header line, column names, rows" into T's table map.
template <typename T>
void Load(const std::string& columnsAndRows) {
    // The map is static and belongs to T, so rows outlive a test. Clearing it first means a second
    // load, as in the RefWorld test that uses key 100 twice, starts from an empty table.
    T::cacheMap.clear();
    ParsedTable table = D2TableMgr::LoadTableByText(D2TableMgr::ShortName(T::kTypeName),
                                                    "about the columns\n" + columnsAndRows, 2, 3);
    D2TableMgr::LoadByTable(T::cacheMap, table);
}

// Returns the text of the captured lines whose level is not Info, in the order they were logged.
// An empty result after Load therefore means that the table raised neither a warning nor an error.
std::vector<std::string> Problems() {
    std::vector<std::string> problems;
    for (const engine::LogLine& line : Log::Captured())
        if (line.level != LogLevel::Info) problems.push_back(line.text);
    return problems;
}

class RecordsTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines left by an earlier test must go before this
    // one starts. Otherwise the checks that Problems() is empty would fail for a table that loaded
    // well.
    void SetUp() override {
        Log::StartCapture();
        Log::ClearCapture();
    }
};

// Enum text is matched without regard to case: "cow" gives FactoryType::Cow, while the second row
// spells its value with a capital.
TEST_F(RecordsTest, Floor) {
    Load<RefFloor>(
        "FloorID\tFactory\tGrindRate\tUnlockTime\tFactoryType\tProductID\tTipModel\n"
        "12\t2\t3\t90\tcow\t5\t1\n"
        "13\t2\t4\t90.5\tSheep\t6\t0\n");
    const RefFloor* floor = RefFloor::GetRef(12);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->FloorID, 12);
    EXPECT_EQ(floor->Factory, 2);
    EXPECT_EQ(floor->GrindRate, 3);
    EXPECT_FLOAT_EQ(floor->UnlockTime, 90.0f);
    EXPECT_EQ(floor->FactoryType, FactoryType::Cow);
    EXPECT_EQ(floor->ProductID, 5);
    EXPECT_EQ(floor->TipModel, 1);
    // The text 90 became 90.0f above, but 90.5 is not a whole number, so the float field ends up
    // as 0. The check below shows that this happens without a logged problem.
    EXPECT_FLOAT_EQ(RefFloor::GetRef(13)->UnlockTime, 0.0f);  // read as an int
    EXPECT_TRUE(Problems().empty());
}

// The key column has a Chinese heading while the field is called Lv, so a heading and its field
// need not share a name. The key is the level itself: GetRef(2) finds the row that starts with 2.
TEST_F(RecordsTest, ProductKeyedByLevel) {
    Load<RefProduct>("等级\tSpeed\n1\t0.55\n2\t0.6\n");
    EXPECT_EQ(RefProduct::GetRef(2)->Lv, 2);
    EXPECT_FLOAT_EQ(RefProduct::GetRef(1)->Speed, 0.55f);
    EXPECT_TRUE(Problems().empty());
}

// Key 0 is an ordinary key here. GetRef(0) has to return the row and not treat zero as absent.
TEST_F(RecordsTest, Units) {
    Load<RefUnits>("UnitsID\tPart\n0\tK\n1\tM\n");
    EXPECT_EQ(RefUnits::GetRef(0)->UnitsID, 0);
    EXPECT_EQ(RefUnits::GetRef(1)->Part, "M");
    EXPECT_TRUE(Problems().empty());
}

// Tabs alone separate the columns, so the comma in "1,4" stays inside Skills, which is kept as one
// string, and the spaces in Desc survive too.
TEST_F(RecordsTest, CEO) {
    Load<RefCEO>(
        "Index\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
        "3\tBoss\t1,4\t20\t150\tceo_3\tRuns the place\t7\tMill\n");
    const RefCEO* ceo = RefCEO::GetRef(3);
    ASSERT_NE(ceo, nullptr);
    EXPECT_EQ(ceo->Index, 3);
    EXPECT_EQ(ceo->Name, "Boss");
    EXPECT_EQ(ceo->Skills, "1,4");
    EXPECT_EQ(ceo->Probability, 20);
    EXPECT_EQ(ceo->Cost, 150);
    EXPECT_EQ(ceo->Icon, "ceo_3");
    EXPECT_EQ(ceo->Desc, "Runs the place");
    EXPECT_EQ(ceo->BuildingID, 7);
    EXPECT_EQ(ceo->BuildingName, "Mill");
    EXPECT_TRUE(Problems().empty());
}

// The lower-case "floortime" still finds CEOSkillType::FloorTime. The {0} in Desc is kept as
// written, because loading does not fill in placeholders.
TEST_F(RecordsTest, CEOSkill) {
    Load<RefCEOSkill>("Index\tCEOSkillType\tDesc\tAdd\n4\tfloortime\tFaster by {0}\t0.05\n");
    const RefCEOSkill* skill = RefCEOSkill::GetRef(4);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->Index, 4);
    EXPECT_EQ(skill->CEOSkillType, CEOSkillType::FloorTime);
    EXPECT_EQ(skill->Desc, "Faster by {0}");
    EXPECT_FLOAT_EQ(skill->Add, 0.05f);
    EXPECT_TRUE(Problems().empty());
}

// The enum text holds an underscore and a digit and must match the enumerator Boost_x10. Multiple
// is a float field fed with the whole number 10.
TEST_F(RecordsTest, Boost) {
    Load<RefBoost>("Index\tBoostType\tMultiple\tTime\tIconStr\n2\tBoost_x10\t10\t3600\tboost_10\n");
    const RefBoost* boost = RefBoost::GetRef(2);
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->Index, 2);
    EXPECT_EQ(boost->BoostType, BoostType::Boost_x10);
    EXPECT_FLOAT_EQ(boost->Multiple, 10.0f);
    EXPECT_EQ(boost->Time, 3600);
    EXPECT_EQ(boost->IconStr, "boost_10");
    EXPECT_TRUE(Problems().empty());
}

// The word "Boost" stands in two columns of this row. It becomes an enumerator in ItemType and
// stays plain text in Desc, so the field's type decides how a cell is read.
TEST_F(RecordsTest, Shop) {
    Load<RefShop>("ItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n5\tAD\tBoost\t2\t40\tBoost\n");
    const RefShop* item = RefShop::GetRef(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ItemId, 5);
    EXPECT_EQ(item->UnLockType, UnLockType::AD);
    EXPECT_EQ(item->ItemType, ItemType::Boost);
    EXPECT_EQ(item->Param, 2);
    EXPECT_EQ(item->Value, 40);
    EXPECT_EQ(item->Desc, "Boost");
    EXPECT_TRUE(Problems().empty());
}

// The heading is split over two literals that the compiler joins into one line. The tab that ends
// the first literal keeps RewardType and RewardValue apart as two columns.
TEST_F(RecordsTest, Mission) {
    Load<RefMission>(
        "MissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType\t"
        "RewardValue\n"
        "9\tPlayTime\tSingle\t2\t30\tPlay {0} minutes\tDiamond\t5\n");
    const RefMission* mission = RefMission::GetRef(9);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->MissionId, 9);
    EXPECT_EQ(mission->MissionType, MissionType::PlayTime);
    EXPECT_EQ(mission->MissionMethod, MissionMethod::Single);
    EXPECT_EQ(mission->FactorId, 2);
    EXPECT_EQ(mission->Condition, 30);
    EXPECT_EQ(mission->Desc, "Play {0} minutes");
    EXPECT_EQ(mission->RewardType, RewardType::Diamond);
    EXPECT_EQ(mission->RewardValue, 5);
    EXPECT_TRUE(Problems().empty());
}

// This table writes the reward as "coin" and the mission table writes "Diamond"; both are read
// into a RewardType whatever the case.
TEST_F(RecordsTest, Spin) {
    Load<RefSpin>("Index\tRewardType\tValue\tProbability\n1\tcoin\t500\t25\n");
    const RefSpin* slice = RefSpin::GetRef(1);
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->Index, 1);
    EXPECT_EQ(slice->RewardType, RewardType::Coin);
    EXPECT_EQ(slice->Value, 500);
    EXPECT_EQ(slice->Probability, 25);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(RecordsTest, TipGift) {
    Load<RefTipGift>("Index\tTipGiftType\tDesc\n2\tGoldProduct\tA gift\n");
    const RefTipGift* gift = RefTipGift::GetRef(2);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Index, 2);
    EXPECT_EQ(gift->TipGiftType, TipGiftType::GoldProduct);
    EXPECT_EQ(gift->Desc, "A gift");
    EXPECT_TRUE(Problems().empty());
}

// Time keeps its fraction, 45.5, unlike UnlockTime of RefFloor, which is read as a whole number.
// The heading TipGuildShowType must be spelled exactly as the record asks for it.
TEST_F(RecordsTest, TipGuide) {
    Load<RefTipGuide>(
        "Index\tTipGuideType\tIconStr\tDesc\tTipGuildShowType\tTime\n"
        "6\tSpin\ttip_spin\tTurn the wheel\tRandom\t45.5\n");
    const RefTipGuide* tip = RefTipGuide::GetRef(6);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Index, 6);
    EXPECT_EQ(tip->TipGuideType, TipGuideType::Spin);
    EXPECT_EQ(tip->IconStr, "tip_spin");
    EXPECT_EQ(tip->Desc, "Turn the wheel");
    EXPECT_EQ(tip->TipGuildShowType, TipGuildShowType::Random);
    EXPECT_FLOAT_EQ(tip->Time, 45.5f);
    EXPECT_TRUE(Problems().empty());
}

// The field WorldName is filled from the column MapName. The first table has that column and loads
// without problems; the second offers a WorldName column instead, which must not be picked up.
TEST_F(RecordsTest, WorldNameComesFromTheMapNameColumn) {
    Load<RefWorld>("Index\tWorldID\tMapName\tStartFactory\tEndFactory\n100\t1\tFarm\t1\t3\n");
    const RefWorld* world = RefWorld::GetRef(100);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->Index, 100);
    EXPECT_EQ(world->WorldID, 1);
    EXPECT_EQ(world->WorldName, "Farm");
    EXPECT_EQ(world->StartFactory, 1);
    EXPECT_EQ(world->EndFactory, 3);
    EXPECT_TRUE(Problems().empty());

    // The log is not cleared between the two loads. That works because the check just above proved
    // it held no problems, so what is compared below comes from this table.
    Load<RefWorld>(
        "Index\tWorldID\tWorldName\tStartFactory\tEndFactory\n100\t1\tFarm\t1\t3\n"
        "101\t2\tHills\t4\t6\n");
    EXPECT_EQ(RefWorld::GetRef(100)->WorldName, "");
    EXPECT_EQ(RefWorld::GetRef(101)->WorldName, "");
    EXPECT_EQ(Problems(),
              (std::vector<std::string>{"表\"RefWorld\"：第3行第MapName列数据填写错误: ",
                                        "表\"RefWorld\"：第4行第MapName列数据填写错误: "}));
}

// The flag is written in capitals in the table, and "TRUE" has to be read as true.
TEST_F(RecordsTest, Map) {
    Load<RefMap>("Index\tMapName\tShowZoo\tFactoryType\n1\tHen house\tTRUE\tChicken\n");
    const RefMap* map = RefMap::GetRef(1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Index, 1);
    EXPECT_EQ(map->MapName, "Hen house");
    EXPECT_TRUE(map->ShowZoo);
    EXPECT_EQ(map->FactoryType, FactoryType::Chicken);
    EXPECT_TRUE(Problems().empty());
}

// The keys come as 5, 1, 3. A map sorted by key would give the animals as 1, 2, 3, so the expected
// 3, 1, 2 proves that cacheMap keeps the order of the rows.
TEST_F(RecordsTest, AnimalsIterateInRowOrder) {
    Load<RefAnimal>("ItemID\tAnimalID\n5\t3\n1\t1\n3\t2\n");
    std::vector<int> animals;
    for (const auto& [id, animal] : RefAnimal::cacheMap) animals.push_back(animal.AnimalID);
    EXPECT_EQ(animals, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(RefAnimal::GetRef(5)->ItemID, 5);
    EXPECT_TRUE(Problems().empty());
}

TEST_F(RecordsTest, MissingKeyIsLoggedWithTheTypeName) {
    Load<RefFloor>("FloorID\tFactory\n1\t1\n");
    // Drops whatever loading this two-column table logged, so that the comparison below sees the
    // failed lookups alone.
    Log::ClearCapture();
    EXPECT_EQ(RefFloor::GetRef(999), nullptr);
    // No table in these tests has a skill with key -3, so the lookup fails whether or not an
    // earlier test has filled this map. A failed lookup returns null and logs the type name with
    // the key.
    EXPECT_EQ(RefCEOSkill::GetRef(-3), nullptr);
    EXPECT_EQ(Problems(),
              (std::vector<std::string>{"error RefFloor key:999", "error RefCEOSkill key:-3"}));
}

}  // namespace
