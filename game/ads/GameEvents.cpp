#include "game/ads/GameEvents.h"

#include "engine/core/Log.h"

namespace game {

void GameEvents::TrackCustomEvent(std::string_view eventName, const std::vector<std::string>& args) {
    std::string id(eventName);
    for (const std::string& arg : args) id += ":" + arg;
    Design(id);
}

void GameEvents::Design(std::string_view eventId) {
    engine::Log::Info("Design event: " + std::string(eventId));
}

}  // namespace game
