#pragma once
// The window of the loading state. It has no controls; it listens for LoadingProgress while
// it is open and ignores the value (nothing sends it yet).
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/ui/BaseWindowWrapper.h"

namespace game {

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
public:
    void InitMsg() override;
    void ClearMsg() override;

private:
    void OnLoadingProgress(const Payload& payload);
    Subscriptions subs_;
};

}  // namespace game
