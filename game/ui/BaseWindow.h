#pragma once
// The base of every window: the component on a window template's root. The window manager
// creates it hidden, then opens and closes it; each step calls hooks a concrete window
// overrides, in this order:
//   created:  (close-on-empty button), InitCtrl
//   opening:  OnPreOpen, InitMsg, shown, opening animation, then OnOpen at its end
//   closing:  ClearMsg, OnPreClose, closing animation, then OnClose at its end
// A close started during the opening animation (or the reverse) kills that animation without
// its end hook: a window closed while it opens never gets OnOpen.
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

class MaskItemView;
class WindowInfo;

class BaseWindow : public engine::Component {
public:
    // The window's settings on the same object, found on first use. A template without one
    // gets the defaults (and a warning).
    WindowInfo& windowInfo();

    virtual void InitCtrl() {}
    virtual void DestroyUI() {}
    virtual void OnPreOpen() {}
    virtual void OnOpen() {}
    virtual void OnPreClose() {}
    // Releases the mask and hides the window; overrides must call it.
    virtual void OnClose();
    virtual void InitMsg() {}
    virtual void ClearMsg() {}
    virtual void InitBtn() {}
    // Asks the window manager to close this window by its class name.
    virtual void CloseWindow();

    // The window manager's steps.
    void DoOpen();
    // With playAnim false OnClose runs at once instead of after the closing animation.
    void DoClose(bool playAnim);

    engine::Ref<engine::GameObject> emptyClose;  // the close-on-empty button, once made
    std::shared_ptr<MaskItemView> mask;          // lent while the window is open
    bool hasOpen = false;
    engine::Tween tweener;                         // the animation whose end completes the step
    engine::Ref<engine::CanvasGroup> canvasGroup;  // faded by the alpha animations

protected:
    BaseWindow() = default;
    // A copy is a fresh window: it finds its own settings, controls and group.
    BaseWindow(const BaseWindow& other) : engine::Component(other) {}

    // Creation: AddClose, InitCtrl, then the canvas group (added when missing).
    void Awake() override;

private:
    void AddClose();
    void ResetWindow();
    void PlayOpenAnim();
    void PlayCloseAnim();
    void AddMask();
    void KillAnim();
    // The tracked animation: its end clears tweener, then runs `done`.
    void Track(engine::Tween tween, void (BaseWindow::*done)());
    engine::Tween Fade(float to);

    WindowInfo* m_windowInfo = nullptr;
    engine::ButtonConnection emptyCloseClick_;
    engine::Tween fader_;  // the fade that runs beside a ScaleAndAlpha scale
};

}  // namespace game
