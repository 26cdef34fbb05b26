/*
 * Checks what the ad and analytics front end reports and which pacing values it hands out. The
 * event tests call a static method of SDKBundle and then read the newest line of AnalyticsSink,
 * which is JSON text, to see the id, kind or properties. The sink and the settings are shared by
 * the whole process, so the fixture makes a fresh start before each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/ads/AnalyticsSink.h"
#include "game/ads/SDKBundle.h"
#include "tests/game/modifiers/ModifiersTestSupport.h"

using game::AnalyticsSink;
using game::SDKBundle;

namespace {

class SDKBundleTest : public testing::Test {
protected:
    void SetUp() override { modifiers_test::FreshStart(); }
    // Parses the newest reported line anew on each call. At least one event must have been
    // reported before, since back() on an empty list is undefined.
    static nlohmann::json Last() {
        return nlohmann::json::parse(AnalyticsSink::Instance().Lines().back());
    }
    static std::string LastEvent() { return Last()["event"]; }
};

TEST_F(SDKBundleTest, CustomEventIdsJoinTheArgumentsTextsWithColons) {
    struct Case {
        std::string id;
        std::function<void()> report;
    };
    const std::string name = "Tip";
    // The id is the name followed by each argument after a colon: true is written as True, -7
    // keeps its sign, and an empty list leaves the name without a trailing colon.
    const Case cases[] = {
        {"AnimalMerge:3", [] { SDKBundle::TrackCustomEvent("AnimalMerge", {3}); }},
        {"Bare", [] { SDKBundle::TrackCustomEvent("Bare", {}); }},
        {"Mixed:Tip:True:2.5:-7",
         [&] {
             SDKBundle::TrackCustomEvent("Mixed", {name, true, 2.5, -7});
         }},
        {"level:100:3", [] { SDKBundle::GameLevelEvent(100, 3); }},
        {"production:100:2", [] { SDKBundle::GameProductionEvent(100, 2); }},
        {"OnGameStarted:w1", [] { SDKBundle::OnGameStarted("w1"); }},
        {"GameSuccess:w1:40", [] { SDKBundle::GameSuccess("w1", 40); }},
        {"GameFailed:w1:0", [] { SDKBundle::GameFailed("w1", 0); }},
    };
    for (const Case& c : cases) {
        c.report();
        EXPECT_EQ(LastEvent(), c.id);
        EXPECT_EQ(Last()["kind"], "design");
    }
}

TEST_F(SDKBundleTest, MoreThanFourArgumentsAreLoggedAndStillReported) {
    engine::Log::StartCapture();
    // Four arguments still pass without an error. The fifth brings the log line, yet its event
    // goes out with all five values.
    SDKBundle::TrackCustomEvent("Four", {1, 2, 3, 4});
    EXPECT_FALSE(engine::Log::CapturedContains(engine::LogLevel::Error, "Event Error"));
    SDKBundle::TrackCustomEvent("Five", {1, 2, 3, 4, 5});
    EXPECT_TRUE(engine::Log::CapturedContains(
        engine::LogLevel::Error,
        "Event Error: More than  4 events count, please use other methods!"));
    EXPECT_EQ(LastEvent(), "Five:1:2:3:4:5");
}

TEST_F(SDKBundleTest, EventsWithPropertiesArePassedOnAsTheyAre) {
    SDKBundle::TrackCustomEvent(
        "Shop", std::map<std::string, std::string>{{"item", "x2"}, {"price", "20"}});
    // The id stays the bare name, and the properties travel beside it as strings.
    EXPECT_EQ(LastEvent(), "Shop");
    EXPECT_EQ(Last()["properties"], (nlohmann::json{{"item", "x2"}, {"price", "20"}}));
}

TEST_F(SDKBundleTest, PacingSettingsComeFromTheInstalledRecord) {
    EXPECT_TRUE(SDKBundle::IsEnableOpenIntervalTime());
    EXPECT_EQ(SDKBundle::GetFirstOpenInterIntervalTime(), 180.0f);
    EXPECT_EQ(SDKBundle::GetOpenInterIntervalTime(), 60.0f);
    EXPECT_EQ(SDKBundle::GetInterIntervalTime(), 15.0f);
    // A default record with one field changed, so the 30 read below can come only from
    // SetSettings.
    game::SDKBundleSettings settings;
    settings.interstitialIntervalTime = 30.0f;
    SDKBundle::SetSettings(settings);
    EXPECT_EQ(SDKBundle::GetInterIntervalTime(), 30.0f);
}

}  // namespace
