#pragma once
// What every record type T has besides its fields: the table map `cacheMap` (key → record,
// iterated in the table's row order) and the lookup `GetRef`. T names itself in `kTypeName`.
#include <tsl/ordered_map.h>

#include <string>

#include "engine/core/Log.h"
#include "game/refdata/RefBase.h"

namespace game {

template <typename T>
class RefRecord : public RefBase {
public:
    // Filled once by the table loader; rows are only ever added, so a record's address stays
    // valid for the life of the process.
    static inline tsl::ordered_map<int, T> cacheMap;

    // The record with that key, or nullptr after logging "error <type> key:<id>".
    static const T* GetRef(int id) {
        auto found = cacheMap.find(id);
        if (found == cacheMap.end()) {
            engine::Log::Error("error " + std::string(T::kTypeName) + " key:" + std::to_string(id));
            return nullptr;
        }
        return &found->second;
    }

protected:
    RefRecord() : RefBase(T::kTypeName) {}
};

}  // namespace game
