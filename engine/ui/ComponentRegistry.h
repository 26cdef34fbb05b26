#pragma once
// Makes components by the type names templates use. Game code registers its own types
// (windows, proxies, settings); the UI widgets are registered from the start under
// "Canvas", "CanvasGroup", "Image", "Text", "Shadow", "Button", "ScrollRect",
// "VerticalLayoutGroup", "HorizontalLayoutGroup" and "ContentSizeFitter", and the animation
// components under "Animator" and "ParticleBurst".
//
// NOTE: a reader runs on the new component before it is attached to its object, so Awake
// already sees the template's values; a reader sets fields and must not reach for the object.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/ui/FieldReader.h"

namespace engine {

class ComponentRegistry {
public:
    using Factory = std::function<Component&(GameObject&, const FieldReader&)>;

    template <typename T>
    using Reader = std::function<void(T&, const FieldReader&)>;

    // A second registration under a name replaces the first.
    template <typename T>
    static void Register(std::string typeName, Reader<T> reader = {}) {
        static_assert(std::is_base_of_v<Component, T>, "Register takes a Component type");
        static_assert(std::is_copy_constructible_v<T>,
                      "template components are copied onto their object: derive from "
                      "CopyableComponent<T>");
        Add(std::move(typeName),
            [reader = std::move(reader)](GameObject& object,
                                         const FieldReader& fields) -> Component& {
                T fresh;
                if (reader) reader(fresh, fields);
                return object.AddComponent<T>(std::move(fresh));
            });
    }

    static bool Has(std::string_view typeName);
    // The new component on `object`, or nullptr when the type name is unknown (logged with
    // `context`, and the component is skipped).
    static Component* Create(std::string_view typeName, GameObject& object,
                             const FieldReader& fields, std::string_view context);

private:
    static void Add(std::string typeName, Factory factory);
};

}  // namespace engine
