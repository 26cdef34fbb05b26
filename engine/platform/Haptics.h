#pragma once
// Haptic feedback. A phone port installs the player that drives the device's haptics engine;
// a desktop has none, and a pattern asked for is then simply not felt.
#include <functional>

namespace engine {

enum class HapticPattern {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact
};

class Haptics {
public:
    using Player = std::function<void(HapticPattern)>;

    // Replaces the player; an empty one removes it.
    static void SetPlayer(Player player);
    static void Play(HapticPattern pattern);
};

}  // namespace engine
