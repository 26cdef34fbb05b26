/*
 * Times number and text formatting calls one by one, each benchmark passing a fixed input to one
 * engine function inside the timed loop. Inputs are set up before the loop where they need
 * building, so the figure is for the formatting itself. Every result goes through DoNotOptimize,
 * since an unused string could otherwise let the compiler drop work that is being measured. The
 * benchmarks share no state and can run alone or in any order.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/NumberFormat.h"
#include "engine/core/TextFormat.h"

// A balance as the store writes it.
static void BM_FormatNumberWhole(benchmark::State& state) {
    double value = 123456789.5;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FormatNumber(value, "0"));
}
BENCHMARK(BM_FormatNumberWhole);

// The short notation's two-decimal step.
static void BM_FormatNumberTwoDecimals(benchmark::State& state) {
    double value = 12.345;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FormatNumber(value, "#0.00"));
}
BENCHMARK(BM_FormatNumberTwoDecimals);

static void BM_FormatGeneral(benchmark::State& state) {
    double value = 2.5;
    for (auto _ : state) benchmark::DoNotOptimize(engine::FormatGeneral(value));
}
BENCHMARK(BM_FormatGeneral);

static void BM_ToTextDouble(benchmark::State& state) {
    // As a double this sum is 0.30000000000000004, not 0.3, so text that reads back to the same
    // value needs 17 significant digits.
    double value = 0.1 + 0.2;
    for (auto _ : state) benchmark::DoNotOptimize(engine::ToText(value));
}
BENCHMARK(BM_ToTextDouble);

// A floor save key.
static void BM_FormatCompositeKey(benchmark::State& state) {
    // Built outside the loop so that constructing the string is not timed.
    std::string tag = "FLOOR_LEVEL";
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::FormatComposite("{0}_{1}_{2}", tag, 12, 2));
}
BENCHMARK(BM_FormatCompositeKey);

// A toast with a number argument.
static void BM_FormatCompositeText(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::FormatComposite("Get {0} Boost! x{1}", "Speed", 2.5f));
}
BENCHMARK(BM_FormatCompositeText);
