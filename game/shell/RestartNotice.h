#pragma once
// A line for the player that outlives a restart: a change that starts the game again (an
// import) says, once the game runs on the new save, what happened.
#include <filesystem>
#include <string_view>

#include "game/base/ToastTone.h"

namespace engine {
class KeyValueStore;
}

namespace game {

// Kept in the store until the next start shows it with the sound of `tone`. `chinese` is a
// text for Tr; `file`, when given, is named after it.
void LeaveRestartNotice(engine::KeyValueStore& store, std::string_view chinese,
                        const std::filesystem::path& file, ToastTone tone);
// Shows the notice left for this start, if there is one, and forgets it.
void ShowRestartNotice();

}  // namespace game
