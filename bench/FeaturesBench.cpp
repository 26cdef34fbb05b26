// Per-frame cost of the tip and gift sources on the shipped tables.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "game/base/BroadcastCallBack.h"
#include "game/base/LocalSave.h"
#include "game/base/SaveKeys.h"
#include "game/base/Send.h"
#include "game/base/Singleton.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/TipInfo.h"
#include "game/features/TipMgr.h"
#include "game/refdata/records/RefFloor.h"

namespace {

// A player who closes every tip's window as soon as its button comes out, so both sources
// keep counting and drawing instead of waiting with two buttons out.
struct InstantCloser {
    void OnShowTip(const game::Payload& payload) { payload.GetRef<game::TipInfo>(0)->Recycle(); }
};

// Fresh managers on a fresh in-memory save, the first world's floors at level 10, the tips
// started.
void StartTips() {
    engine::Log::SetEchoToStderr(false);
    game::SingletonRegistry::ResetAllForTests();
    engine::KeyValueStore::ResetCurrentForTests();
    engine::Time::Reset();
    benchsupport::LoadShippedTablesOnce();
    for (const auto& [floorId, row] : game::RefFloor::cacheMap)
        game::LocalSave::SetInt(game::SaveKeys::Floor("FLOOR_LEVEL", floorId, row.Factory), 10);
    game::CurrencyMgr::Instance().Init();
    game::FactoryMgr::Instance().Init();
    game::TipMgr::Instance().Init();
}

// TipMgr.Update at 60 frames a second with its windows closed at once: clocks, cool-downs
// and a draw every two minutes of game time.
void BM_TipMgrUpdate(benchmark::State& state) {
    StartTips();
    InstantCloser closer;
    game::Send::RegisterMsg(game::SendType::ShowTip,
                            game::BroadcastCallBack::Bind(&closer, &InstantCloser::OnShowTip));
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        game::TipMgr::Instance().Update();
    }
    game::Send::UnregisterMsg(game::SendType::ShowTip,
                              game::BroadcastCallBack::Bind(&closer, &InstantCloser::OnShowTip));
    state.counters["game_minutes"] = engine::Time::time() / 60.0;
}
BENCHMARK(BM_TipMgrUpdate);

// The usual frame of an idle player: two buttons of each source out, both sources waiting.
void BM_TipMgrUpdateAllSlotsTaken(benchmark::State& state) {
    StartTips();
    for (int frame = 0; frame < 60 * 600; ++frame) {
        engine::Time::Advance(1.0f / 60.0f);
        game::TipMgr::Instance().Update();
    }
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        game::TipMgr::Instance().Update();
    }
    state.counters["gifts_out"] = game::TipMgr::Instance().tipGift.curShowCount;
    state.counters["hints_out"] = game::TipMgr::Instance().tipGuide.curShowCount;
}
BENCHMARK(BM_TipMgrUpdateAllSlotsTaken);

}  // namespace
