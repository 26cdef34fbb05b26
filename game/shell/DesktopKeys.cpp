/*
 * Turns each frame's key presses into actions on the windows and keeps a focused button with a
 * ring that marks it. Update drops a focus that no longer holds, then hands the presses to Handle
 * one by one. Focus is judged against a freshly gathered list of pressable buttons, so no list has
 * to be kept valid between frames. FocusOn is the one place that changes the button and its ring,
 * which keeps the two in step.
 */
#include "game/shell/DesktopKeys.h"

#include <algorithm>

#include "engine/host/Host.h"
#include "engine/host/Keys.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateLibrary.h"
#include "game/screens/MainWindow.h"
#include "game/screens/SettingsWindow.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/TopWindow.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

// Buttons follow the order of FocusWindows, window by window, and Tab walks them in that order.
std::vector<engine::Button*> FocusCandidates() {
    std::vector<engine::Button*> all;
    for (BaseWindow* window : FocusWindows()) {
        std::vector<engine::Button*> buttons = PressableButtons(window->gameObject());
        all.insert(all.end(), buttons.begin(), buttons.end());
    }
    return all;
}

}  // namespace

void DesktopKeys::Update() {
    DropStaleFocus();
    // The main window is made as play starts, so no key acts on the loading screen. Asking
    // for its Instance would make it, and every picture it shows, before the first frame.
    if (!WindowMgr::Instance().MadeWindow<MainWindow>()) return;
    for (const engine::KeyPress& press : engine::Keys::presses()) Handle(press);
}

void DesktopKeys::Handle(const engine::KeyPress& press) {
    switch (press.key) {
        case engine::Key::Escape:
            OnEscape();
            break;
        case engine::Key::M:
            ToggleMute();
            break;
        case engine::Key::F11:
            if (engine::Host* host = engine::Host::Current()) host->ToggleFullscreen();
            break;
        case engine::Key::Tab:
            MoveFocus(press.shift);
            break;
        case engine::Key::Enter:
        case engine::Key::Space:
            PressFocused();
            break;
    }
}

void DesktopKeys::ToggleMute() {
    ShellSettings::Instance().ToggleMute();
    // Read after the toggle, which leaves music and sound equal, so the sound flag speaks for
    // both.
    const bool on = ShellSettings::Instance().OpenSound();
    // Nothing else on screen may show it: the toast says what the key did.
    MsgTipWindow::ShowTip(on ? "音乐和音效已打开" : "音乐和音效已关闭", {}, ToastTone::Notice);
    if (SettingsWindow* settings = SettingsWindow::Instance(); settings && settings->hasOpen)
        settings->Refresh();
}

void DesktopKeys::OnEscape() {
    if (BaseWindow* top = TopDialog()) {
        // A dialog without a close button swallows Esc: the return below keeps the settings from
        // opening over it.
        if (engine::Button* close = CloseButtonOf(*top)) PressButton(*close);
        return;
    }
    WindowMgr::Instance().OpenWindow<SettingsWindow>();
}

void DesktopKeys::MoveFocus(bool backwards) {
    const std::vector<engine::Button*> buttons = FocusCandidates();
    if (buttons.empty()) return;
    auto at = std::find(buttons.begin(), buttons.end(), focused_.get());
    // With no focus in the list, Tab starts at the first button and Shift+Tab at the last.
    std::size_t next = 0;
    if (at != buttons.end()) {
        const std::size_t index = static_cast<std::size_t>(at - buttons.begin());
        // Adding the size first keeps the unsigned index from wrapping below zero: with 3 buttons,
        // back from 0 gives (0 + 3 - 1) % 3 = 2.
        next = backwards ? (index + buttons.size() - 1) % buttons.size()
                         : (index + 1) % buttons.size();
    } else if (backwards) {
        next = buttons.size() - 1;
    }
    FocusOn(buttons[next]);
}

void DesktopKeys::PressFocused() {
    if (engine::Button* button = focused_.get()) PressButton(*button);
}

void DesktopKeys::DropStaleFocus() {
    if (!focused_ && !ring_) return;
    const std::vector<engine::Button*> buttons = FocusCandidates();
    // A ring left without a focused button is stale too, and is removed the same way.
    if (!focused_ || std::find(buttons.begin(), buttons.end(), focused_.get()) == buttons.end()) {
        FocusOn(nullptr);
    }
}

void DesktopKeys::FocusOn(engine::Button* button) {
    if (ring_) engine::Scene::Destroy(ring_.get());
    ring_ = {};
    focused_ = button;
    if (!button) return;
    ring_ = engine::TemplateLibrary::Instantiate(kRingTemplate, &button->gameObject());
}

}  // namespace game
