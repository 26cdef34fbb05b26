/*
 * Checks how JSON text becomes an ad settings record: which fields are read, what happens to a
 * value that does not fit, and when there is no record at all. The parsing tests pass a string to
 * FromJson and look at the optional it returns. A bad field costs that field alone, while text
 * that is no JSON object costs the whole record. Tests that read the log start the capture before
 * the call they check.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/ads/SDKBundleSettings.h"

using game::AdReadiness;
using game::SDKBundleSettings;

namespace {

TEST(SDKBundleSettingsTest, AbsentFieldsKeepTheDefaults) {
    std::optional<SDKBundleSettings> settings = SDKBundleSettings::FromJson("{}");
    // Stops the test on an empty optional, because the checks below dereference it.
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->enableOpenIntervalTime);
    EXPECT_EQ(settings->firstOpenInterstitialIntervalTime, 180.0f);
    EXPECT_EQ(settings->OpenInterstitialIntervalTime, 60.0f);
    EXPECT_EQ(settings->interstitialIntervalTime, 15.0f);
    EXPECT_EQ(settings->rewardedReadiness.mode, AdReadiness::Mode::Always);
    EXPECT_TRUE(settings->enableEventReport);
}

TEST(SDKBundleSettingsTest, FieldsAreReadAndReadinessIsAlwaysNeverOrAFillRate) {
    std::optional<SDKBundleSettings> settings = SDKBundleSettings::FromJson(R"({
        // comments are allowed
        "enableOpenIntervalTime": false, "firstOpenInterstitialIntervalTime": 90,
        "OpenInterstitialIntervalTime": 30.5, "interstitialIntervalTime": 0,
        "rewardedReadiness": 0.25, "interstitialReadiness": "never",
        "rewardedSeconds": 0, "interstitialSeconds": 1.5, "loadRetrySeconds": 4,
        "enableEventReport": false })");
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->enableOpenIntervalTime);
    EXPECT_EQ(settings->firstOpenInterstitialIntervalTime, 90.0f);
    EXPECT_EQ(settings->OpenInterstitialIntervalTime, 30.5f);
    // Zero is a valid interval and must not be taken for an absent field, which would give 15.
    EXPECT_EQ(settings->interstitialIntervalTime, 0.0f);
    // A number selects the FillRate mode and is kept as the rate, so 0.25 is compared as mode and
    // rate together.
    EXPECT_EQ(settings->rewardedReadiness, (AdReadiness{AdReadiness::Mode::FillRate, 0.25f}));
    EXPECT_EQ(settings->interstitialReadiness.mode, AdReadiness::Mode::Never);
    EXPECT_EQ(settings->rewardedSeconds, 0.0f);
    EXPECT_EQ(settings->interstitialSeconds, 1.5f);
    EXPECT_EQ(settings->loadRetrySeconds, 4.0f);
    EXPECT_FALSE(settings->enableEventReport);
}

TEST(SDKBundleSettingsTest, FieldsOfTheWrongKindAreLoggedAndKeepTheirDefaults) {
    engine::Log::StartCapture();
    // Some values have the wrong type and some the wrong size: 1 is not accepted as a boolean,
    // while -5 and 1.5 are numbers outside what their fields take.
    std::optional<SDKBundleSettings> settings = SDKBundleSettings::FromJson(
        R"({"enableOpenIntervalTime": 1, "interstitialIntervalTime": -5,
            "rewardedReadiness": 1.5, "interstitialReadiness": "sometimes", "rewardedSeconds": "3"})");
    ASSERT_TRUE(settings);
    EXPECT_TRUE(settings->enableOpenIntervalTime);
    EXPECT_EQ(settings->interstitialIntervalTime, 15.0f);
    EXPECT_EQ(settings->rewardedReadiness.mode, AdReadiness::Mode::Always);
    EXPECT_EQ(settings->interstitialReadiness.mode, AdReadiness::Mode::Always);
    EXPECT_EQ(settings->rewardedSeconds, 3.0f);
    // A kept default looks just like a field that was not given, so each rejected field must also
    // be named in an Error line.
    for (const char* field : {"enableOpenIntervalTime", "interstitialIntervalTime",
                              "rewardedReadiness", "interstitialReadiness", "rewardedSeconds"})
        EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error,
                                                  "settings field " + std::string(field)))
            << field;
}

TEST(SDKBundleSettingsTest, TextThatIsNoObjectGivesNone) {
    engine::Log::StartCapture();
    // Empty text, valid JSON that is an array, and an object cut off inside a value.
    for (const char* text : {"", "[1, 2]", "{\"enableOpenIntervalTime\": tru"})
        EXPECT_FALSE(SDKBundleSettings::FromJson(text)) << text;
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "no JSON object"));
}

TEST(SDKBundleSettingsTest, TheShippedRecordHoldsTheDefaults) {
    engine::Log::StartCapture();
    SDKBundleSettings shipped = SDKBundleSettings::Load();
    // Info lines are fine here, but a rejected field logs an Error, so a record that matches only
    // by falling back to defaults fails.
    for (const engine::LogLine& line : engine::Log::Captured())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    EXPECT_TRUE(shipped == SDKBundleSettings{});
}

}  // namespace
