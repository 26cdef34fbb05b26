#pragma once
// Opens and closes the windows by class. Each window is made hidden from "ui/Win_<class>" the
// first time it is asked for, parented to its layer canvas and kept for the process; a
// template that is missing is remembered as missing. Opening a window of a group first closes
// the other open windows of that group; masked windows borrow a dimming mask from a pool that
// only grows.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/TypeName.h"
#include "engine/ui/ComponentRegistry.h"
#include "game/base/Singleton.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/MaskItemView.h"

namespace engine {
class Transform;
}

namespace game {

class WindowMgr : public Singleton<WindowMgr> {
public:
    template <typename T>
    void OpenWindow() {
        Open(RegisterWindowType<T>());
    }
    template <typename T>
    void CloseWindow() {
        CloseWindow(RegisterWindowType<T>());
    }
    void CloseWindow(const std::string& winName);
    // Closes every open window of the group, in opening order, through its own CloseWindow.
    void CloseGroupWindow(int group);
    // The window, made hidden on first request; nullptr when its template is missing or has no
    // window component (remembered: it is not looked for again).
    BaseWindow* GetWindow(const std::string& name);
    // The window if it was made already; never makes it.
    template <typename T>
    T* MadeWindow() const {
        auto found = allList.find(engine::TypeName<T>());
        return found == allList.end() ? nullptr : dynamic_cast<T*>(found->second.get());
    }

    // Lends a free mask (made from "ui/Prefab/WindowMask" when none is free), placed behind
    // the window; nullptr when the mask template is missing.
    std::shared_ptr<MaskItemView> GetMaskView(engine::Transform& winTransform);

    void Init() {}
    // Forgets the windows and masks without touching their objects.
    void Clear();

    // Makes the template type name of a window class known; returns the class name.
    template <typename T>
    static std::string RegisterWindowType() {
        std::string name = engine::TypeName<T>();
        if (!engine::ComponentRegistry::Has(name)) engine::ComponentRegistry::Register<T>(name);
        return name;
    }

    std::map<std::string, engine::Ref<BaseWindow>, std::less<>> allList;
    std::vector<std::string> openList;
    std::vector<std::shared_ptr<MaskItemView>> maskItemViewList;

private:
    friend class Singleton<WindowMgr>;
    WindowMgr();

    void Open(const std::string& name);
    BaseWindow* InstantiateWin(const std::string& winName);
    void WinSetParent(BaseWindow& window);
};

}  // namespace game
