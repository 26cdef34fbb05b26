// A design table as the game reads it: cut into rows, then made into records. The first line
// names the table ("floor"); a name that is none picks a table by its length.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/RefTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetEchoToStderr(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = text.find('\n');
    const std::string_view name = text.substr(0, lineEnd);
    text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);

    std::size_t tables = 0;
    bool named = false;
    game::RefTables::ForEach([&]<typename R>() {
        ++tables;
        named = named || game::D2TableMgr::ShortName(R::kTypeName) == name;
    });
    const game::ParsedTable table = game::D2TableMgr::LoadTableByText("fuzz", text, 2, 3);
    std::size_t index = 0;
    game::RefTables::ForEach([&]<typename R>() {
        const bool chosen = named ? game::D2TableMgr::ShortName(R::kTypeName) == name
                                  : index == name.size() % tables;
        ++index;
        if (!chosen) return;
        tsl::ordered_map<int, R> records;
        game::D2TableMgr::LoadByTable<int, R>(records, table);
    });
    return 0;
}
