/*
 * Turns game events into clips by two routes. Start subscribes to what is announced: button
 * presses, SendType messages and the advert reward. Update polls what is not: it compares the
 * toast count, the reveal windows and the wheel with what it remembered from the update before,
 * and plays a clip on a difference.
 */
#include "game/shell/SoundCues.h"

#include "game/ads/AdsHandler.h"
#include "game/base/Send.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/ShowWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/services/SoundMgr.h"
#include "game/shell/ShellSettings.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

void Play(std::string_view name) {
    SoundMgr::Instance().PlaySound(name);
}

template <typename T>
bool IsOpen() {
    T* window = WindowMgr::Instance().MadeWindow<T>();
    return window && window->hasOpen;
}

// Refusal breaks out to the final return, which also serves a tone value outside the three cases.
std::string_view ToneClip(ToastTone tone) {
    switch (tone) {
        case ToastTone::Success:
            return "success";
        case ToastTone::Notice:
            return "notice";
        case ToastTone::Refusal:
            break;
    }
    return "refuse";
}

}  // namespace

void SoundCues::StartMusic() {
    SoundMgr::Instance().PlayMusic(kMusic);
    ShellSettings::Instance().ApplySound();
}

void SoundCues::Start() {
    pressSound_ = engine::Button::ObservePresses([] { Play("tap"); });
    // A toast shown before the cues started is not heard late.
    if (const MsgTipWindow* tip = WindowMgr::Instance().MadeWindow<MsgTipWindow>())
        toastsHeard_ = tip->shownCount();
    subs_.Add(SendType::ShowFlyCoin, this, &SoundCues::OnFlyCoin);
    subs_.Add(SendType::MissionComplete, this, &SoundCues::OnMissionComplete);
    subs_.Add(SendType::FloorEarnCoin, this, &SoundCues::OnFloorEarn);
    subs_.Add(SendType::FloorUpgrade, this, &SoundCues::OnFloorUpgrade);
    subs_.Add(SendType::FloorPrestigeUpgrade, this, &SoundCues::OnPrestige);
    subs_.Add(SendType::OnFusionUnlock, this, &SoundCues::OnMerge);
    rewardSound_ = AdsHandler::Instance().OnRVRewardUserEvent.Subscribe([] { Play("reward"); });
}

void SoundCues::Update() {
    // Transitions of windows that announce themselves to nobody. Every toast is heard, one
    // that replaces the text of another still showing too.
    if (MsgTipWindow* tip = WindowMgr::Instance().MadeWindow<MsgTipWindow>();
        tip && tip->shownCount() != toastsHeard_) {
        toastsHeard_ = tip->shownCount();
        // The override serves one toast and is then cleared, so the next sounds by its tone again.
        // nextToastClip_ is a view, not a copy, so the text given to PlayOnNextToast must live
        // until this line, as a literal does.
        Play(nextToastClip_.empty() ? ToneClip(tip->tone()) : nextToastClip_);
        nextToastClip_ = {};
    }
    // Both windows count as one state: passing from one to the other without an update that finds
    // both closed gives a single sound.
    const bool reveal = IsOpen<ShowWindow>() || IsOpen<NewFloorWindow>();
    if (reveal && !revealShown_) Play("reveal");
    revealShown_ = reveal;
    SpinWindow* spin = WindowMgr::Instance().MadeWindow<SpinWindow>();
    const bool spinning = spin && spin->Spinning();
    // Only a change sounds. A missing wheel window reads as not spinning, so losing it in mid-spin
    // plays "spin_stop".
    if (spinning != spinning_) Play(spinning ? "spin" : "spin_stop");
    spinning_ = spinning;
}

void SoundCues::OnFlyCoin(const Payload&) {
    Play("coins");
}

void SoundCues::OnMissionComplete(const Payload&) {
    Play("collect");
}

void SoundCues::OnFloorEarn(const Payload&) {
    SoundMgr::Instance().PlaySound("payout", kPayoutSpacing);
}

void SoundCues::OnFloorUpgrade(const Payload&) {
    Play("upgrade");
}

void SoundCues::OnPrestige(const Payload&) {
    Play("prestige");
}

void SoundCues::OnMerge(const Payload&) {
    Play("merge");
}

}  // namespace game
