#pragma once
// The loaded objects of the process: the roots of the scene tree, deferred destruction and
// objects kept across scene loads. Everything is static: there is one scene per process.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
public:
    // A new active object, the last root or the last child of `parent`.
    static GameObject& CreateGameObject(std::string name, GameObject* parent = nullptr);

    static const std::vector<std::unique_ptr<GameObject>>& roots() { return RootList(); }

    // The first component of type T over every loaded object, in tree order, active or
    // inactive; destroyed ones are skipped. nullptr when there is none.
    template <typename T>
    static T* FindObjectOfType() {
        for (const auto& root : RootList()) {
            if (T* found = root->GetComponentInChildren<T>(true)) return found;
        }
        return nullptr;
    }

    // Flags the object and its subtree as destroyed and takes it out of the tree at once, so
    // lookups and the frame skip it and references report it gone; its routines stop. Its
    // components get OnDisable / OnDestroy at the end of the frame, then it is freed.
    // Destroying nullptr or a destroyed object does nothing.
    static void Destroy(GameObject* object);

    // The object's root survives LoadScene.
    static void DontDestroyOnLoad(GameObject* object);
    // Destroys every root not kept across loads (deferred like Destroy).
    static void LoadScene();

    // Host, at the end of every frame: hooks and freeing for what was destroyed.
    static void EndFrame();

    // Destroys everything at once, kept objects included, with their OnDestroy hooks.
    static void ResetForTests();

private:
    friend class GameObject;

    static std::vector<std::unique_ptr<GameObject>>& RootList();
    static void QueueFree(std::unique_ptr<GameObject> object);
    static void QueueRemove(Component& component);
    static void DeliverDestroyHooks(GameObject& object);
    static void DeliverDestroyHooks(Component& component);
};

}  // namespace engine
