/*
 * Wires the two answers of the rating question: InitCtrl finds the buttons, InitMsg connects those
 * it found and ClearMsg disconnects them. Both answers close the window, yes after it has called
 * RateMgr to show the rating.
 */
#include "game/screens/RateWindow.h"

#include "game/features/RateMgr.h"
#include "game/ui/Util.h"

namespace game {

void RateWindow::InitCtrl() {
    btnYes_ = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnYes");
    btnNo_ = Util::GetChildControl<engine::Button>(gameObject(), "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
    if (btnYes_) yesListener_ = btnYes_->AddListener([this] { OnYesClick(); });
    if (btnNo_) noListener_ = btnNo_->AddListener([this] { OnNoClick(); });
}

void RateWindow::ClearMsg() {
    yesListener_.Disconnect();
    noListener_.Disconnect();
}

void RateWindow::OnYesClick() {
    RateMgr::Instance().ShowRate();
    CloseWindow();
}

void RateWindow::OnNoClick() {
    CloseWindow();
}

}  // namespace game
