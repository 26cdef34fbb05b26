#pragma once
// The bus registrations of one owner, ended by the object itself:
//   subs_.Add(SendType::GoldChange, this, &FloorView::GoldChange);
// Clear() and the destructor unregister every one. The destructor also marks them dead, so a
// send already under way, whose copy of the list still holds them, skips them. Declare it as
// the owner's last field, so it ends before the fields its handlers use.
#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "game/base/BroadcastCallBack.h"
#include "game/base/SendType.h"

namespace game {

class Subscriptions {
public:
    Subscriptions() = default;
    // A copied owner is a new receiver: it starts with no subscriptions.
    Subscriptions(const Subscriptions&) : Subscriptions() {}
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions();

    template <typename Receiver, typename Class>
    requires std::derived_from<Receiver, Class>
    void Add(SendType type, Receiver* receiver, void (Class::*method)(const Payload&)) {
        Add(type, BroadcastCallBack::Bind(receiver, method));
    }
    // Registering what is already held does nothing.
    void Add(SendType type, const BroadcastCallBack& callback);
    // Unregisters everything; the owner may Add again later.
    void Clear();
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<SendType, BroadcastCallBack>> entries_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
