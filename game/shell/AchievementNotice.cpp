#include "game/shell/AchievementNotice.h"

#include <string>

#include "engine/core/Time.h"
#include "game/refdata/records/RefAchievement.h"
#include "game/screens/MainWindow.h"
#include "game/shell/SoundCues.h"
#include "game/shell/TextTable.h"
#include "game/shell/TopWindow.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

// The window is made and open; asking for one not made yet would make it.
template <typename T>
bool IsOpen() {
    WindowMgr& windows = WindowMgr::Instance();
    auto found = windows.allList.find(WindowMgr::RegisterWindowType<T>());
    return found != windows.allList.end() && found->second && found->second->hasOpen;
}

}  // namespace

void AchievementNotice::Start() {
    subs_.Add(SendType::AchievementCanComplete, this, &AchievementNotice::OnEarned);
}

void AchievementNotice::OnEarned(const Payload& payload) {
    waiting_.push_back(payload.Get<int>(0));
    if (showing_) return;
    showing_ = true;
    StartRoutine(ENGINE_ROUTINE(ShowWhenFree()));
}

bool AchievementNotice::ScreenIsFree() {
    // Achievements an older save reaches are earned while the game is still loading.
    return IsOpen<MainWindow>() && !TopDialog() && !IsOpen<MsgTipWindow>();
}

// Polls only while a toast waits or shows; nothing runs per frame otherwise.
engine::Routine AchievementNotice::ShowWhenFree() {
    while (!waiting_.empty()) {
        while (!ScreenIsFree()) co_await engine::WaitRealSeconds{kPollSeconds};
        SoundCues::PlayOnNextToast("achievement");
        if (waiting_.size() == 1) {
            const RefAchievement* row = RefAchievement::GetRef(waiting_.front());
            const std::string name(row ? Tr(row->Name) : "");
            const engine::FormatArg args[] = {name};
            MsgTipWindow::ShowTip("成就达成：{0}", args, ToastTone::Success);
        } else {
            const engine::FormatArg args[] = {static_cast<int>(waiting_.size())};
            MsgTipWindow::ShowTip("达成 {0} 个成就", args, ToastTone::Success);
        }
        std::deque<int> shown;
        shown.swap(waiting_);
        // A window opened over the toast while it is still this one (no other toast replaced
        // it) sends it away at once, to be shown again once the screen is free.
        const MsgTipWindow* toast = MsgTipWindow::Instance();
        const int ours = toast ? toast->shownCount() : 0;
        for (float t = 0.0f; t < kToastSeconds; t += engine::Time::unscaledDeltaTime()) {
            co_await engine::WaitFrame{};
            if (!toast || !IsOpen<MsgTipWindow>() || toast->shownCount() != ours) break;
            if (TopDialog()) {
                WindowMgr::Instance().CloseWindow<MsgTipWindow>();
                waiting_.insert(waiting_.begin(), shown.begin(), shown.end());
                break;
            }
        }
    }
    showing_ = false;
}

}  // namespace game
