#pragma once
// The generic message bus: listeners registered per message type, called synchronously in
// registration order over a snapshot of the list, so a listener may register, unregister or
// send (nested sends complete first) while a message is delivered. A callback in the snapshot
// whose receiver has died since (see Subscriptions) is skipped; the others are called.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "game/base/BroadcastCallBack.h"
#include "game/base/Payload.h"
#include "game/base/Singleton.h"

namespace game {

template <typename T, typename K>
class BaseSend : public Singleton<K> {
public:
    using CallbackList = std::vector<BroadcastCallBack>;

    // Appends the callback to the type's list unless an equal one is already there.
    void BaseRegisterMsg(T type, const BroadcastCallBack& callback) {
        CallbackList& list = broadcastTable[type];
        if (std::find(list.begin(), list.end(), callback) == list.end()) list.push_back(callback);
    }

    // Removes the equal callback, if registered; the others keep their order. An emptied list
    // stays in the table.
    void BaseUnregisterMsg(T type, const BroadcastCallBack& callback) {
        auto entry = broadcastTable.find(type);
        if (entry == broadcastTable.end()) return;
        CallbackList& list = entry->second;
        auto found = std::find(list.begin(), list.end(), callback);
        if (found != list.end()) list.erase(found);
    }

    // Calls every callback registered for the type when the send began and still alive when
    // its turn comes. A callback that throws ends the delivery; the exception reaches the
    // sender.
    void BaseSendMsg(T type, const Payload& payload) {
        auto entry = broadcastTable.find(type);
        if (entry == broadcastTable.end()) return;
        const CallbackList snapshot = entry->second;
        for (const BroadcastCallBack& callback : snapshot) {
            if (callback.IsAlive()) callback(payload);
        }
    }

    const std::unordered_map<T, CallbackList>& GetBroadcastTable() const { return broadcastTable; }

protected:
    BaseSend() = default;

private:
    std::unordered_map<T, CallbackList> broadcastTable;
};

}  // namespace game
