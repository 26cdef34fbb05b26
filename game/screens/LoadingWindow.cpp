/*
 * Subscribes to loading progress in InitMsg, drops it in ClearMsg and ignores each message.
 */
#include "game/screens/LoadingWindow.h"

namespace game {

void LoadingWindow::InitMsg() {
    subs_.Add(SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress);
}

void LoadingWindow::ClearMsg() {
    subs_.Clear();
}

void LoadingWindow::OnLoadingProgress(const Payload&) {}

}  // namespace game
