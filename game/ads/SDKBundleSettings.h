#pragma once
// The settings record of the advert and analytics back end, read from the asset
// "SDKBundle/Settings" (JSON). Absent fields keep the defaults below; a missing or damaged
// record is logged and the defaults are used.
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Whether the simulated advert source has an advert to show: always, never, or each load
// succeeding with a probability (the fill rate, 0 to 1).
struct AdReadiness {
    enum class Mode { Always, Never, FillRate };
    Mode mode = Mode::Always;
    float fillRate = 1.0f;

    friend bool operator==(const AdReadiness&, const AdReadiness&) = default;
};

struct SDKBundleSettings {
    static constexpr std::string_view kAssetPath = "SDKBundle/Settings";

    // Interstitial pacing.
    bool enableOpenIntervalTime = true;
    float firstOpenInterstitialIntervalTime = 180.0f;
    float OpenInterstitialIntervalTime = 60.0f;
    float interstitialIntervalTime = 15.0f;

    // The simulated advert source: readiness ("always", "never" or a fill rate number),
    // seconds an advert plays, and seconds before a failed load is tried again.
    AdReadiness rewardedReadiness;
    AdReadiness interstitialReadiness;
    float rewardedSeconds = 3.0f;
    float interstitialSeconds = 2.0f;
    float loadRetrySeconds = 10.0f;

    // Analytics events are reported (the advert milestone reports only when this holds).
    bool enableEventReport = true;

    friend bool operator==(const SDKBundleSettings&, const SDKBundleSettings&) = default;

    // The record in `json`; each field that is absent keeps its default, each one of the
    // wrong kind is logged and keeps it too. Text that is no JSON object gives none (logged).
    static std::optional<SDKBundleSettings> FromJson(std::string_view json);
    // The shipped record, or the defaults (logged) when it is missing or damaged.
    static SDKBundleSettings Load();
};

}  // namespace game
