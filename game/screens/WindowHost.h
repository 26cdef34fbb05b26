#pragma once
// Makes, shows and hides the main screens' windows: each is a copy of "ui/Win_" + its class
// name under the UI root's normal layer, made hidden on first use and kept for the process.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

class WindowHost {
public:
    // The window's component, or nullptr (logged) when its template or component is missing.
    template <typename T>
    static T* Get(std::string_view name) {
        if (T* found = engine::Scene::FindObjectOfType<T>()) return found;
        engine::GameObject* window = Make(name);
        T* made = window ? window->GetComponent<T>() : nullptr;
        if (window && !made) MissingComponent(name);
        return made;
    }

    template <typename T>
    static void Open(std::string_view name) {
        T* found = Get<T>(name);
        if (!found) {
            OpenFailed(name);
            return;
        }
        T& window = *found;
        if (window.hasOpen) return;
        window.hasOpen = true;
        window.gameObject().SetAsLastSibling();
        window.OnPreOpen();
        window.InitMsg();
        window.gameObject().SetActive(true);
        window.OnOpen();
    }

    template <typename T>
    static void Close(std::string_view name) {
        T* found = Get<T>(name);
        if (!found || !found->hasOpen) return;
        T& window = *found;
        window.hasOpen = false;
        window.ClearMsg();
        window.OnClose();
        window.gameObject().SetActive(false);
    }

private:
    // The hidden copy of the window's template under the normal layer; nullptr when absent.
    static engine::GameObject* Make(std::string_view name);
    static void MissingComponent(std::string_view name);
    static void OpenFailed(std::string_view name);
};

}  // namespace game
