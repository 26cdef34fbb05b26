// The hand-written animal names: every animal of the animal table and every ordered pair of
// two of them is named in both languages, no two alike; a damaged table loses only its bad rows.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "game/shell/AnimalNames.h"
#include "game/shell/TextTable.h"
#include "support/TempFolder.h"

namespace {

using engine::Log;
using engine::LogLevel;
using game::AnimalNames;
using game::Language;

// The AnimalID column of the shipped animal table.
std::vector<std::string> AnimalIds() {
    // Read straight from the source tree and not through AssetRoot, so the ids do not depend on
    // the folder a test has set.
    std::ifstream table(std::filesystem::path(BARNSTACK_SOURCE_ASSETS) / "refdata/animal.txt");
    std::vector<std::string> ids;
    std::string line;
    for (int row = 0; std::getline(table, line); ++row) {
        // The first two rows are not animals, so the data starts at row 2.
        if (row < 2 || line.empty()) continue;
        std::istringstream cells(line);
        std::string itemId, animalId;
        // Read only to get past the first column; the id is in the second.
        std::getline(cells, itemId, '\t');
        std::getline(cells, animalId, '\t');
        ids.push_back(animalId);
    }
    return ids;
}

// Resets the shared AnimalNames instance around each test, so that each one loads the table from
// the folder it sets itself.
class AnimalNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnimalNames::ResetForTests();
        Log::StartCapture();
        Log::ClearCapture();
    }
    void TearDown() override {
        AnimalNames::ResetForTests();
        // A test's temporary folder is a local of its body and already destroyed here, so the
        // asset root must not go on pointing at it.
        engine::AssetRoot::UseDefaultFolder();
    }
};

TEST_F(AnimalNamesTest, EveryAnimalAndOrderedPairHasItsOwnNameInBothLanguages) {
    ASSERT_TRUE(engine::AssetRoot::SetFolder(BARNSTACK_SOURCE_ASSETS));
    const std::vector<std::string> ids = AnimalIds();
    // With no ids the loops below would check nothing and pass; two is the least that makes a
    // pair.
    ASSERT_GE(ids.size(), 2u);
    std::vector<std::string> keys = ids;
    // Both orders are separate keys: the ids 1 and 2 give 1, 2, 1_2 and 2_1, so n animals make n *
    // n keys.
    for (const std::string& a : ids)
        for (const std::string& b : ids)
            if (a != b) keys.push_back(a + "_" + b);
    AnimalNames& names = AnimalNames::Instance();
    // The sets hold views, so the text behind each name has to stay in place while later names are
    // looked up.
    std::set<std::string_view> chinese, english;
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        const std::string_view zh = names.Name(key, Language::Chinese);
        const std::string_view en = names.Name(key, Language::English);
        EXPECT_TRUE(game::HasChinese(zh)) << zh;
        EXPECT_FALSE(en.empty());
        EXPECT_FALSE(game::HasChinese(en)) << en;
        // insert() reports false for a name already in the set, which is how a name used twice is
        // found.
        EXPECT_TRUE(chinese.insert(zh).second) << zh << " names two animals";
        EXPECT_TRUE(english.insert(en).second) << en << " names two animals";
    }
    // Bad rows and unknown keys are logged above Info level, so one such line means that the
    // shipped table has a gap.
    for (const engine::LogLine& line : Log::Captured()) EXPECT_EQ(line.level, LogLevel::Info);
}

TEST_F(AnimalNamesTest, BadRowsAndUnknownKeysAreLoggedAndNameNothing) {
    testsupport::TempFolder assets;
    assets.Write("lang/animals.txt",
                 "descriptions\nKey\tChinese\tEnglish\n"
                 "1\t小鸡\tChick\r\n"
                 "2\t小鸭\n"
                 "\t兔子\tRabbit\n"
                 "4\t小猪\tPiglet\textra\n"
                 "5\t\tGoat\n");
    ASSERT_TRUE(engine::AssetRoot::SetFolder(assets.Path()));
    AnimalNames& names = AnimalNames::Instance();

    EXPECT_EQ(names.Name("1", Language::Chinese), "小鸡");
    EXPECT_EQ(names.Name("1", Language::English), "Chick") << "a Windows line end is dropped";
    for (const char* key : {"2", "4", "5", "9_1"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(names.Name(key, Language::English), "");
    }
    for (const char* line : {"line 4", "line 5", "line 6", "line 7"})
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, line)) << line;
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "no animal name for \"9_1\""));
    // Cleared so that a new warning would show. The second lookup asks for the other language, so
    // the warning comes once per key and not once per language.
    Log::ClearCapture();
    EXPECT_EQ(names.Name("9_1", Language::Chinese), "");
    EXPECT_FALSE(Log::CapturedContains(LogLevel::Warning, "9_1")) << "a gap is told once";
}

// The folder exists but is empty, so setting it succeeds and only the table is missing. That is
// logged as an error, where a bad row is a warning.
TEST_F(AnimalNamesTest, AMissingTableIsLoggedAndNamesNothing) {
    testsupport::TempFolder assets;
    ASSERT_TRUE(engine::AssetRoot::SetFolder(assets.Path()));
    EXPECT_EQ(AnimalNames::Instance().Name("1", Language::Chinese), "");
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "animal names lang/animals are missing"));
}

}  // namespace
