/*
 * Compares the description built for a CEO with the expected lines, over several skill lists and
 * levels. Text rebuilds a one-row CEO table and stores the level for every case, then formats a
 * CEOInfo made from both.
 */
#include <gtest/gtest.h>

#include "ModifiersTestSupport.h"
#include "game/base/LocalSave.h"
#include "game/modifiers/CEOSkillText.h"
#include "game/refdata/records/RefCEO.h"
#include "game/refdata/records/RefCEOSkill.h"

namespace {

class CEOSkillTextTest : public testing::Test {
protected:
    void SetUp() override {
        modifiers_test::FreshStart();
        modifiers_test::LoadTable<game::RefCEOSkill>(
            "id\ttype\tdesc\tadd\n"
            "Index\tCEOSkillType\tDesc\tAdd\n"
            "1\tProfits\t所有楼层收益{0}%\t0.05\n"
            "2\tAwayTime\t离线收益时间上限{0}分钟\t6\n"
            "3\tUpgradePrice1\t1-15级的升级费用{0}%\t-0.02\n");
    }
    // The text of a CEO with these skills at this level.
    static std::string Text(const std::string& skills, int level) {
        // Loading replaces the previous case's row, so CEO 1 can be reused with other skills. The
        // level reaches CEOInfo through the store and is therefore written before the object is
        // made.
        modifiers_test::LoadTable<game::RefCEO>(
            "id\tname\tskills\tweight\tcost\ticon\tdesc\tbuilding\tbuildingName\n"
            "Index\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
            "1\tA\t" +
            skills + "\t10\t10\tceo_01\t\t1\tx\n");
        game::LocalSave::SetInt("CEOLv_1", level);
        game::CEOInfo info(game::RefCEO::cacheMap.at(1));
        return game::CEOSkillText(info);
    }
};

TEST_F(CEOSkillTextTest, ValuesArePercentagesOrMinutesWithASignUnlessNegative) {
    struct Case {
        std::string skills;
        int level;
        std::string text;
    };
    // Values grow with the level: 0.05 at level 3 gives +15%, 6 minutes at level 5 give +30. Level
    // 0 shows the level 1 values under a heading line, but a CEO without skills gets no heading
    // either.
    const Case cases[] = {
        {"1", 2, "所有楼层收益+10%"},
        {"1", 3, "所有楼层收益+15%"},
        {"2", 5, "离线收益时间上限+30分钟"},
        {"3", 4, "1-15级的升级费用-8%"},
        {"3", 5, "1-15级的升级费用-10%"},
        {"3", 0, "招募可得：\n1-15级的升级费用-2%"},
        {"1,2", 0, "招募可得：\n所有楼层收益+5%\n离线收益时间上限+6分钟"},
        {"1,2,3", 1, "所有楼层收益+5%\n离线收益时间上限+6分钟\n1-15级的升级费用-2%"},
        {"", 3, ""},
        {"", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text(c.skills, c.level), c.text) << c.skills << "@" << c.level;
}

}  // namespace
