#pragma once
// Base of every design record: reads the cells of the row being loaded by column name. A
// reader never fails: a missing column or a bad value is logged and gives the neutral value.
#include <string>
#include <string_view>

#include "game/refdata/EnumNames.h"
#include "game/refdata/TableRow.h"

namespace game {

class RefBase {
public:
    explicit RefBase(std::string_view typeName = "RefBase") : typeName_(typeName) {}
    virtual ~RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase& operator=(const RefBase&) = default;

    // Name of the key column.
    virtual std::string_view GetFirstKeyName() const { return "refbase"; }
    // Makes `row` the row being read; record types call this first, then read their fields.
    virtual void LoadByLine(const TableRow& row, int lineNumber);

    // No row is being read any more.
    static void ClearData() { lineValue = nullptr; }

    // Cell readers for the row being read.
    int GetInt(std::string_view column) const;
    float GetFloat(std::string_view column) const;
    bool GetBool(std::string_view column) const;
    std::string GetString(std::string_view column) const;
    template <typename E>
    E GetEnum(std::string_view column) const;

    // Row number given to LoadByLine, for the diagnostics.
    int line = 0;

protected:
    // The row being read; only one at a time (tables are never parsed in parallel).
    // NOTE: points at the caller's row, so it is valid only during LoadByLine.
    static inline const TableRow* lineValue = nullptr;

private:
    // The cell of the column; logs the bad-cell error when the row has no such column.
    const std::string* Cell(std::string_view column) const;
    void ReportBadCell(std::string_view column, std::string_view text) const;
    static void ReportBadEnum(std::string_view column, std::string_view enumName,
                              std::string_view text);

    std::string_view typeName_;
};

template <typename E>
E RefBase::GetEnum(std::string_view column) const {
    const std::string* cell = Cell(column);
    if (cell) {
        if (cell->empty()) return E{};
        if (std::optional<E> value = ParseEnumCell<E>(*cell)) return *value;
    }
    ReportBadEnum(column, EnumTraits<E>::kTypeName, cell ? std::string_view(*cell) : "");
    return E{};
}

}  // namespace game
