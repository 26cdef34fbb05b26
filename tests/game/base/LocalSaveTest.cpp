/*
 * Writes values through LocalSave and checks what comes back, from sound values to absent, damaged
 * and out-of-range ones. Amounts and long integers are kept as text, so tests plant odd ones with
 * SetString; levels and flags are kept as integers. Each test starts from a reset game and an
 * empty log capture, since several of them also check whether a read logged anything. Only the
 * round-trip test opens a real file; the others use the store that is current after the reset.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::KeyValueStore;
using game::LocalSave;

class LocalSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ResetGame();
        engine::Log::ClearCapture();
        engine::Log::StartCapture();
    }
    void TearDown() override { testsupport::ResetGame(); }

    void OpenSaveFile() {
        auto opened = KeyValueStore::OpenFile(folder.Path() / "save.db");
        ASSERT_TRUE(opened) << opened.error().message;
        KeyValueStore::SetCurrent(std::move(opened).value());
    }
    // Closes the file (flushing it) and opens it again, as a new run of the game would.
    void ReopenSaveFile() {
        // The in-memory store takes the file's place first, so the file is let go before the same
        // path is opened again. Opening it straight away would have two stores on one file for a
        // moment.
        KeyValueStore::SetCurrent(KeyValueStore::OpenInMemory());
        OpenSaveFile();
    }

    // A member of the fixture, so the folder still exists while TearDown resets the game.
    testsupport::TempFolder folder;
};

TEST_F(LocalSaveTest, EveryEncodingSurvivesTheSaveFile) {
    OpenSaveFile();
    LocalSave::SetInt("CountMinute", -7);
    LocalSave::SetFloat("Volume", 0.3f);
    LocalSave::SetString("MergeKey", ",1_2,");
    LocalSave::SetBool("OpenMusic", false);
    LocalSave::SetBool("OpenVirate", true);
    LocalSave::SetDouble("Gold", 1234.6);
    LocalSave::SetDouble("Diamond", 1e20);
    LocalSave::SetLong("OfflineDate", 1767225600);
    ReopenSaveFile();

    EXPECT_EQ(LocalSave::GetInt("CountMinute", 0), -7);
    EXPECT_EQ(LocalSave::GetFloat("Volume", 0.0f), 0.3f);
    EXPECT_EQ(LocalSave::GetString("MergeKey", ","), ",1_2,");
    EXPECT_FALSE(LocalSave::GetBool("OpenMusic", true));
    EXPECT_TRUE(LocalSave::GetBool("OpenVirate", false));
    // Amounts are stored as whole numbers: 1234.6 is written as 1235, and the fraction is gone on
    // reading.
    EXPECT_EQ(LocalSave::GetString("Gold", "0"), "1235");
    EXPECT_EQ(LocalSave::GetDouble("Gold", "0"), 1235.0);
    // Written out in full, without an exponent. 1e20 is also beyond a 64-bit integer (about
    // 9.2e18), so an amount cannot pass through one on its way to text.
    EXPECT_EQ(LocalSave::GetString("Diamond", "0"), "100000000000000000000");
    EXPECT_EQ(LocalSave::GetDouble("Diamond", "0"), 1e20);
    EXPECT_EQ(LocalSave::GetLong("OfflineDate", "0"), 1767225600);
}

TEST_F(LocalSaveTest, SavedAmountsRoundTheirFifteenthDigitsHalfAwayFromZero) {
    // Each value is an exact tie that a double can hold. 1000000000000005 has sixteen digits, so
    // its last 5 is rounded away and the digit before it goes up, giving ...010; 2.5 is a tie at
    // the whole number and gives 3. Rounding half to even would give ...000 and 2.
    const struct {
        double value;
        const char* stored;
    } cases[] = {
        {1000000000000005.0, "1000000000000010"},
        {-1000000000000005.0, "-1000000000000010"},
        {100000000000000.5, "100000000000001"},
        {2.5, "3"},
    };
    for (const auto& c : cases) {
        LocalSave::SetDouble("MissionCur_0", c.value);
        EXPECT_EQ(LocalSave::GetString("MissionCur_0", "0"), c.stored) << c.value;
    }
}

TEST_F(LocalSaveTest, AmountsSavedByEarlierVersionsStillRead) {
    const struct {
        const char* stored;
        double value;
    } cases[] = {
        {"1000000000000000", 1e15},
        {"100000000000000000000", 1e20},
        {"∞", std::numeric_limits<double>::infinity()},
        {"Infinity", std::numeric_limits<double>::infinity()},
        {"-∞", -std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases) {
        LocalSave::SetString("Gold", c.stored);
        EXPECT_EQ(LocalSave::GetDouble("Gold", "0"), c.value) << c.stored;
    }
    // These older forms are valid input, so reading them logs nothing. GetDouble also lets
    // infinity through, without a cap.
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(LocalSaveTest, AbsentKeysGiveTheOwnersDefaults) {
    EXPECT_EQ(LocalSave::GetInt("CURRENT_FACTORY_ID_KEY", 1), 1);
    EXPECT_EQ(LocalSave::GetDouble("Gold", "0"), 0.0);
    EXPECT_TRUE(LocalSave::GetBool("OpenMusic", true));
    EXPECT_EQ(LocalSave::GetLong("BoostTotalTime_Boost_x2", "0"), 0);
    // Reading with a default does not store that default, so the key is still absent after the
    // GetDouble above.
    EXPECT_FALSE(LocalSave::HasKey("Gold"));
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(LocalSaveTest, OnlyAStoredOneReadsAsTrue) {
    // Written straight to the store, because SetBool takes only true or false. With a default of
    // true, the false below shows that the 2 was read and that not every non-zero number counts as
    // true.
    KeyValueStore::Current().SetInt("OpenMusic", 2);
    EXPECT_FALSE(LocalSave::GetBool("OpenMusic", true));
}

TEST_F(LocalSaveTest, DamagedNumbersAreLoggedAndReadAsZero) {
    // A number followed by other text is refused whole; it is not read as 12.
    LocalSave::SetString("Gold", "12abc");
    LocalSave::SetString("OfflineDate", "yesterday");
    EXPECT_EQ(LocalSave::GetDouble("Gold", "0"), 0.0);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "12abc Error:"));
    EXPECT_EQ(LocalSave::GetLong("OfflineDate", "0"), 0);
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "yesterday Error:"));
}

TEST_F(LocalSaveTest, AmountsAndLevelsOutsideTheirRangeReadAsTheNearestSoundValue) {
    const struct {
        const char* stored;
        double read;
    } amounts[] = {
        {"12", 12},    {"0", 0}, {"-5", 0}, {"nan", 0}, {"1e400", LocalSave::kMaxAmount},
        {"-1e400", 0},
    };
    for (const auto& c : amounts) {
        SCOPED_TRACE(c.stored);
        // Cleared for each case, or a warning from an earlier one would still be found.
        engine::Log::ClearCapture();
        LocalSave::SetString("Gold", c.stored);
        EXPECT_EQ(LocalSave::GetAmount("Gold", "0"), c.read);
        // The value read cannot tell a sound 0 from a corrected one, as "-5", "nan" and "-1e400"
        // give 0 too. So the stored text is compared, and every case but "12" and "0" must warn.
        const bool sound = c.read == 12 || std::string_view(c.stored) == "0";
        EXPECT_EQ(engine::Log::CapturedContains(engine::LogLevel::Warning, "SAVE: \"Gold\" holds"),
                  !sound);
    }
    const struct {
        int stored;
        int read;
    } levels[] = {{3, 3}, {0, 0}, {25, 25}, {26, 25}, {-1, 0}, {INT_MAX, 25}, {INT_MIN, 0}};
    // Both ends of the range belong to it: 25 stays, 26 becomes 25 and -1 becomes 0.
    for (const auto& c : levels) {
        SCOPED_TRACE(c.stored);
        LocalSave::SetInt("FLOOR_LEVEL_1_1", c.stored);
        EXPECT_EQ(LocalSave::GetIntInRange("FLOOR_LEVEL_1_1", 0, 0, 25), c.read);
    }
}

TEST_F(LocalSaveTest, StoredTimesOutsideWhatTheGameCanHaveWrittenReadAsTheNearestSoundTime) {
    // The moment is passed in and not taken from a clock, so both limits are fixed: first is a
    // constant, and latest lies kLongestRunAhead after now.
    constexpr std::int64_t now = 1'800'000'000;
    constexpr std::int64_t first = LocalSave::kFirstReleaseTime;
    constexpr std::int64_t latest = now + LocalSave::kLongestRunAhead;
    const struct {
        std::int64_t stored;
        std::int64_t read;
    } cases[] = {
        {0, 0},           {now, now},           {first, first},
        {latest, latest}, {latest + 1, latest}, {first - 1, first},
        {-1, first},      {INT64_MIN, first},   {INT64_MAX, latest},
    };
    // Zero is the exception: it lies below first, yet reads as 0 without a warning, while -1 is
    // raised to first. A warning is due exactly when the value read differs from the stored one.
    // INT64_MIN is there because subtracting now from it would overflow.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::Log::ClearCapture();
        LocalSave::SetLong("OfflineDate", c.stored);
        EXPECT_EQ(LocalSave::GetTime("OfflineDate", now), c.read);
        EXPECT_EQ(engine::Log::CapturedContains(engine::LogLevel::Warning,
                                                "SAVE: \"OfflineDate\" holds the time"),
                  c.read != c.stored);
    }
}

// Existing saves hold these exact strings, so a changed form would leave their values unread.
// PrefixId adds no separator, since the prefix brings its own underscore, while Floor and Tip put
// one in.
TEST(SaveKeys, ComposeTheCatalogueForms) {
    EXPECT_EQ(game::SaveKeys::PrefixId("CEOLv_", 3), "CEOLv_3");
    EXPECT_EQ(game::SaveKeys::Floor("FLOOR_LEVEL", 12, 3), "FLOOR_LEVEL_12_3");
    EXPECT_EQ(game::SaveKeys::Floor("FLOOR_UNLOCK_TIME", 12, 3), "FLOOR_UNLOCK_TIME_12_3");
    EXPECT_EQ(game::SaveKeys::Animal(1, 5, "UnLock"), "1_animal5_UnLock");
    EXPECT_EQ(game::SaveKeys::FactoryCoin(1), "Factory_FACTORY_COIN_KEY1");
    EXPECT_EQ(game::SaveKeys::Tip("TIP_GUIDE_KEY", 2), "TIP_GUIDE_KEY_2");
    EXPECT_EQ(game::SaveKeys::PrefixId("MissionCur_", -1), "MissionCur_-1");
}

}  // namespace
