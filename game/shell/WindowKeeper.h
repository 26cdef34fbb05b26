#pragma once
// Puts the game window back where the player left it (size and position, stored), unless the
// command line gave a size or the stored place is on a display that is gone; a place too big for
// its display now is shrunk to fit, frame and all. Stores it again when
// the game quits. Full screen is not stored: the next start opens in a window.
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

class WindowKeeper final : public engine::Component {
public:
    static constexpr std::string_view X_KEY = "WindowX";
    static constexpr std::string_view Y_KEY = "WindowY";
    static constexpr std::string_view W_KEY = "WindowW";
    static constexpr std::string_view H_KEY = "WindowH";

protected:
    void Awake() override;
    void OnApplicationQuit() override;
};

}  // namespace game
