#pragma once
// A bus listener: one member function of one receiver object. Two callbacks are equal when
// they name the same receiver and the same member function, so a callback made afresh for
// the same pair finds the one registered earlier.
#include <array>
#include <concepts>
#include <cstring>

#include "game/base/Payload.h"

namespace game {

class BroadcastCallBack {
public:
    // E.g. BroadcastCallBack::Bind(this, &FactoryMgr::OnSaveGame).
    // NOTE: the receiver must stay alive while the callback is registered.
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

    void operator()(const Payload& payload) const { _invoke(*this, payload); }

    // Same receiver, same member function (of the same class).
    bool operator==(const BroadcastCallBack& other) const = default;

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
};

}  // namespace game
