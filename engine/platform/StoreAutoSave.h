#pragma once
// Keeps the current key-value store on disk: a flush at most once a second, and a full save
// when the app loses focus (the program saves once more when it ends). Installed once by the
// program's boot on a kept object.
#include "engine/scene/Component.h"

namespace engine {

class Host;

class StoreAutoSave : public Component {
public:
    // Adds the component to a new kept object and the per-frame flush to the host.
    static void Install(Host& host);

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    bool saveRequested_ = false;
};

}  // namespace engine
