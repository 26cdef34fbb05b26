/*
 * Collects an object's UI components in one pass over its component list and parks the record in
 * the object's cache slot, so repeated calls of Of cost no search. The pointers in the record are
 * borrowed from the object. Awake and OnDestroy of a UI component empty the slot, and the next Of
 * collects afresh.
 */
#include "engine/ui/UiParts.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiComponent.h"

namespace engine {
namespace {

template <typename T>
void TakeFirst(T*& slot, Component* component) {
    // A filled slot is left alone, so with two components of one type the earlier in the list
    // wins.
    if (slot == nullptr) slot = dynamic_cast<T*>(component);
}

UiParts Collect(const GameObject& object) {
    UiParts parts;
    for (const auto& owned : object.components()) {
        Component* component = owned.get();
        if (component->IsDestroyed()) continue;
        // Tested ahead of the UiComponent filter below, so a size source that is not a UiComponent
        // still counts.
        if (auto* sizeSource = dynamic_cast<PreferredSizeSource*>(component)) {
            if (parts.sizeSource == nullptr) parts.sizeSource = sizeSource;
        }
        if (dynamic_cast<UiComponent*>(component) == nullptr) continue;
        TakeFirst(parts.rect, component);
        TakeFirst(parts.canvas, component);
        TakeFirst(parts.group, component);
        TakeFirst(parts.scroll, component);
        TakeFirst(parts.layout, component);
        TakeFirst(parts.fitter, component);
        TakeFirst(parts.button, component);
        if (auto* graphic = dynamic_cast<Graphic*>(component)) parts.graphics.push_back(graphic);
        if (auto* shadow = dynamic_cast<Shadow*>(component)) parts.shadows.push_back(shadow);
    }
    return parts;
}

}  // namespace

const UiParts& UiParts::Of(const GameObject& object) {
    // The object's cache is the UI's: nothing else keeps one there.
    if (const auto* kept = static_cast<const UiParts*>(object.cache())) return *kept;
    auto parts = std::make_unique<UiParts>(Collect(object));
    // Taken before the move; the record stays at its heap address when ownership passes to the
    // object.
    const UiParts& made = *parts;
    object.SetCache(std::move(parts));
    return made;
}

void UiComponent::Awake() {
    gameObject().SetCache(nullptr);
}
void UiComponent::OnDestroy() {
    gameObject().SetCache(nullptr);
}

}  // namespace engine
