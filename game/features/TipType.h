#pragma once
// The two sources of the tip buttons.

namespace game {

enum class TipType : int {
    Guide = 0,
    Gift = 1,
};

}  // namespace game
