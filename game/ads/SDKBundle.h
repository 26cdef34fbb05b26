#pragma once
// How game code reports analytics events, and the facade's view of the back end's settings
// record.
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/TextFormat.h"
#include "game/ads/SDKBundleSettings.h"

namespace game {

class SDKBundle {
public:
    static constexpr std::string_view Version = "1.2.4";
    static inline int maxEventCount = 4;

    // Design event "<eventName>:<arg>:<arg>..." with each argument's text ("AnimalMerge", {3}
    // reports AnimalMerge:3). More than maxEventCount arguments are logged as an error and
    // still reported.
    static void TrackCustomEvent(std::string_view eventName,
                                 std::span<const engine::FormatArg> _objs);
    static void TrackCustomEvent(std::string_view eventName,
                                 std::initializer_list<engine::FormatArg> _objs) {
        TrackCustomEvent(eventName,
                         std::span<const engine::FormatArg>(_objs.begin(), _objs.size()));
    }
    // Passed to the back end as it is.
    static void TrackCustomEvent(std::string_view eventName,
                                 const std::map<std::string, std::string>& eventProperties);

    // World and level progress: "level:{0}:{1}", "production:{0}:{1}", "OnGameStarted:<level>",
    // "GameSuccess:{0}:{1}", "GameFailed:{0}:{1}".
    static void GameLevelEvent(int worldID, int level);
    static void GameProductionEvent(int worldID, int index);
    static void OnGameStarted(std::string_view level);
    static void GameSuccess(std::string_view level, int score);
    static void GameFailed(std::string_view level, int score);

    static bool IsEnableOpenIntervalTime() { return Settings().enableOpenIntervalTime; }
    static float GetFirstOpenInterIntervalTime() {
        return Settings().firstOpenInterstitialIntervalTime;
    }
    static float GetOpenInterIntervalTime() { return Settings().OpenInterstitialIntervalTime; }
    static float GetInterIntervalTime() { return Settings().interstitialIntervalTime; }

    // The back end's settings record: the defaults until the back end installs the loaded one.
    static const SDKBundleSettings& Settings() { return settings_; }
    static void SetSettings(const SDKBundleSettings& settings) { settings_ = settings; }

private:
    static inline SDKBundleSettings settings_;
};

}  // namespace game
