/*
 * Shows a toast whose life is timed by Update: once curTime reaches closeTime, the "Close"
 * animation is triggered and the CloseDelay routine closes the window after it. coDelay marks that
 * closing phase, in which Update and clicks do nothing.
 */
#include "game/ui/MsgTipWindow.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/Util.h"

namespace game {

void MsgTipWindow::ShowTip(std::string_view titleStr, std::span<const engine::FormatArg> objs,
                           ToastTone tone) {
    // Instance() makes the window if needed, so text and size are set before it opens; when it
    // gives null, they are skipped.
    MsgTipWindow* tip = Instance();
    if (tip) {
        tip->tone_ = tone;
        ++tip->shownCount_;
        Util::SetTextFormat(tip->txtTitle, titleStr, objs);
        tip->FitToText();
    }
    WindowMgr::Instance().OpenWindow<MsgTipWindow>();
}

void MsgTipWindow::FitToText() {
    if (!txtTitle || !m_anim) return;
    const float maxText = kMaxWidth - 2.0f * kPadding.x;
    // Measured first with practically no width limit, then at the capped width to get the wrapped
    // height. A 1200 wide text is capped at 960 - 80 = 880 and fills a 960 box; a 100 wide one
    // would need 180 and gets the minimum of 360.
    const engine::Vec2 line = txtTitle->PreferredSize(1e6f);
    const float textWidth = std::min(line.x, maxText);
    const engine::Vec2 wrapped = txtTitle->PreferredSize(textWidth);
    const engine::Vec2 box{std::max(textWidth + 2.0f * kPadding.x, kMinWidth),
                           std::max(wrapped.y + 2.0f * kPadding.y, kMinHeight)};
    if (auto* rect = m_anim->gameObject().GetComponent<engine::RectTransform>()) rect->SetSize(box);
    if (btnClose) {
        if (auto* rect = btnClose->gameObject().GetComponent<engine::RectTransform>())
            rect->SetSize(box);
    }
}

void MsgTipWindow::InitCtrl() {
    txtTitle = Util::GetChildControl<engine::Text>(gameObject(), "Root/imgBG/txtTitle");
    m_anim = Util::GetChildControl<engine::Animator>(gameObject(), "Root/imgBG");
    btnClose = Util::GetChildControl<engine::Button>(gameObject(), "Root/btnClose");
}

void MsgTipWindow::OnPreOpen() {
    curTime = 0.0f;
}

void MsgTipWindow::OnOpen() {
    if (m_anim) m_anim->Rebind();
    // A delay still running from an earlier closing would otherwise close the toast that has just
    // opened.
    if (coDelay) {
        StopRoutine(coDelay);
        coDelay = {};
    }
}

void MsgTipWindow::InitMsg() {
    if (btnClose) closeListener_ = btnClose->AddListener([this] { OnCloseClick(); });
}

void MsgTipWindow::ClearMsg() {
    closeListener_.Disconnect();
}

void MsgTipWindow::OnCloseClick() {
    // The next tick starts the closing.
    if (!Closing()) curTime = closeTime;
}

bool MsgTipWindow::Closing() const {
    // The handle alone is not enough: one whose routine has ended does not count as closing.
    return coDelay && engine::RoutineRunner::Main().IsRunning(coDelay);
}

void MsgTipWindow::Update() {
    if (Closing()) return;
    curTime += engine::Time::deltaTime();
    if (curTime < closeTime) return;
    // Reset here, while the handle stored below keeps later ticks from starting a second closing.
    curTime = 0.0f;
    if (m_anim) m_anim->SetTrigger("Close");
    coDelay = StartRoutine(ENGINE_ROUTINE(CloseDelay()));
}

engine::Routine MsgTipWindow::CloseDelay() {
    co_await engine::WaitSeconds{kCloseAnimSeconds};
    // Cleared before closing, so the next OnOpen finds no finished routine to stop.
    coDelay = {};
    WindowMgr::Instance().CloseWindow<MsgTipWindow>();
}

}  // namespace game
