#pragma once
// The base of the UI's own components. Adding or destroying one tells UiParts that the object's
// set of UI components changed.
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
