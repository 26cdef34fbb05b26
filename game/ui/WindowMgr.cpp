/*
 * Creates windows on demand and tracks which are open. Open and CloseWindow both go through
 * GetWindow, which looks in allList and otherwise has InstantiateWin build the window hidden and
 * parent it to its layer. openList holds the names of open windows in opening order, and
 * CloseGroupWindow walks it to close a group before another of its windows opens. Masks are lent
 * from maskItemViewList.
 */
#include "game/ui/WindowMgr.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TemplateLibrary.h"
#include "game/refdata/LocalAssetMgr.h"
#include "game/shell/TemplateText.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/UiComponentTypes.h"
#include "game/ui/WindowInfo.h"

namespace game {

WindowMgr::WindowMgr() {
    RegisterUiComponentTypes();
}

BaseWindow* WindowMgr::GetWindow(const std::string& name) {
    if (auto found = allList.find(name); found != allList.end()) return found->second.get();
    BaseWindow* window = InstantiateWin(name);
    // A failed build is stored as null too, so later requests return nullptr from the lookup above
    // without loading again.
    allList.emplace(name, window);
    return window;
}

BaseWindow* WindowMgr::InstantiateWin(const std::string& winName) {
    const auto asset = LocalAssetMgr::Instance().Load_UI(winName);
    if (!asset) {
        engine::Log::Error(fmt::format("无法获得窗口{0}资源！", winName));
        return nullptr;
    }
    engine::GameObject* object = engine::TemplateLibrary::Instantiate(asset->path, nullptr);
    if (!object) {
        engine::Log::Error(fmt::format("无法获得窗口{0}资源！", winName));
        return nullptr;
    }
    object->SetName("Win_" + winName);
    FollowLanguage(*object);
    // Hidden before anything else can go wrong, so a new window stays out of sight until Open.
    object->SetActive(false);
    BaseWindow* window = object->GetComponent<BaseWindow>();
    if (!window) {
        engine::Log::Error("预制上没有挂对应的脚本:" + winName);
        // It can never be opened: nothing would show or hide it.
        engine::Scene::Destroy(object);
        return nullptr;
    }
    // The layer comes from the window's own settings, so parenting has to wait until its component
    // is found.
    WinSetParent(*window);
    return window;
}

void WindowMgr::WinSetParent(BaseWindow& window) {
    if (UIRootTwoD* root = UIRootTwoD::Instance()) {
        root->SortWindow(window.transform(), window.windowInfo().windowType);
    }
}

void WindowMgr::Open(const std::string& name) {
    BaseWindow* win = GetWindow(name);
    if (!win) {
        engine::Log::Error("open window fail window is null " + name);
        return;
    }
    if (win->hasOpen) return;
    const int group = win->windowInfo().group;
    // The group is closed before this name enters openList; otherwise the new window would be
    // among those to close.
    if (group != 0) CloseGroupWindow(group);
    openList.push_back(name);
    // Moved behind its siblings in order, so the window opened last comes last in its layer.
    win->gameObject().SetAsLastSibling();
    win->DoOpen();
}

void WindowMgr::CloseWindow(const std::string& winName) {
    BaseWindow* win = GetWindow(winName);
    if (!win) {
        engine::Log::Error("open window fail window is null " + winName);
        return;
    }
    if (!win->hasOpen) return;
    // The name goes before DoClose runs, so openList no longer holds the window while it closes.
    if (auto it = std::find(openList.begin(), openList.end(), winName); it != openList.end()) {
        openList.erase(it);
    }
    win->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
    // Iterates over a copy, because closing a window can erase its name from openList and
    // invalidate the loop's iterators.
    const std::vector<std::string> open = openList;
    for (const std::string& name : open) {
        auto found = allList.find(name);
        if (found == allList.end() || !found->second) continue;
        BaseWindow& window = *found->second;
        if (window.windowInfo().group == group) window.CloseWindow();
    }
}

std::shared_ptr<MaskItemView> WindowMgr::GetMaskView(engine::Transform& winTransform) {
    std::shared_ptr<MaskItemView> free;
    for (const auto& view : maskItemViewList) {
        // A mask is reusable only if it is idle and its object still exists; one whose object is
        // gone stays listed but is passed over.
        if (view->State == UIMaskState::None && view->ItemGO) {
            free = view;
            break;
        }
    }
    if (!free) {
        const auto asset = LocalAssetMgr::Instance().Load_UIPrefab("WindowMask");
        if (!asset) return nullptr;
        engine::GameObject* object =
            engine::TemplateLibrary::Instantiate(asset->path, winTransform.gameObject().parent());
        if (!object) return nullptr;
        free = std::make_shared<MaskItemView>(*object);
        maskItemViewList.push_back(free);
    }
    free->SetData(winTransform);
    return free;
}

void WindowMgr::Clear() {
    allList.clear();
    openList.clear();
    maskItemViewList.clear();
}

}  // namespace game
