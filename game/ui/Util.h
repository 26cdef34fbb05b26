#pragma once
// Small static helpers the views and models share.
#include <string>
#include <string_view>

namespace game {

class Util {
public:
    // Parse a stored double; on failure value := 0, the error is logged, and false returned.
    static bool TryDoubleParse(std::string_view str, double& value);
};

}  // namespace game
