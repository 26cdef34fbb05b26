#pragma once
// How stored doubles (cash, coins, mission amounts) are read back from their saved text.
#include <string_view>

namespace game {

// Parse a stored double; on failure value := 0, the text and the reason are logged
// ("<text> Error:<reason>"), and false returned.
bool TryDoubleParse(std::string_view str, double& value);

}  // namespace game
