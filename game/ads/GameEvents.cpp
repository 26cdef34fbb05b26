/*
 * Passes economy events on by two routes: a name with arguments goes through SDKBundle to be
 * joined, a finished id goes straight to the sink.
 */
#include "game/ads/GameEvents.h"

#include "engine/core/TextFormat.h"
#include "game/ads/AnalyticsSink.h"
#include "game/ads/SDKBundle.h"

namespace game {

void GameEvents::TrackCustomEvent(std::string_view eventName,
                                  const std::vector<std::string>& args) {
    const std::vector<engine::FormatArg> objs(args.begin(), args.end());
    SDKBundle::TrackCustomEvent(eventName, objs);
}

void GameEvents::Design(std::string_view eventId) {
    AnalyticsSink::Instance().DesignEvent(eventId);
}

}  // namespace game
