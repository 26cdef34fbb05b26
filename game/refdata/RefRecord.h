#pragma once
// What every record type T has besides its fields: the table map `cacheMap` (key → record,
// iterated in the table's row order), the lookup `GetRef` and the reading of a row. T names
// itself in `kTypeName` and lists its columns in `static constexpr auto Fields()`, a tuple of
// RefField (see RefField.h).
#include <tsl/ordered_map.h>

#include <string>
#include <tuple>

#include "engine/core/Log.h"
#include "game/refdata/RefBase.h"
#include "game/refdata/RefField.h"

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

    // Reads T's columns in the order of its field list. A type without one (a test double
    // that reads its row itself) reads nothing here.
    void LoadByLine(const TableRow& row, int lineNumber) override {
        RefBase::LoadByLine(row, lineNumber);
        if constexpr (requires { T::Fields(); }) {
            T& self = static_cast<T&>(*this);
            std::apply(
                [&](const auto&... field) {
                    ((self.*field.member = field.read(*this, field.column)), ...);
                },
                T::Fields());
        }
    }

protected:
    RefRecord() : RefBase(T::kTypeName) {}
};

}  // namespace game
