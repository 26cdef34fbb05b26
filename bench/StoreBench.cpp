#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"

namespace {

using engine::KeyValueStore;

constexpr int kKeys = 1000;

// A save file in a scratch folder of its own, removed with the store.
class ScratchStore {
public:
    ScratchStore() {
        engine::Log::SetEchoToStderr(false);
        std::string pattern =
            (std::filesystem::temp_directory_path() / "barnstack-bench-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
        store_ = KeyValueStore::OpenFile(folder_ / "save.db").value();
        for (int i = 0; i < kKeys; ++i)
            keys_.push_back("FLOOR_LEVEL_" + std::to_string(i % 10 + 1) + "_" + std::to_string(i));
    }
    ~ScratchStore() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    KeyValueStore& store() { return *store_; }
    // Writes what is dirty; a failed write stops the benchmark, whose figure would mean nothing.
    bool Save(benchmark::State& state) {
        engine::Result<void> saved = store_->Save();
        if (!saved) state.SkipWithError(saved.error().message.c_str());
        return saved.ok();
    }
    const std::string& key(std::size_t i) const { return keys_[i % keys_.size()]; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<KeyValueStore> store_;
    std::vector<std::string> keys_;
};

void BM_StoreGetInt(benchmark::State& state) {
    ScratchStore scratch;
    for (int i = 0; i < kKeys; ++i) scratch.store().SetInt(scratch.key(i), i);
    if (!scratch.Save(state)) return;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(scratch.store().GetInt(scratch.key(i++)));
}
BENCHMARK(BM_StoreGetInt);

void BM_StoreGetString(benchmark::State& state) {
    ScratchStore scratch;
    for (int i = 0; i < kKeys; ++i) scratch.store().SetString(scratch.key(i), "123456789012345");
    if (!scratch.Save(state)) return;
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(scratch.store().GetString(scratch.key(i++), "0"));
}
BENCHMARK(BM_StoreGetString);

void BM_StoreSetInt(benchmark::State& state) {
    ScratchStore scratch;
    std::int32_t value = 0;
    std::size_t i = 0;
    for (auto _ : state) scratch.store().SetInt(scratch.key(i++), ++value);
}
BENCHMARK(BM_StoreSetInt);

void BM_StoreSetString(benchmark::State& state) {
    ScratchStore scratch;
    const std::string values[] = {"123456789012345", "123456789012346"};
    std::size_t i = 0;
    for (auto _ : state) {
        scratch.store().SetString(scratch.key(i), values[(i / kKeys) % 2]);
        ++i;
    }
}
BENCHMARK(BM_StoreSetString);

// The per-frame call on a frame where nothing is due.
void BM_StoreFlushIfDueNothingDue(benchmark::State& state) {
    ScratchStore scratch;
    scratch.store().SetInt("coins", 1);
    for (auto _ : state) benchmark::DoNotOptimize(scratch.store().FlushIfDue());
}
BENCHMARK(BM_StoreFlushIfDueNothingDue);

// The per-frame call on the frame that hands 1,000 dirty keys to the writer.
void BM_StoreFlushIfDueHandsOver1000Keys(benchmark::State& state) {
    ScratchStore scratch;
    auto frameTime = std::chrono::steady_clock::now();
    std::int32_t value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++value;
        for (int i = 0; i < kKeys; ++i) scratch.store().SetInt(scratch.key(i), value);
        frameTime += std::chrono::seconds(2);
        state.ResumeTiming();
        benchmark::DoNotOptimize(scratch.store().FlushIfDue(frameTime));
        state.PauseTiming();
        if (!scratch.Save(state)) return;  // let the writer finish before the next round
        state.ResumeTiming();
    }
}
// Fixed counts: the untimed part of each round (writing the keys out) is far longer than the
// timed part, and would otherwise stretch the run to minutes.
BENCHMARK(BM_StoreFlushIfDueHandsOver1000Keys)->Unit(benchmark::kMicrosecond)->Iterations(500);

// From 1,000 dirty keys to their being safe on disk.
void BM_StoreSave1000Keys(benchmark::State& state) {
    ScratchStore scratch;
    std::int32_t value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++value;
        for (int i = 0; i < kKeys; ++i) scratch.store().SetInt(scratch.key(i), value);
        state.ResumeTiming();
        if (!scratch.Save(state)) return;
    }
}
BENCHMARK(BM_StoreSave1000Keys)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
