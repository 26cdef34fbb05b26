/*
 * Holds one player in a function-local static, which Play tests before calling because an empty
 * std::function throws.
 */
#include "engine/platform/Haptics.h"

namespace engine {
namespace {

Haptics::Player& Current() {
    static Haptics::Player player;
    return player;
}

}  // namespace

void Haptics::SetPlayer(Player player) {
    Current() = std::move(player);
}

void Haptics::Play(HapticPattern pattern) {
    if (Current()) Current()(pattern);
}

}  // namespace engine
