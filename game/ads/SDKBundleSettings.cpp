/*
 * Reads the advert and analytics settings from JSON text into a record that already holds its
 * defaults. Load fetches the asset and gives its text to FromJson, which passes each field to a
 * reader for its type. A reader overwrites its field only with an acceptable value, so one bad
 * field does not cost the others.
 */
#include "game/ads/SDKBundleSettings.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"

namespace game {
namespace {

using nlohmann::json;

// The value is printed as JSON, so the text "2" keeps its quotes in the log and can be told from
// the number 2.
void ReportBadField(std::string_view name, const json& value, std::string_view expected) {
    engine::Log::Error("ADS: settings field " + std::string(name) + " is " + value.dump() +
                       ", expected " + std::string(expected) + "; the default is kept");
}

void ReadBool(const json& record, const char* name, bool& field) {
    auto found = record.find(name);
    if (found == record.end()) return;
    // Only the JSON values true and false pass; 1 or "true" is reported.
    if (found->is_boolean())
        field = found->get<bool>();
    else
        ReportBadField(name, *found, "true or false");
}

void ReadSeconds(const json& record, const char* name, float& field) {
    auto found = record.find(name);
    if (found == record.end()) return;
    // Whole numbers pass too: 3 reads as 3.0f and 0 is allowed, while -1 is reported.
    if (found->is_number() && found->get<double>() >= 0.0)
        field = found->get<float>();
    else
        ReportBadField(name, *found, "a number of seconds, 0 or more");
}

void ReadReadiness(const json& record, const char* name, AdReadiness& field) {
    auto found = record.find(name);
    if (found == record.end()) return;
    // Comparing a JSON value of another type with a string gives false and does not throw, so a
    // number falls through to the range check.
    if (*found == "always") {
        field = {AdReadiness::Mode::Always, 1.0f};
    } else if (*found == "never") {
        field = {AdReadiness::Mode::Never, 0.0f};
    } else if (found->is_number() && found->get<double>() >= 0.0 && found->get<double>() <= 1.0) {
        // A rate of 1 stays in FillRate mode, so it does not compare equal to "always", although
        // both have a fillRate of 1.
        field = {AdReadiness::Mode::FillRate, found->get<float>()};
    } else {
        ReportBadField(name, *found, "\"always\", \"never\" or a fill rate from 0 to 1");
    }
}

}  // namespace

std::optional<SDKBundleSettings> SDKBundleSettings::FromJson(std::string_view text) {
    // With exceptions off, damaged text gives a discarded value, which is not an object and so
    // fails the next check. Comments in the JSON are accepted.
    json record = json::parse(text, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (!record.is_object()) {
        engine::Log::Error("ADS: the settings record is no JSON object");
        return std::nullopt;
    }
    SDKBundleSettings settings;
    ReadBool(record, "enableOpenIntervalTime", settings.enableOpenIntervalTime);
    ReadSeconds(record, "firstOpenInterstitialIntervalTime",
                settings.firstOpenInterstitialIntervalTime);
    ReadSeconds(record, "OpenInterstitialIntervalTime", settings.OpenInterstitialIntervalTime);
    ReadSeconds(record, "interstitialIntervalTime", settings.interstitialIntervalTime);
    ReadReadiness(record, "rewardedReadiness", settings.rewardedReadiness);
    ReadReadiness(record, "interstitialReadiness", settings.interstitialReadiness);
    ReadSeconds(record, "rewardedSeconds", settings.rewardedSeconds);
    ReadSeconds(record, "interstitialSeconds", settings.interstitialSeconds);
    ReadSeconds(record, "loadRetrySeconds", settings.loadRetrySeconds);
    ReadBool(record, "enableEventReport", settings.enableEventReport);
    return settings;
}

SDKBundleSettings SDKBundleSettings::Load() {
    std::optional<std::string> text = engine::AssetRoot::ReadText(kAssetPath);
    if (!text) {
        engine::Log::Warning("ADS: no settings record " + std::string(kAssetPath) +
                             "; using the defaults");
        return {};
    }
    // FromJson has already logged the cause of a failure; the warning after this adds what is used
    // instead.
    if (std::optional<SDKBundleSettings> settings = FromJson(*text)) return *settings;
    engine::Log::Warning("ADS: using the default settings");
    return {};
}

}  // namespace game
