// Cost of one headless frame of the host loop: empty, and with many live components.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/scene/Scene.h"

namespace {

struct Counter : engine::Component {
    int updates = 0;
    void Update() override { ++updates; }
};

std::unique_ptr<engine::Host> HeadlessHost() {
    engine::Log::SetEchoToStderr(false);
    engine::HostOptions options;
    options.headless = true;
    return engine::Host::Create(options);
}

void BM_EmptyHeadlessFrame(benchmark::State& state) {
    auto host = HeadlessHost();
    for (auto _ : state) host->RunOneFrame();
    engine::Time::Reset();
}
BENCHMARK(BM_EmptyHeadlessFrame);

void BM_FrameWithActiveObjects(benchmark::State& state) {
    auto host = HeadlessHost();
    // Under a few parents, as windows hold their rows.
    engine::GameObject* parent = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        if (i % 50 == 0) parent = &engine::Scene::CreateGameObject("group");
        engine::Scene::CreateGameObject("row", parent).AddComponent<Counter>();
    }
    for (auto _ : state) host->RunOneFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    host.reset();
    engine::Scene::ResetForTests();
    engine::Time::Reset();
}
BENCHMARK(BM_FrameWithActiveObjects)->Arg(1000);

}  // namespace
