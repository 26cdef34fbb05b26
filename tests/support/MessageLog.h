#pragma once
// Records every bus message of the listed types, in the order sent, for as long as it lives.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "game/base/Payload.h"
#include "game/base/SendType.h"
#include "game/base/Subscriptions.h"

namespace testsupport {

class MessageLog {
public:
    explicit MessageLog(std::vector<game::SendType> types);
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    std::vector<game::Payload> Of(game::SendType type) const;
    std::size_t Count(game::SendType type) const { return Of(type).size(); }
    std::vector<game::SendType> Types() const;
    void Clear() { received.clear(); }

private:
    struct Listener {
        MessageLog* log;
        game::SendType type;
        void On(const game::Payload& payload) { log->received.emplace_back(type, payload); }
    };
    std::vector<std::unique_ptr<Listener>> listeners;
    std::vector<std::pair<game::SendType, game::Payload>> received;
    game::Subscriptions subs_;
};

}  // namespace testsupport
