/*
 * Builds the hidden window objects that the header's Get, Open and Close templates work on. Make
 * finds or creates the UI root, copies the named template under its layer and returns the copy
 * inactive.
 */
#include "game/screens/WindowHost.h"

#include "engine/ui/TemplateLibrary.h"
#include "game/screens/ScreenComponents.h"

namespace game {
namespace {

engine::GameObject* NormalLayer() {
    engine::GameObject* root = nullptr;
    for (const auto& object : engine::Scene::roots()) {
        // Destroyed roots can still be listed, so they are skipped; of several live ones the last
        // wins.
        if (object->name() == "UIRoot" && !object->IsDestroyed()) root = object.get();
    }
    if (!root) {
        root = engine::TemplateLibrary::Instantiate("ui/UIRoot", nullptr);
        if (!root) return nullptr;
        root->SetName("UIRoot");
        engine::Scene::DontDestroyOnLoad(root);
    }
    engine::GameObject* layer = root->Find("NormalPanel");
    // A root without "NormalPanel" serves as the layer itself.
    return layer ? layer : root;
}

}  // namespace

engine::GameObject* WindowHost::Make(std::string_view name) {
    RegisterScreenComponents();
    engine::GameObject* layer = NormalLayer();
    if (!layer) return nullptr;
    const std::string path = "ui/Win_" + std::string(name);
    engine::GameObject* window = engine::TemplateLibrary::Instantiate(path, layer);
    if (!window) {
        engine::Log::Error("无法获得窗口" + std::string(name) + "资源！");
        return nullptr;
    }
    window->SetName("Win_" + std::string(name));
    // Open activates the window only after OnPreOpen and InitMsg have run.
    window->SetActive(false);
    return window;
}

void WindowHost::MissingComponent(std::string_view name) {
    engine::Log::Error("预制上没有挂对应的脚本:" + std::string(name));
}

void WindowHost::OpenFailed(std::string_view name) {
    engine::Log::Error("open window fail window is null " + std::string(name));
}

}  // namespace game
