/*
 * Forwards calls made through the FeatureViews interface to the window classes. Install registers
 * a function-local static, so the pointer it hands over stays valid until the process shuts down.
 */
#include "game/screens/FeatureScreenViews.h"

#include "engine/core/TextFormat.h"
#include "game/screens/MainWindow.h"
#include "game/screens/RateWindow.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"

namespace game {

void FeatureScreenViews::ShowTip(const std::string& text, const std::vector<std::string>& args) {
    const std::vector<engine::FormatArg> formatArgs(args.begin(), args.end());
    MsgTipWindow::ShowTip(text, formatArgs);
}

void FeatureScreenViews::OpenRateWindow() {
    WindowMgr::Instance().OpenWindow<RateWindow>();
}

void FeatureScreenViews::HideFinger() {
    // Without a main window there is no finger to hide.
    if (MainWindow* window = MainWindow::Instance()) window->HideFinger();
}

void FeatureScreenViews::Install() {
    static FeatureScreenViews views;
    FeatureViews::Install(&views);
}

}  // namespace game
