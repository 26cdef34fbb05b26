#pragma once
// Starting over: the save loses everything but the player's settings and window place.
namespace engine {
class KeyValueStore;
}

namespace game {

void ClearProgressKeepingSettings(engine::KeyValueStore& store);

}  // namespace game
