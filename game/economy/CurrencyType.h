#pragma once

namespace game {

// The two currencies, as reward displays name them.
enum class CurrencyType : int {
    Cash = 0,
    Diamond = 1,
};

}  // namespace game
