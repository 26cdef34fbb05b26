#pragma once
// A bus listener: one member function of one receiver object. Two callbacks are equal when
// they name the same receiver and the same member function, so a callback made afresh for
// the same pair finds the one registered earlier. A callback may watch its receiver's life
// (Subscriptions does): the bus then skips it once the receiver is gone.
#include <array>
#include <concepts>
#include <cstring>
#include <memory>

#include "game/base/Payload.h"

namespace game {

class BroadcastCallBack {
public:
    // E.g. BroadcastCallBack::Bind(this, &FactoryMgr::OnSaveGame).
    // NOTE: the receiver must stay alive while the callback is registered, unless the
    // callback watches its life (WatchedBy).
    template <typename Receiver, typename Class>
    requires std::derived_from<Receiver, Class>
    static BroadcastCallBack Bind(Receiver* receiver, void (Class::*method)(const Payload&)) {
        static_assert(sizeof method <= sizeof(MethodBytes), "member function pointer too large");
        BroadcastCallBack callback;
        callback._receiver = static_cast<Class*>(receiver);
        std::memcpy(callback._method.data(), &method, sizeof method);
        callback._invoke = &Invoke<Class>;
        return callback;
    }

    // The same callback, dead once *alive turns false.
    BroadcastCallBack WatchedBy(std::shared_ptr<const bool> alive) const {
        BroadcastCallBack watched = *this;
        watched._alive = std::move(alive);
        return watched;
    }
    // False once a watched receiver is gone; an unwatched callback is always alive.
    bool IsAlive() const { return !_alive || *_alive; }

    void operator()(const Payload& payload) const { _invoke(*this, payload); }

    // Same receiver, same member function (of the same class); the life watched is no part of
    // it.
    bool operator==(const BroadcastCallBack& other) const {
        return _receiver == other._receiver && _method == other._method && _invoke == other._invoke;
    }

private:
    // A member function pointer is kept as its bytes: they compare, and copy back to call.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    using Invoker = void (*)(const BroadcastCallBack&, const Payload&);

    template <typename Class>
    static void Invoke(const BroadcastCallBack& self, const Payload& payload) {
        void (Class::*method)(const Payload&);
        std::memcpy(&method, self._method.data(), sizeof method);
        (static_cast<Class*>(self._receiver)->*method)(payload);
    }

    BroadcastCallBack() = default;

    void* _receiver = nullptr;
    MethodBytes _method{};
    Invoker _invoke = nullptr;
    std::shared_ptr<const bool> _alive;
};

}  // namespace game
