/*
 * Times one integer draw from the engine's random generator, seeded alike each run.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Random.h"

static void BM_RandomRangeInt(benchmark::State& state) {
    engine::Random::Seed(7);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Random::Range(0, 100));
}
BENCHMARK(BM_RandomRangeInt);
