/*
 * Wraps the engine parser and overwrites value on failure, so callers that ignore the result still
 * get a defined number.
 */
#include "game/base/StoredDouble.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/NumberParse.h"

namespace game {

bool TryDoubleParse(std::string_view str, double& value) {
    std::string error;
    if (engine::TryParseDouble(str, value, &error)) return true;
    value = 0.0;
    engine::Log::Error(std::string(str) + " Error:" + error);
    return false;
}

}  // namespace game
