// A design table as the game reads it: cut into rows, then made into records of every kind.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/RefTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const game::ParsedTable table = game::D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    game::RefTables::ForEach([&table]<typename R>() {
        tsl::ordered_map<int, R> records;
        game::D2TableMgr::LoadByTable<int, R>(records, table);
    });
    return 0;
}
