/*
 * Checks that AnalyticsSink turns each event into one JSON line, kept in memory and, once Open has
 * succeeded, also added to a file. The tests read the file back with FileLines or look at Lines,
 * the list in memory. The sink is one shared instance, so each test begins with FreshStart.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/ads/AnalyticsSink.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"
#include "tests/support/TempFolder.h"

using game::AnalyticsSink;

namespace {

std::vector<std::string> FileLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsSinkTest : public testing::Test {
protected:
    void SetUp() override { modifiers_test::FreshStart(); }
    testsupport::TempFolder folder;
};

TEST_F(AnalyticsSinkTest, EveryEventIsOneTimeStampedJsonLineInTheFileAndInMemory) {
    // The test does not make the save folder, so Open has to create it.
    const auto file = folder.Path() / "save" / "analytics.jsonl";
    AnalyticsSink& sink = AnalyticsSink::Instance();
    ASSERT_TRUE(sink.Open(file));
    // A fixed clock makes the stamps comparable; the added 0.25 s shows up as .250Z.
    engine::Clock::SetUnixSeconds(modifiers_test::kStartClock + 0.25);
    sink.DesignEvent("AnimalMerge:3");
    sink.AppEvent("ad_Reward_Count_1");
    sink.DesignEvent("Shop", {{"item", "x2"}});

    // The sink has not been closed here, so each line must have reached the file without waiting
    // for that.
    const std::vector<std::string> lines = FileLines(file);
    EXPECT_EQ(lines, sink.Lines());
    ASSERT_EQ(lines.size(), 3u);
    // Compared as text, which also fixes the order of the keys and that a design event without
    // properties has no such key.
    EXPECT_EQ(lines[0],
              R"({"time":"2023-11-14T22:13:20.250Z","kind":"design","event":"AnimalMerge:3"})");
    EXPECT_EQ(nlohmann::json::parse(lines[1]),
              (nlohmann::json{{"time", "2023-11-14T22:13:20.250Z"},
                              {"kind", "app"},
                              {"event", "ad_Reward_Count_1"},
                              {"properties", nlohmann::json::object()}}));
    EXPECT_EQ(nlohmann::json::parse(lines[2])["properties"]["item"], "x2");
}

TEST_F(AnalyticsSinkTest, ALaterSessionAppendsToTheSameFile) {
    const auto file = folder.Path() / "analytics.jsonl";
    AnalyticsSink::Instance().Open(file);
    AnalyticsSink::Instance().DesignEvent("first");
    modifiers_test::Restart();
    AnalyticsSink::Instance().Open(file);
    AnalyticsSink::Instance().DesignEvent("second");
    const std::vector<std::string> lines = FileLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "second");
    EXPECT_EQ(AnalyticsSink::Instance().Lines().size(), 1u);  // memory holds this session only
}

TEST_F(AnalyticsSinkTest, AFileThatCannotBeOpenedLeavesTheLinesInMemory) {
    // A file in the folder's place makes the path below it impossible to create.
    folder.Write("blocked", "a file where a folder should be");
    engine::Log::StartCapture();
    EXPECT_FALSE(AnalyticsSink::Instance().Open(folder.Path() / "blocked" / "analytics.jsonl"));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Warning, "ADS: cannot open"));
    AnalyticsSink::Instance().DesignEvent("kept");
    EXPECT_EQ(AnalyticsSink::Instance().Lines().size(), 1u);
}

TEST_F(AnalyticsSinkTest, NothingIsReportedWhileReportingIsOff) {
    AnalyticsSink& sink = AnalyticsSink::Instance();
    sink.SetEventReportEnabled(false);
    sink.DesignEvent("a");
    sink.AppEvent("b");
    EXPECT_TRUE(sink.Lines().empty());
}

TEST_F(AnalyticsSinkTest, TextThatIsNotUtf8IsReplacedRatherThanLost) {
    // The byte 0xff cannot occur in UTF-8, and the JSON library throws by default when it writes
    // such text. It has to become U+FFFD, which is the bytes EF BF BD.
    AnalyticsSink::Instance().DesignEvent("bad\xff");
    ASSERT_EQ(AnalyticsSink::Instance().Lines().size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(AnalyticsSink::Instance().Lines()[0])["event"],
              "bad\xEF\xBF\xBD");
}

}  // namespace
