/*
 * Keeps one owner's bus registrations in step with its own list: Add records and registers a pair,
 * Clear unregisters the same pairs.
 */
#include "game/base/Subscriptions.h"

#include <algorithm>

#include "game/base/Send.h"

namespace game {

Subscriptions::~Subscriptions() {
    *alive_ = false;
    Clear();
}

void Subscriptions::Add(SendType type, const BroadcastCallBack& callback) {
    const std::pair<SendType, BroadcastCallBack> entry{type, callback};
    if (std::find(entries_.begin(), entries_.end(), entry) != entries_.end()) return;
    entries_.push_back(entry);
    Send::RegisterMsg(type, callback.WatchedBy(alive_));
}

void Subscriptions::Clear() {
    // The list is emptied before the first unregister call, so entries_ is not being iterated
    // meanwhile.
    std::vector<std::pair<SendType, BroadcastCallBack>> ended;
    ended.swap(entries_);
    for (const auto& [type, callback] : ended) Send::UnregisterMsg(type, callback);
}

}  // namespace game
