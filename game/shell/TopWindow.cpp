/*
 * Works out from WindowMgr's open list which windows get the keyboard, which of their buttons can
 * be pressed, and how a window is closed. TopDialog picks the masked window in front, and
 * FocusWindows narrows to it or falls back to the other open windows. PressableButtons and
 * PressButton share one test, so a button that is listed is also one that can be pressed, as long
 * as its state has not changed in between.
 */
#include "game/shell/TopWindow.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiWalker.h"
#include "game/screens/TopDataWindow.h"
#include "game/ui/WindowInfo.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

// Keeps the order of openList, which TopDialog reads from the back to find the newest. The
// pointers are borrowed from allList, which owns the windows.
std::vector<BaseWindow*> OpenWindows() {
    std::vector<BaseWindow*> open;
    WindowMgr& windows = WindowMgr::Instance();
    for (const std::string& name : windows.openList) {
        auto found = windows.allList.find(name);
        if (found == windows.allList.end() || !found->second) continue;
        BaseWindow* window = found->second.get();
        if (window->hasOpen && window->gameObject().activeInHierarchy()) open.push_back(window);
    }
    return open;
}

// The button's own flags are not enough: the node UiWalker finds for it must also be interactable
// and block raycasts, and a button without a node is refused.
bool Pressable(const engine::Button& button) {
    if (!button.interactable() || !button.isActiveAndEnabled()) return false;
    const auto node = engine::UiWalker::NodeOf(button.gameObject());
    return node && node->interactable && node->blocksRaycasts;
}

void CollectButtons(engine::GameObject& object, std::vector<engine::Button*>& out) {
    if (!object.activeInHierarchy()) return;
    if (auto* button = object.GetComponent<engine::Button>(); button && Pressable(*button)) {
        out.push_back(button);
    }
    for (const auto& child : object.children()) CollectButtons(*child, out);
}

// Depth first: a child's whole subtree is searched before its next sibling, and inactive branches
// are skipped. The starting object's own name is not compared.
engine::GameObject* FindActive(engine::GameObject& object, std::string_view name) {
    for (const auto& child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (child->name() == name) return child.get();
        if (engine::GameObject* found = FindActive(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

BaseWindow* TopDialog() {
    const std::vector<BaseWindow*> open = OpenWindows();
    constexpr std::array layers{WindowType::System, WindowType::Tips, WindowType::Modal,
                                WindowType::Normal};
    // Layer outranks age: an older masked Tips window wins over a newer masked Normal one. Within
    // a layer the newest wins.
    for (WindowType layer : layers) {
        for (auto it = open.rbegin(); it != open.rend(); ++it) {
            const WindowInfo& info = (*it)->windowInfo();
            if (info.windowType == layer && info.mask) return *it;
        }
    }
    return nullptr;
}

std::vector<BaseWindow*> FocusWindows() {
    if (BaseWindow* top = TopDialog()) return {top};
    std::vector<BaseWindow*> windows;
    for (BaseWindow* window : OpenWindows()) {
        if (window->windowInfo().windowType != WindowType::System) windows.push_back(window);
    }
    return windows;
}

std::vector<engine::Button*> PressableButtons(engine::GameObject& root) {
    std::vector<engine::Button*> buttons;
    CollectButtons(root, buttons);
    return buttons;
}

// The first match wins. A "btnClose" object without a Button does not end the search, but an
// active emptyClose does, even if it has no Button and the result is null.
engine::Button* CloseButtonOf(BaseWindow& window) {
    if (engine::GameObject* close = FindActive(window.gameObject(), "btnClose")) {
        if (auto* button = close->GetComponent<engine::Button>()) return button;
    }
    if (window.emptyClose && window.emptyClose->activeInHierarchy()) {
        return window.emptyClose->GetComponent<engine::Button>();
    }
    // A full-screen window (the shop) is closed by the top bar's button, shown for it alone.
    if (TopDataWindow* bar = TopDataWindow::Instance();
        bar && bar->btnClose && bar->btnClose->gameObject().activeInHierarchy() &&
        WindowMgr::Instance().GetWindow(bar->closeWindowName) == &window) {
        return bar->btnClose.get();
    }
    return nullptr;
}

bool PressButton(engine::Button& button) {
    // Tested again here because a button collected earlier may since have been hidden or disabled;
    // then nothing is clicked.
    if (!Pressable(button)) return false;
    button.OnPointerClick({});
    return true;
}

}  // namespace game
