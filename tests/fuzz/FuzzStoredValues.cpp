// The stored texts the game reads at start-up: amounts, longs, clock times and levels, each
// read as the game reads it from whatever a damaged or edited save holds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "game/base/LocalSave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::LocalSave::SetString("value", text);
    const double amount = game::LocalSave::GetAmount("value", "0");
    if (!(amount >= 0.0 && amount <= game::LocalSave::kMaxAmount)) std::abort();
    (void)game::LocalSave::GetDouble("value", "0");
    (void)game::LocalSave::GetLong("value", "0");
    const std::int64_t time = game::LocalSave::GetTime("value", 1'800'000'000);
    if (time != 0 && time < game::LocalSave::kFirstReleaseTime) std::abort();
    game::LocalSave::SetInt("level", size > 0 ? static_cast<int>(data[0]) - 128 : 0);
    const int level = game::LocalSave::GetIntInRange("level", 0, 0, 25);
    if (level < 0 || level > 25) std::abort();
    return 0;
}
