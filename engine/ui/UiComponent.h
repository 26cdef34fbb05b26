#pragma once
// The base of the UI's own components. Adding or destroying one drops the object's UiParts.
#include "engine/scene/Component.h"

namespace engine {

class UiComponent : public Component {
protected:
    UiComponent() = default;
    UiComponent(const UiComponent&) = default;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
