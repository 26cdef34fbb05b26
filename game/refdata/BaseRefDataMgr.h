#pragma once
// The generic table loader: one timed routine per table, reading "refdata/<short name>" into
// a record type's table map.
#include <tsl/ordered_map.h>

#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/base/Singleton.h"
#include "game/refdata/D2TableMgr.h"
#include "game/refdata/LocalAssetMgr.h"

namespace game {

template <typename T>
class BaseRefDataMgr : public Singleton<T> {
public:
    // Table loads started and not yet completed.
    static inline int pendings = 0;

    // Loads TValue's table into `map`: column names on line 2, data from line 3. The asset is
    // read and parsed before the first wait, so the routine ends at once unless a load is
    // still pending.
    template <typename TKey, typename TValue>
    static engine::Routine Co_LoadGeneric(tsl::ordered_map<TKey, TValue>& map);
};

template <typename T>
template <typename TKey, typename TValue>
engine::Routine BaseRefDataMgr<T>::Co_LoadGeneric(tsl::ordered_map<TKey, TValue>& map) {
    ++pendings;
    const std::string name = D2TableMgr::ShortName(TValue::kTypeName);
    LocalAssetMgr::Instance().Load_RefData(name, [&map](const std::optional<TextAsset>& asset) {
        ParsedTable table = D2TableMgr::LoadTable(asset, 2, 3);
        if (D2TableMgr::LoadByTable<TKey, TValue>(map, table)) --pendings;
    });
    while (pendings >= 1) co_await engine::WaitFrame{};
}

}  // namespace game
