#include "tests/support/MessageLog.h"

#include "game/base/BroadcastCallBack.h"
#include "game/base/Send.h"

namespace testsupport {

MessageLog::MessageLog(std::vector<game::SendType> types) {
    for (game::SendType type : types) {
        listeners.push_back(std::make_unique<Listener>(Listener{this, type}));
        game::Send::RegisterMsg(
            type, game::BroadcastCallBack::Bind(listeners.back().get(), &Listener::On));
    }
}

MessageLog::~MessageLog() {
    for (const auto& listener : listeners)
        game::Send::UnregisterMsg(listener->type,
                                  game::BroadcastCallBack::Bind(listener.get(), &Listener::On));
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
