/*
 * Static front of the bus: a send is first offered to the active hold, and goes on to the
 * singleton's listeners only if declined.
 */
#include "game/base/Send.h"

#include "game/base/SendHold.h"

namespace game {

void Send::SendMsg(SendType _type, const Payload& _objs) {
    if (SendHold::Take(_type, _objs)) return;
    Instance().BaseSendMsg(_type, _objs);
}

void Send::RegisterMsg(SendType _type, const BroadcastCallBack& _callback) {
    Instance().BaseRegisterMsg(_type, _callback);
}

void Send::UnregisterMsg(SendType _type, const BroadcastCallBack& _callback) {
    Instance().BaseUnregisterMsg(_type, _callback);
}

}  // namespace game
