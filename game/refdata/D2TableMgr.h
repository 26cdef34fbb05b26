#pragma once
// Tables as text → rows of named cells → records. Stateless; every problem is logged and
// the load goes on with what could be read.
#include <tsl/ordered_map.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "game/refdata/CellValue.h"
#include "game/refdata/EnumNames.h"
#include "game/refdata/TableRow.h"
#include "game/refdata/TextAsset.h"

namespace game {

class D2TableMgr {
public:
    // The asset's rows, or an empty table when the asset is absent.
    static ParsedTable LoadTable(const std::optional<TextAsset>& asset, int fieldLine,
                                 int contentLine);
    // Cuts the text into rows: line `fieldLine` holds the column names, data rows start at
    // line `contentLine`; lines are counted from 1, not counting empty ones.
    static ParsedTable LoadTableByText(std::string_view tableName, std::string_view text,
                                       int fieldLine, int contentLine);

    // Makes one record of each row into `map` (a later row with the same key replaces the
    // earlier record), then logs the table's end message. Always true.
    template <typename TKey, typename TValue>
    static bool LoadByTable(tsl::ordered_map<TKey, TValue>& map, const ParsedTable& table);

    // Makes and stores the record of one row. False, with the failure logged, when the row
    // cannot be made into a record; nothing is stored then.
    template <typename TKey, typename TValue>
    static bool LoadGenericLineBySelf(tsl::ordered_map<TKey, TValue>& map, const TableRow& row,
                                      int line);

    // The table a record type is read from: its type name without "Ref", in lower case
    // ("RefTipGuide" → "tipguide").
    static std::string ShortName(std::string_view typeName);

private:
    template <typename TKey>
    static std::optional<TKey> KeyOf(const std::string* text, std::string_view column,
                                     std::string& failure);
    static void ReportRowFailure(std::string_view shortName, int line);
    static void ReportLoadEnd(std::string_view shortName, std::size_t count);
};

template <typename TKey, typename TValue>
bool D2TableMgr::LoadByTable(tsl::ordered_map<TKey, TValue>& map, const ParsedTable& table) {
    const std::string shortName = ShortName(TValue::kTypeName);
    int line = 3;
    for (const auto& [text, row] : table) {
        if (!LoadGenericLineBySelf(map, row, line)) ReportRowFailure(shortName, line);
        ++line;
    }
    ReportLoadEnd(shortName, map.size());
    return true;
}

template <typename TKey, typename TValue>
bool D2TableMgr::LoadGenericLineBySelf(tsl::ordered_map<TKey, TValue>& map, const TableRow& row,
                                       int line) {
    try {
        TValue record;
        std::string failure;
        std::optional<TKey> key =
            KeyOf<TKey>(row.Find(record.GetFirstKeyName()), record.GetFirstKeyName(), failure);
        if (!key) {
            engine::Log::Error(failure);
            return false;
        }
        record.LoadByLine(row, line);
        record.ClearData();
        map.insert_or_assign(std::move(*key), std::move(record));
        return true;
    } catch (const std::exception& failure) {
        TValue::ClearData();
        engine::Log::Error(failure.what());
        return false;
    }
}

template <typename TKey>
std::optional<TKey> D2TableMgr::KeyOf(const std::string* text, std::string_view column,
                                      std::string& failure) {
    if constexpr (std::is_same_v<TKey, int>) {
        return text ? ParseCellInt(*text).value_or(0) : 0;
    } else if constexpr (std::is_same_v<TKey, std::string>) {
        if (text) return *text;
        failure = "no key column \"" + std::string(column) + "\" in the row";
        return std::nullopt;
    } else {
        static_assert(std::is_enum_v<TKey>, "table keys are int, string or an enumeration");
        if (text)
            if (std::optional<TKey> key = ParseEnumName<TKey>(*text)) return key;
        failure = "key \"" + (text ? *text : std::string()) + "\" of column \"" +
                  std::string(column) + "\" is not a " + std::string(EnumTraits<TKey>::kTypeName);
        return std::nullopt;
    }
}

}  // namespace game
