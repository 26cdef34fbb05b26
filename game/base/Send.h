#pragma once
// The game's message bus. Models send; managers, windows and views listen.
#include "game/base/BaseSend.h"
#include "game/base/SendType.h"

namespace game {

class Send : public BaseSend<SendType, Send> {
public:
    static void SendMsg(SendType _type, const Payload& _objs = {});
    static void RegisterMsg(SendType _type, const BroadcastCallBack& _callback);
    static void UnregisterMsg(SendType _type, const BroadcastCallBack& _callback);

private:
    friend class Singleton<Send>;
    Send() = default;
};

}  // namespace game
