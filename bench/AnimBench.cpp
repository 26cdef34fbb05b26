#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/TransformTweens.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

// One frame of 1,000 running tweens: scale, move and rotation on a third of the objects each.
static void BM_Step1000Tweens(benchmark::State& state) {
    engine::Time::Reset();
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < 1000; ++i) {
        engine::Transform& transform = engine::Scene::CreateGameObject("item").transform();
        // Long enough that none completes while the benchmark runs.
        switch (i % 3) {
            case 0:
                engine::TweenScale(transform, {2, 2, 2}, 1e9f);
                break;
            case 1:
                engine::TweenMove(transform, {100, 50, 0}, 1e9f);
                break;
            default:
                engine::TweenRotateBy(transform, 360.0f, 1e9f).SetEase(engine::Ease::Linear);
                break;
        }
    }
    for (auto _ : state) {
        engine::Time::Advance(1.0f / 60.0f);
        engine::TweenManager::Main().Step();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    engine::TweenManager::Main().KillAll();
    engine::Scene::ResetForTests();
}
BENCHMARK(BM_Step1000Tweens);
