/*
 * Names a message type through a switch generated from BARNSTACK_SEND_TYPES; a value outside that
 * list falls through to its number.
 */
#include "game/base/SendType.h"

namespace game {

std::string ToString(SendType type) {
    switch (type) {
#define BARNSTACK_SEND_TYPE_NAME(name, number) \
    case SendType::name:                       \
        return #name;
        BARNSTACK_SEND_TYPES(BARNSTACK_SEND_TYPE_NAME)
#undef BARNSTACK_SEND_TYPE_NAME
    }
    return "SendType(" + std::to_string(static_cast<int>(type)) + ")";
}

}  // namespace game
