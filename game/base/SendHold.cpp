/*
 * Keeps a pointer to the one active hold, which Send consults through Take before passing a
 * message on. Deliver sends the held messages through that same call.
 */
#include "game/base/SendHold.h"

#include <algorithm>
#include <cassert>

#include "game/base/Send.h"

namespace game {
namespace {
SendHold* active = nullptr;
}  // namespace

SendHold::SendHold(std::vector<Kind> kinds) : kinds_(std::move(kinds)) {
    assert(!active && "holds do not nest");
    active = this;
}

SendHold::~SendHold() {
    if (active == this) active = nullptr;
}

void SendHold::Deliver() {
    // Cleared before the loop, or Take would hold each message again instead of letting it out.
    if (active == this) active = nullptr;
    // Moved out first: a listener may send, and that message goes straight through.
    std::vector<Held> held = std::move(held_);
    for (const Held& message : held) Send::SendMsg(message.type, message.payload);
}

bool SendHold::Take(SendType type, const Payload& payload) {
    if (!active) return false;
    auto kind = std::find_if(active->kinds_.begin(), active->kinds_.end(),
                             [type](const Kind& k) { return k.type == type; });
    if (kind == active->kinds_.end()) return false;
    // A keyed kind whose first slot is not an int32 throws here, out of the send.
    const std::int32_t id = kind->keyedById ? payload.Get<std::int32_t>(0) : 0;
    auto& held = active->held_;
    auto same = std::find_if(held.begin(), held.end(),
                             [&](const Held& h) { return h.type == type && h.id == id; });
    if (same != held.end()) {
        // Overwriting in place keeps the message's original turn.
        same->payload = payload;
    } else {
        held.push_back({type, id, payload});
    }
    return true;
}

}  // namespace game
