#pragma once
// The base of every concrete window class T: gives it the copy hook templates need and the
// static Instance, which reaches the window (made hidden on first use) before it is opened.
//
//   class ShopWindow : public BaseWindowWrapper<ShopWindow> { ... };
//   ShopWindow* shop = ShopWindow::Instance();        // controls found, window still hidden
//   WindowMgr::Instance().OpenWindow<ShopWindow>();
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/WindowMgr.h"

namespace game {

template <typename T>
class BaseWindowWrapper : public engine::CopyableComponent<T, BaseWindow> {
public:
    // nullptr when the window's template is missing or carries no T.
    static T* Instance() {
        if (!instance_) {
            BaseWindow* window =
                WindowMgr::Instance().GetWindow(WindowMgr::RegisterWindowType<T>());
            instance_ = dynamic_cast<T*>(window);
        }
        return instance_.get();
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace game
