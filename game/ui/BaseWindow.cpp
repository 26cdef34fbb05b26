/*
 * Runs a window through creation, opening and closing, with animations that decide when the end
 * hooks fire. DoOpen and DoClose flip hasOpen, call the hooks and start one tracked tween; its
 * completion runs OnOpen or OnClose, or they run at once when there is no animation. Both
 * directions share tweener and fader_, so each animation first kills what is still running. Awake
 * must have run before either, since the canvas group is used without a check.
 */
#include "game/ui/BaseWindow.h"

#include <typeinfo>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeName.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TemplateLibrary.h"
#include "game/refdata/LocalAssetMgr.h"
#include "game/ui/MaskItemView.h"
#include "game/ui/Util.h"
#include "game/ui/WindowInfo.h"
#include "game/ui/WindowMgr.h"

namespace game {

namespace {

// The scale a window rests at: ResetWindow restores it and the opening scale ends on it.
constexpr engine::Vec3 kShown{1.0f, 1.0f, 1.0f};
constexpr engine::Vec3 kShrunk{0.0f, 0.0f, 0.0f};

}  // namespace

WindowInfo& BaseWindow::windowInfo() {
    if (!m_windowInfo) m_windowInfo = gameObject().GetComponent<WindowInfo>();
    if (!m_windowInfo) {
        engine::Log::Warning("WINDOW: " + gameObject().name() +
                             " has no WindowInfo before its window component; using the defaults");
        m_windowInfo = &gameObject().AddComponent<WindowInfo>();
    }
    return *m_windowInfo;
}

// AddClose comes first, so an InitCtrl override can already find the close button; canvasGroup is
// set only afterwards and is still empty there.
void BaseWindow::Awake() {
    AddClose();
    InitCtrl();
    canvasGroup = &Util::AddMissingComponent<engine::CanvasGroup>(gameObject());
}

void BaseWindow::AddClose() {
    if (!windowInfo().closeOnEmpty || emptyClose) return;
    const auto asset = LocalAssetMgr::Instance().Load_UIPrefab("WindowClose");
    if (!asset) return;
    engine::GameObject* close = engine::TemplateLibrary::Instantiate(asset->path, &gameObject());
    if (!close) return;
    close->SetName("EmptyClose");
    // First child: it lies behind all the window's content.
    close->SetAsFirstSibling();
    if (auto* button = close->GetComponent<engine::Button>()) {
        // Listeners that came with the template are dropped, leaving CloseWindow as the one click
        // action.
        button->RemoveAllListeners();
        emptyCloseClick_ = button->AddListener([this] { CloseWindow(); });
    }
    emptyClose = close;
}

void BaseWindow::OnClose() {
    if (mask) {
        mask->ClearData();
        mask = nullptr;
    }
    gameObject().SetActive(false);
}

void BaseWindow::CloseWindow() {
    // typeid on the object yields the concrete class, so this base method names the derived
    // window.
    WindowMgr::Instance().CloseWindow(engine::TypeNameOf(typeid(*this)));
}

void BaseWindow::DoOpen() {
    hasOpen = true;
    // A closing may have left the scale or alpha at zero; both are restored before the hooks run.
    ResetWindow();
    OnPreOpen();
    InitMsg();
    gameObject().SetActive(true);
    // Without an animation OnOpen runs inside this call, before AddMask.
    PlayOpenAnim();
    AddMask();
}

void BaseWindow::DoClose(bool playAnim) {
    hasOpen = false;
    ClearMsg();
    OnPreClose();
    if (playAnim) {
        PlayCloseAnim();
    } else {
        // Stops an opening tween whose end would otherwise call OnOpen on the hidden window.
        KillAnim();
        OnClose();
    }
}

void BaseWindow::ResetWindow() {
    transform().SetLocalPosition(windowInfo().openPos);
    transform().SetLocalScale(kShown);
    canvasGroup->SetAlpha(1.0f);
}

void BaseWindow::KillAnim() {
    tweener.Kill();
    fader_.Kill();
    tweener = {};
    fader_ = {};
}

// `done` names a base method, but calling a virtual through a member pointer still reaches the
// override.
void BaseWindow::Track(engine::Tween tween, void (BaseWindow::*done)()) {
    // Cleared before the hook runs: the hook may start the next animation itself.
    tweener = tween.SetUpdate(engine::TweenClock::Unscaled).OnComplete([this, done] {
        tweener = {};
        (this->*done)();
    });
}

engine::Tween BaseWindow::Fade(float to) {
    return engine::TweenFade(*canvasGroup, to, windowInfo().animTime)
        .SetUpdate(engine::TweenClock::Unscaled);
}

void BaseWindow::PlayOpenAnim() {
    KillAnim();
    const WindowInfo& info = windowInfo();
    engine::Transform& tr = transform();
    switch (info.openAnimType) {
        case OpenAnimType::None:
            OnOpen();
            break;
        case OpenAnimType::Position:
            tr.SetLocalPosition(info.defaultPos);
            Track(engine::TweenMove(tr, info.openPos, info.animTime), &BaseWindow::OnOpen);
            break;
        case OpenAnimType::Scale:
            tr.SetLocalScale(kShrunk);
            Track(engine::TweenScale(tr, kShown, info.animTime), &BaseWindow::OnOpen);
            break;
        case OpenAnimType::Alpha:
            canvasGroup->SetAlpha(0.0f);
            Track(Fade(1.0f), &BaseWindow::OnOpen);
            break;
        case OpenAnimType::ScaleAndAlpha:
            canvasGroup->SetAlpha(0.0f);
            tr.SetLocalScale(kShrunk);
            // Only the scale is tracked: both tweens last animTime, and a hook on each would run
            // OnOpen twice.
            Track(engine::TweenScale(tr, kShown, info.animTime), &BaseWindow::OnOpen);
            fader_ = Fade(1.0f);
            break;
        case OpenAnimType::Custom:
            engine::Log::Error("未实现");
            OnOpen();
            break;
    }
}

void BaseWindow::PlayCloseAnim() {
    KillAnim();
    const WindowInfo& info = windowInfo();
    engine::Transform& tr = transform();
    switch (info.closeAnimType) {
        case OpenAnimType::None:
            OnClose();
            break;
        case OpenAnimType::Position:
            // Restarts from the open position, whereas the scale and alpha closings go on from the
            // current value, even halfway through an opening.
            tr.SetLocalPosition(info.openPos);
            Track(engine::TweenMove(tr, info.defaultPos, info.animTime), &BaseWindow::OnClose);
            break;
        case OpenAnimType::Scale:
            Track(engine::TweenScale(tr, kShrunk, info.animTime), &BaseWindow::OnClose);
            break;
        case OpenAnimType::Alpha:
            Track(Fade(0.0f), &BaseWindow::OnClose);
            break;
        case OpenAnimType::ScaleAndAlpha:
            Track(engine::TweenScale(tr, kShrunk, info.animTime), &BaseWindow::OnClose);
            fader_ = Fade(0.0f);
            break;
        case OpenAnimType::Custom:
            engine::Log::Error("未实现");
            OnClose();
            break;
    }
}

void BaseWindow::AddMask() {
    if (!windowInfo().mask) return;
    // A reopening during the closing animation kills the OnClose that would have returned the old
    // mask, so it goes back here first.
    if (mask) {
        mask->ClearData();
        mask = nullptr;
    }
    mask = WindowMgr::Instance().GetMaskView(transform());
}

}  // namespace game
