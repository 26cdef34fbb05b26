#include <benchmark/benchmark.h>

#include <vector>

#include "game/base/Send.h"

namespace {

using game::BroadcastCallBack;
using game::Payload;
using game::Send;
using game::SendType;

struct Counter {
    double total = 0;
    void OnGold(const Payload& payload) { total += payload.Get<double>(0); }
};

// Registers `count` listeners for GoldChange on a fresh bus.
std::vector<Counter> Listen(int count) {
    Send::ResetForTests();
    std::vector<Counter> counters(count);
    for (Counter& counter : counters)
        Send::RegisterMsg(SendType::GoldChange,
                          BroadcastCallBack::Bind(&counter, &Counter::OnGold));
    return counters;
}

}  // namespace

// One message to N listeners, the payload built once.
static void BM_SendToListeners(benchmark::State& state) {
    std::vector<Counter> counters = Listen(static_cast<int>(state.range(0)));
    const Payload payload{Payload::Double(1), Payload::Double(2)};
    for (auto _ : state) Send::SendMsg(SendType::GoldChange, payload);
    benchmark::DoNotOptimize(counters.front().total);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Send::ResetForTests();
}
BENCHMARK(BM_SendToListeners)->Arg(1)->Arg(10)->Arg(100);

// As a balance setter sends it: the payload built at the call.
static void BM_SendWithPayloadBuilt(benchmark::State& state) {
    std::vector<Counter> counters = Listen(static_cast<int>(state.range(0)));
    double gold = 0;
    for (auto _ : state) {
        gold += 1;
        Send::SendMsg(SendType::GoldChange, {Payload::Double(1), Payload::Double(gold)});
    }
    benchmark::DoNotOptimize(counters.front().total);
    Send::ResetForTests();
}
BENCHMARK(BM_SendWithPayloadBuilt)->Arg(1)->Arg(10);

// A window opening and closing: register and unregister one listener beside N others.
static void BM_RegisterUnregister(benchmark::State& state) {
    std::vector<Counter> counters = Listen(static_cast<int>(state.range(0)));
    Counter window;
    for (auto _ : state) {
        auto callback = BroadcastCallBack::Bind(&window, &Counter::OnGold);
        Send::RegisterMsg(SendType::GoldChange, callback);
        Send::UnregisterMsg(SendType::GoldChange, callback);
    }
    Send::ResetForTests();
}
BENCHMARK(BM_RegisterUnregister)->Arg(0)->Arg(10)->Arg(100);
