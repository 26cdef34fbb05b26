/*
 * Drives a booted game through its host in batches of about a second and lets the bot buy after
 * each batch. Run turns the strategy into stretches of play and, for the idle player, absences;
 * both lead to Buy, which logs the purchases and calls Note to stamp milestones. elapsed_ is the
 * time base for all of this: wherever frames run or the clock jumps, it must grow by the same
 * amount, or the milestones drift from the game's clock.
 */
#include "game/sim/Simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/host/Host.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFrame.h"
#include "game/ads/AdManager.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/AchievementMgr.h"
#include "game/modifiers/CEOInfo.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/OfflineWindow.h"
#include "game/ui/WindowMgr.h"

namespace game::sim {
namespace {

constexpr std::string_view kClockHook = "sim.clock";
constexpr double kDecisionSeconds = 1.0;  // the bot looks at the game once a second
constexpr double kSampleSeconds = 60.0;
constexpr double kDay = 24.0 * 3600.0;
constexpr int kSessionsPerDay = 3;

const FactoryInfo* CurrentFactory() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    return factories.GetFacotryInfoFromID(factories.CurFactoryID());
}

}  // namespace

// Names match exactly, so "Idle" with a capital gives nullopt.
std::optional<Strategy> StrategyFromName(std::string_view name) {
    if (name == "attentive") return Strategy::Attentive;
    if (name == "idle") return Strategy::Idle;
    if (name == "adverts") return Strategy::Adverts;
    return std::nullopt;
}

std::string_view StrategyName(Strategy strategy) {
    switch (strategy) {
        case Strategy::Idle:
            return "idle";
        case Strategy::Adverts:
            return "adverts";
        case Strategy::Attentive:
            break;
    }
    return "attentive";
}

Simulation::Simulation(engine::Host& host, Strategy strategy, PacingCsv* pacing,
                       SimulationOptions options)
    : host_(host),
      strategy_(strategy),
      sessionSeconds_(options.sessionMinutes * 60.0),
      pacing_(pacing),
      bonuses_(strategy == Strategy::Adverts) {
    summary_.strategy = StrategyName(strategy);
    // A clock pinned beforehand keeps its time; otherwise it is fixed at the present moment, and
    // the hook below and Away move it from there.
    if (!engine::Clock::IsPinned()) engine::Clock::SetUnixSeconds(engine::Clock::NowUnixSeconds());
    const double frame = host_.options().FixedFrameSeconds();
    host_.AddFrameHook(std::string(kClockHook), [frame] { engine::Clock::AdvanceSeconds(frame); });
    if (!options.withUi) host_.RemoveFrameHook(engine::UiFrame::kHookName);
}

Simulation::~Simulation() {
    // The host is only borrowed: a hook left on it would go on moving the clock after the
    // simulation is gone.
    host_.RemoveFrameHook(kClockHook);
}

void Simulation::Run(double hours) {
    summary_.hours = hours;
    // The end counts from the start of the first call: Run(2) after Run(1) plays about one more
    // hour.
    const double end = hours * 3600.0;
    Note();
    if (strategy_ != Strategy::Idle) {
        PlaySeconds(end - elapsed_);
    } else {
        const double gap = kDay / kSessionsPerDay;
        while (elapsed_ < end - 1e-9) {
            // Sessions begin at multiples of the 28800 s gap. At 30000 s the start is 28800: with
            // 30-minute sessions play goes on to 30600 and the absence to 57600. Away's own frames
            // carry elapsed_ slightly past that boundary, so the next floor() picks the new
            // session. A call resumed in mid-absence gives PlaySeconds a negative span, which it
            // ignores.
            const double sessionStart = std::floor(elapsed_ / gap) * gap;
            PlaySeconds(std::min(sessionStart + sessionSeconds_, end) - elapsed_);
            Away(std::min(sessionStart + gap, end) - elapsed_);
        }
    }
    if (pacing_) pacing_->Sample(elapsed_);
    // The stretch since the last purchase counts as a wait only while something is left to buy.
    if (bot_.AnythingLeft()) NoteWait();
}

void Simulation::NoteWait() {
    const double wait = elapsed_ - lastPurchase_;
    if (wait <= summary_.longestWait) return;
    summary_.longestWait = wait;
    summary_.longestWaitEnd = elapsed_;
}

void Simulation::PlaySeconds(double seconds) {
    const double frame = host_.options().FixedFrameSeconds();
    // Frames of 1/60 s give 60 a decision; a frame of 3 s would round to 0, so at least one is
    // run.
    const int framesPerDecision =
        std::max(1, static_cast<int>(std::lround(kDecisionSeconds / frame)));
    if (seconds <= 0.0) return;
    const double stop = elapsed_ + seconds;
    while (elapsed_ < stop - 1e-9) {
        // The last batch is cut to what remains, rounded up to whole frames: 10.3 frames left run
        // as 11. The 1e-9 keeps rounding dust from adding a frame.
        const int frames = std::min(framesPerDecision,
                                    static_cast<int>(std::ceil((stop - elapsed_) / frame - 1e-9)));
        host_.RunFrames(frames);
        elapsed_ += frames * frame;
        Buy();
        if (pacing_ && elapsed_ >= nextSample_) {
            pacing_->Sample(elapsed_);
            nextSample_ += kSampleSeconds;
        }
    }
}

void Simulation::Away(double seconds) {
    if (seconds <= 0.0) return;
    host_.InjectFocus(false);
    host_.RunOneFrame();
    elapsed_ += host_.options().FixedFrameSeconds();
    // The absence is one jump of the clock with no frames inside it.
    engine::Clock::AdvanceSeconds(seconds);
    elapsed_ += seconds;
    lastPurchase_ += seconds;  // time away is no wait in the game
    // Coming back pays the offline earnings.
    const double before = CurrencyMgr::Instance().Gold();
    host_.InjectFocus(true);
    host_.RunOneFrame();
    elapsed_ += host_.options().FixedFrameSeconds();
    CollectOfflineWindow();
    // Taken before Buy, whose spending would lower the difference.
    summary_.offlineEarnings += CurrencyMgr::Instance().Gold() - before;
    ++summary_.returns;
    Buy();
}

// The factories' own coin stores get the offline credit, but only the window's sum reaches the
// cash: the player takes it as offered, without an advert or diamonds.
void Simulation::CollectOfflineWindow() {
    WindowMgr& windows = WindowMgr::Instance();
    const std::string name = WindowMgr::RegisterWindowType<OfflineWindow>();
    // The open list is asked first, because Instance() can also return a window that was made but
    // is still hidden.
    if (std::find(windows.openList.begin(), windows.openList.end(), name) == windows.openList.end())
        return;
    OfflineWindow* window = OfflineWindow::Instance();
    if (!window || !window->btnClose) return;
    window->btnClose->OnPointerClick(engine::PointerEventData{});
    host_.RunOneFrame();
    elapsed_ += host_.options().FixedFrameSeconds();
}

void Simulation::Buy() {
    for (const Purchase& purchase : bot_.BuyWhatPaysBack()) {
        // The wait must be noted before lastPurchase_ moves. Purchases of one look share elapsed_,
        // so those after the first add a wait of 0. What the bonuses take below leaves
        // lastPurchase_ alone.
        NoteWait();
        lastPurchase_ = elapsed_;
        if (pacing_) pacing_->Bought(elapsed_, purchase.what, purchase.cost);
    }
    // The idle player only buys with cash.
    if (strategy_ != Strategy::Idle)
        for (const Purchase& taken : bonuses_.Look(elapsed_, !bot_.AnythingLeft()))
            if (pacing_) pacing_->Bought(elapsed_, taken.what, taken.cost);
    Note();
}

void Simulation::Note() {
    const FactoryInfo* factory = CurrentFactory();
    if (!factory) return;
    bool allMax = true;
    bool allPrestiged = true;
    // The sums are recounted from zero on each call, while the times further down keep their first
    // value: a floor first seen open at 600 s stays at 600. Stamps are therefore as fine as the
    // looks, about a second.
    summary_.prestiges = 0;
    summary_.ceoLevels = 0;
    for (const auto& ceo : CEOMgr::Instance().infoList) summary_.ceoLevels += ceo->Lv();
    summary_.rewardedAdverts = AdManager::Instance().RewardAdCount();
    for (const auto& [floorId, floor] : factory->FloorDic()) {
        summary_.prestiges += floor->PrestigeLv();
        if (floor->Level() > 0) summary_.floorOpened.try_emplace(floorId, elapsed_);
        if (floor->PrestigeLv() > 0 && !summary_.firstPrestige) summary_.firstPrestige = elapsed_;
        allMax = allMax && floor->IsMax();
        allPrestiged = allPrestiged && floor->IsPrestigeMax();
    }
    if (allMax && !summary_.allFloorsAtMax) summary_.allFloorsAtMax = elapsed_;
    // Both conditions must hold in the same look, so top ranks alone are not enough while a floor
    // is below its maximum level.
    if (allMax && allPrestiged && !summary_.allPrestiged) summary_.allPrestiged = elapsed_;
    for (const auto& [index, row] : RefAchievement::cacheMap)
        if (AchievementMgr::Instance().State(index) != AchievementState::Doing)
            summary_.achievementEarned.try_emplace(index, elapsed_);
}

}  // namespace game::sim
