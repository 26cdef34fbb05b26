/*
 * Subscribes one listener per requested type and lets them all append to one shared list, which
 * the queries then copy from in arrival order.
 */
#include "tests/support/MessageLog.h"

namespace testsupport {

MessageLog::MessageLog(std::vector<game::SendType> types) {
    for (game::SendType type : types) {
        // Each listener has its own heap allocation, so its address stays valid for the
        // subscription while the vector grows.
        listeners.push_back(std::make_unique<Listener>(Listener{this, type}));
        subs_.Add(type, listeners.back().get(), &Listener::On);
    }
}

std::vector<game::Payload> MessageLog::Of(game::SendType type) const {
    std::vector<game::Payload> payloads;
    for (const auto& [sent, payload] : received)
        if (sent == type) payloads.push_back(payload);
    return payloads;
}

std::vector<game::SendType> MessageLog::Types() const {
    std::vector<game::SendType> types;
    for (const auto& [sent, payload] : received) types.push_back(sent);
    return types;
}

}  // namespace testsupport
