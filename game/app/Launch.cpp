#include "game/app/Launch.h"

#include <clocale>
#include <locale>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/platform/Screen.h"
#include "game/app/BattleMgr.h"
#include "game/app/CoDelegator.h"
#include "game/app/GameStateMgr.h"
#include "game/app/GradeMgr.h"
#include "game/app/Send.h"
#include "game/app/TimeMgr.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/refdata/RefDataMgr.h"

namespace game {

void Launch::Awake() {
    engine::Log::Info("==================== Barnstack ====================");
    engine::Log::Info(" Factory Version:1.2.2");
    // Tables and saved numbers use the decimal point whatever the player's locale.
    std::locale::global(std::locale::classic());
    std::setlocale(LC_ALL, "C");
    if (!gameObject().GetComponent<CoDelegator>()) gameObject().AddComponent<CoDelegator>();
    // SoundMgr joins CoDelegator on this object once sound exists.
    engine::Screen::SetNeverSleep();
    engine::Scene::DontDestroyOnLoad(&gameObject());
}

void Launch::Start() { CoDelegator::StartRoutine(ENGINE_ROUTINE(InitClient())); }

engine::Routine Launch::InitClient() {
    RefDataMgr::Instance().InitBasic();
    GameStateMgr::Instance().SwitchState(GameState::Loading);
    engine::RoutineRunner& host = engine::RoutineRunner::Main();
    engine::RoutineHandle tables = CoDelegator::StartRoutine(
        RefDataMgr::Instance().Init(host), "Init");
    co_await engine::WaitRoutine{tables};
    InitLogic();
}

void Launch::InitLogic() {
    // Every manager's Init, in this order; later ones may read the earlier ones.
    //  1 SettingsMgr
    //  2 ObjectPool
    //  3 GuideMgr
    BattleMgr::Instance().Init();  //  4
    GradeMgr::Instance().Init();  //  5
    CurrencyMgr::Instance().Init();  //  6
    //  7 MissionMgr
    //  8 CEOMgr
    //  9 BoostMgr
    // 10 ShopMgr
    // 11 SpinMgr
    // 12 OfflineMgr
    FactoryMgr::Instance().Init();  // 13
    // 14 RateMgr
    TimeMgr::Instance().Init();  // 15
    // 16 TipMgr
    InitView();
    GameStateMgr::Instance().SwitchState(GameState::Main);
}

void Launch::InitView() {
    // FactoryViewMgr builds the factory views here once the screens exist.
}

void Launch::UpdateView() {
    // FactoryViewMgr has no per-frame work in this version.
}

void Launch::Update() {
    TimeMgr::Instance().Update();
    if (BattleMgr::Instance().state != BattleState::Game) return;
    FactoryMgr::Instance().Update();
    // BoostMgr and TipMgr advance here, in that order.
    UpdateView();
}

void Launch::SaveData() { Send::SendMsg(SendType::SaveGame, {}); }

void Launch::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        // OfflineMgr::OnPause(false) measures the time away here.
        return;
    }
    // OfflineMgr::OnPause(true) stores the time here, before the save.
    SaveData();
}

void Launch::OnApplicationQuit() {
    // OfflineMgr::OnPause(true) stores the time here, before the save.
    SaveData();
}

}  // namespace game
