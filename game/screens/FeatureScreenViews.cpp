#include "game/screens/FeatureScreenViews.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/TextFormat.h"
#include "engine/ui/HoldRepeat.h"
#include "game/screens/MainWindow.h"
#include "game/screens/RateWindow.h"
#include "game/shell/TextTable.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"

namespace game {

void FeatureScreenViews::ShowTip(const std::string& text, const std::vector<std::string>& args,
                                 ToastTone tone) {
    // The arguments are amounts or table texts ("2倍收益 1小时"): each in the player's language.
    std::vector<std::string> shown;
    for (const std::string& arg : args) shown.emplace_back(Tr(arg));
    const std::vector<engine::FormatArg> formatArgs(shown.begin(), shown.end());
    MsgTipWindow::ShowTip(text, formatArgs, tone);
}

namespace {

// The prompt never cuts into a held button: it opens once the hold ends.
engine::Routine OpenRateWindowAfterHold() {
    while (engine::HoldRepeat::AnyHeld()) co_await engine::WaitFrame{};
    WindowMgr::Instance().OpenWindow<RateWindow>();
}

}  // namespace

void FeatureScreenViews::OpenRateWindow() {
    if (!engine::HoldRepeat::AnyHeld()) {
        WindowMgr::Instance().OpenWindow<RateWindow>();
        return;
    }
    engine::RoutineRunner::Main().Start(ENGINE_ROUTINE(OpenRateWindowAfterHold()));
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
