#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/KeyValueStore.h"
#include "game/ads/AnalyticsSink.h"
#include "game/base/Send.h"
#include "game/base/Singleton.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/MissionMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/OfflineMgr.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/records/RefBoost.h"
#include "game/refdata/records/RefMission.h"

namespace {

template <typename T>
void LoadShipped() {
    T::cacheMap.clear();
    const std::string name = game::D2TableMgr::ShortName(T::kTypeName);
    game::D2TableMgr::LoadByTable<int, T>(
        T::cacheMap, game::D2TableMgr::LoadTableByText(
                         name, engine::AssetRoot::ReadText("refdata/" + name).value_or(""), 2, 3));
}

void FreshState() {
    engine::Log::SetEchoToStderr(false);
    game::SingletonRegistry::ResetAllForTests();
    engine::KeyValueStore::ResetCurrentForTests();
    engine::Clock::SetUnixSeconds(1'700'000'000.0);
    engine::Time::Reset();
}

}  // namespace

// The boost manager's frame with the shipped boosts, `range(0)` of the nine types running (each
// re-checked once a second) and no floor unlocked.
static void BM_BoostMgrUpdate(benchmark::State& state) {
    FreshState();
    LoadShipped<game::RefBoost>();
    game::BoostMgr& boosts = game::BoostMgr::Instance();
    boosts.Init();
    for (int i = 0; i < state.range(0); ++i) boosts.AddBoost(i + 1, true);
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        boosts.Update();
    }
    benchmark::DoNotOptimize(boosts.TotalMul);
}
BENCHMARK(BM_BoostMgrUpdate)->Arg(0)->Arg(3)->Arg(9);

// Offline income over a day away with `range(0)` boosts of mixed lengths.
static void BM_CountBoostReward(benchmark::State& state) {
    std::mt19937 random(1);
    std::vector<game::BoostUseTime> boosts;
    for (int i = 0; i < state.range(0); ++i)
        boosts.push_back({static_cast<float>(2 + i), static_cast<std::int64_t>(random() % 86400)});
    std::stable_sort(boosts.begin(), boosts.end(),
                     [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    for (auto _ : state)
        benchmark::DoNotOptimize(game::OfflineMgr::CountBoostReward(123.0, 86400, boosts));
}
BENCHMARK(BM_CountBoostReward)->Arg(1)->Arg(9)->Arg(100);

// One analytics event: its JSON line built, appended and flushed to a file, and kept.
static void BM_AnalyticsAppend(benchmark::State& state) {
    FreshState();
    const auto file = std::filesystem::temp_directory_path() / "barnstack_bench_analytics.jsonl";
    std::filesystem::remove(file);
    game::AnalyticsSink& sink = game::AnalyticsSink::Instance();
    if (state.range(0)) sink.Open(file);
    for (auto _ : state) sink.DesignEvent("AnimalMerge:3");
    state.SetItemsProcessed(state.iterations());
    game::SingletonRegistry::ResetAllForTests();
    std::filesystem::remove(file);
}
BENCHMARK(BM_AnalyticsAppend)->ArgName("file")->Arg(0)->Arg(1);

// Progress from one cash payout, as every floor cycle sends it: the three generated missions
// (an Earn one among them) and the shipped table used up.
static void BM_MissionValueAddEarn(benchmark::State& state) {
    FreshState();
    game::RefMission::cacheMap.clear();
    game::FactoryMgr::Instance().FactorysPerSecondIncome = 1e30;  // a target never reached
    game::MissionMgr::Instance().Init();
    const game::Payload payload{game::Payload::Enum(game::MissionType::Earn),
                                game::Payload::Double(20.0), game::Payload::Int(0)};
    for (auto _ : state) game::Send::SendMsg(game::SendType::MissionValueAdd, payload);
    benchmark::DoNotOptimize(game::MissionMgr::Instance().CompleteCount);
}
BENCHMARK(BM_MissionValueAddEarn);
