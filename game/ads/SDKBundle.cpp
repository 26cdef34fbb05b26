/*
 * Builds the colon-separated ids of design events and hands them to AnalyticsSink, which decides
 * whether they are recorded. The methods here only shape the text and keep nothing between calls.
 */
#include "game/ads/SDKBundle.h"

#include "engine/core/Log.h"
#include "game/ads/AnalyticsSink.h"

namespace game {

void SDKBundle::TrackCustomEvent(std::string_view eventName,
                                 std::span<const engine::FormatArg> _objs) {
    if (static_cast<int>(_objs.size()) > maxEventCount) {
        engine::Log::Error(
            "Event Error: " +
            engine::FormatComposite("More than  {0} events count, please use other methods!",
                                    maxEventCount));
    }
    // A name without arguments is reported unchanged; "AnimalMerge" with 3 and 7 becomes
    // AnimalMerge:3:7.
    std::string eventId(eventName);
    for (const engine::FormatArg& arg : _objs) {
        eventId += ':';
        arg.AppendTo(eventId);
    }
    AnalyticsSink::Instance().DesignEvent(eventId);
}

void SDKBundle::TrackCustomEvent(std::string_view eventName,
                                 const std::map<std::string, std::string>& eventProperties) {
    // The properties are not joined to the name; they travel as a map and end up in the line's own
    // properties field.
    AnalyticsSink::Instance().DesignEvent(eventName, eventProperties);
}

void SDKBundle::GameLevelEvent(int worldID, int level) {
    // World 2 and level 7 give level:2:7.
    AnalyticsSink::Instance().DesignEvent(engine::FormatComposite("level:{0}:{1}", worldID, level));
}

void SDKBundle::GameProductionEvent(int worldID, int index) {
    AnalyticsSink::Instance().DesignEvent(
        engine::FormatComposite("production:{0}:{1}", worldID, index));
}

void SDKBundle::OnGameStarted(std::string_view level) {
    AnalyticsSink::Instance().DesignEvent("OnGameStarted:" + std::string(level));
}

void SDKBundle::GameSuccess(std::string_view level, int score) {
    // The score is the last part of the id: level "3" with score 120 gives GameSuccess:3:120.
    AnalyticsSink::Instance().DesignEvent(
        engine::FormatComposite("GameSuccess:{0}:{1}", level, score));
}

void SDKBundle::GameFailed(std::string_view level, int score) {
    AnalyticsSink::Instance().DesignEvent(
        engine::FormatComposite("GameFailed:{0}:{1}", level, score));
}

}  // namespace game
