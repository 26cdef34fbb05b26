#pragma once
// A component that must exist once on a scene object: found among the loaded objects, or
// created on a new object named after its type on first use.
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeName.h"

namespace game {

template <typename T>
class SingletonComponent : public engine::Component {
public:
    static T& Instance() {
        if (!_Instance) {
            _Instance = engine::Scene::FindObjectOfType<T>();
            if (!_Instance) {
                engine::GameObject& object = engine::Scene::CreateGameObject(engine::TypeName<T>());
                _Instance = &object.AddComponent<T>();
            }
        }
        return *_Instance;
    }

protected:
    // A second component of the same type removes itself and its object.
    void Awake() override {
        if (&Instance() == this) return;
        engine::Log::Warning("has instance destory " + engine::TypeName<T>());
        engine::Scene::Destroy(&gameObject());
    }

private:
    static inline engine::Ref<T> _Instance;
};

}  // namespace game
