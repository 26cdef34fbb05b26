#include "game/app/Launch.h"

#include <algorithm>
#include <clocale>
#include <locale>

#include "engine/assets/SpriteStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/FrameSlice.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/ScreenRest.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Screen.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/TemplateSprites.h"
#include "engine/ui/UiResources.h"
#include "game/ads/AdsBackend.h"
#include "game/app/BattleMgr.h"
#include "game/app/GameStateMgr.h"
#include "game/app/GradeMgr.h"
#include "game/base/CoDelegator.h"
#include "game/base/Send.h"
#include "game/base/SendHold.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/AchievementMgr.h"
#include "game/features/GuideMgr.h"
#include "game/features/MissionMgr.h"
#include "game/features/RateMgr.h"
#include "game/features/ShopMgr.h"
#include "game/features/SpinMgr.h"
#include "game/features/TipMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "game/refdata/LocalAssetMgr.h"
#include "game/refdata/RefDataMgr.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/screens/FeatureScreenViews.h"
#include "game/screens/LoadingWindow.h"
#include "game/screens/MainWindow.h"
#include "game/screens/WindowViews.h"
#include "game/services/SettingsMgr.h"
#include "game/services/SoundMgr.h"
#include "game/services/TimeMgr.h"
#include "game/shell/DesktopShell.h"
#include "game/shell/RestartNotice.h"
#include "game/ui/ObjectPool.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

// The pictures the window of class T shows.
template <typename T>
std::vector<std::string> WindowSprites() {
    const auto asset = LocalAssetMgr::Instance().Load_UI(WindowMgr::RegisterWindowType<T>());
    const auto window = asset ? engine::TemplateLibrary::Load(asset->path) : nullptr;
    return window ? engine::TemplateSprites(*window) : std::vector<std::string>{};
}

}  // namespace

void Launch::Awake() {
    engine::Log::Info("==================== Barnstack ====================");
    engine::Log::Info(" Factory Version:1.2.2");
    // Tables and saved numbers use the decimal point whatever the player's locale.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    // Start runs its first routine through CoDelegator, so it must exist by then; the checks keep
    // a second copy from being added.
    if (!gameObject().GetComponent<CoDelegator>()) gameObject().AddComponent<CoDelegator>();
    if (!gameObject().GetComponent<SoundMgr>()) gameObject().AddComponent<SoundMgr>();
    engine::Screen::SetNeverSleep();
    engine::Scene::DontDestroyOnLoad(&gameObject());
}

void Launch::Start() {
    // The advert back end settles consent and starts the facade on its own, beside the game.
    AdsBackend::Start(engine::KeyValueStore::Current().Path());
    CoDelegator::StartRoutine(ENGINE_ROUTINE(InitClient()));
}

engine::Routine Launch::InitClient() {
    // Where a frame must be short (the browser's), the start goes on in slices: a window's
    // pictures are drawn ahead, a slice at a time, so that making the window is quick.
    engine::SpriteStore* sprites = engine::UiResources::sprites();
    co_await engine::WaitFrameIfSliceSpent{};
    RefDataMgr::Instance().InitBasic();
    for (const std::string& name : WindowSprites<LoadingWindow>()) {
        if (sprites) sprites->Find(name);
        co_await engine::WaitFrameIfSliceSpent{};
    }
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    engine::RoutineRunner& host = engine::RoutineRunner::Main();
    engine::RoutineHandle tables =
        CoDelegator::StartRoutine(RefDataMgr::Instance().Init(host), "Init");
    co_await engine::WaitRoutine{tables};
    for (const std::string& name : WindowSprites<MainWindow>()) {
        if (sprites) sprites->Find(name);
        co_await engine::WaitFrameIfSliceSpent{};
    }
    InitLogic();
    co_await engine::WaitFrameIfSliceSpent{};
    // Opening the sound device is slow: a slice of its own, before the music (a browser opens
    // it later, at the first gesture).
    engine::AudioSystem::OpenDevice();
    co_await engine::WaitFrameIfSliceSpent{};
    InitView();
    GameStateMgr::Instance().SwitchState(GameState::Main);
    ShowRestartNotice();
}

void Launch::InitLogic() {
    // Every manager's Init, in this order; later ones may read the earlier ones.
    SettingsMgr::Instance().Init();  //  1
    ObjectPool::Instance().Init();   //  2
    GuideMgr::Instance().Init();     //  3
    BattleMgr::Instance().Init();    //  4
    GradeMgr::Instance().Init();     //  5
    CurrencyMgr::Instance().Init();  //  6
    MissionMgr::Instance().Init();   //  7
    CEOMgr::Instance().Init();       //  8
    BoostMgr::Instance().Init();     //  9
    ShopMgr::Instance().Init();      // 10
    SpinMgr::Instance().Init();      // 11
    OfflineMgr::Instance().Init();   // 12
    FactoryMgr::Instance().Init();   // 13
    RateMgr::Instance().Init();      // 14
    TimeMgr::Instance().Init();      // 15
    TipMgr::Instance().Init();       // 16
    // Last: the record it starts an older save from reads the managers above.
    AchievementMgr::Instance().Init();
}

void Launch::InitView() {
    // Before the views are built, so that nothing they set off goes to the silent views.
    WindowViews::Instance().Install();
    FeatureScreenViews::Install();
    FactoryViewMgr::Instance().Init();
    StartShellViews();
}

void Launch::UpdateView() {
    FactoryViewMgr::Instance().Update();
}

void Launch::Update() {
    CatchUp();
    if (BattleMgr::Instance().state != BattleState::Game) {
        // The loading window only waits for the tables, a frame each: no reason to pace them.
        engine::FrameDemand::AtOnce();
        return;
    }
    UpdateView();
    ReportDue();
}

void Launch::CatchUp() {
    // The views hear once, after every step due, what the steps changed.
    SendHold hold({{SendType::GoldChange}, {SendType::FloorEarnCoin, true}});
    steps_.CatchUp([] { Step(); });
    hold.Deliver();
}

void Launch::Step() {
    TimeMgr::Instance().Update(FactoryMgr::Instance().FactorysPerSecondIncome != 0.0);
    if (BattleMgr::Instance().state != BattleState::Game) return;
    FactoryMgr::Instance().Update();
    BoostMgr::Instance().Update();
    TipMgr::Instance().Update();
}

void Launch::ReportDue() {
    // Play minutes, boost clocks and the flying bonus all count while something earns.
    const auto& boosts = BoostMgr::Instance().timerList;
    const bool boosting =
        std::any_of(boosts.begin(), boosts.end(), [](const auto& timer) { return timer->inUse; });
    if (FactoryMgr::Instance().IsEarning() ||
        FactoryMgr::Instance().FactorysPerSecondIncome != 0.0 || boosting) {
        // A resting screen catches up on the steps when it shows them, twice a second; boost
        // ends and the flying bonus are seen within that too.
        if (!engine::ScreenRest::IsResting()) {
            engine::FrameDemand::EveryFrame();
            return;
        }
        engine::FrameDemand::InRealSeconds(engine::ScreenRest::kRefreshSeconds);
    }
    TipMgr::Instance().tipGift.ReportDue();
    TipMgr::Instance().tipGuide.ReportDue();
}

void Launch::SaveData() {
    Send::SendMsg(SendType::SaveGame, {});
}

void Launch::OnApplicationFocus(bool hasFocus) {
    CatchUp();
    if (hasFocus) {
        OfflineMgr::Instance().OnPause(false);
        return;
    }
    OfflineMgr::Instance().OnPause(true);
    SaveData();
}

void Launch::OnApplicationQuit() {
    CatchUp();
    OfflineMgr::Instance().OnPause(true);
    SaveData();
}

}  // namespace game
