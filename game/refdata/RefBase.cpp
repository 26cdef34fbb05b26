/*
 * Looks up cells by column name in the row set by LoadByLine and turns them into values. The
 * readers all go through Cell, which reports a missing column, so each adds only its own fallback.
 */
#include "game/refdata/RefBase.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/refdata/CellValue.h"

namespace game {

void RefBase::LoadByLine(const TableRow& row, int lineNumber) {
    // Keeps only the address, in a pointer shared by all records, so the row must outlive the
    // reads.
    lineValue = &row;
    line = lineNumber;
}

int RefBase::GetInt(std::string_view column) const {
    const std::string* cell = Cell(column);
    // Text that does not parse gives 0 with no message, so "abc" reads like "0".
    return cell ? ParseCellInt(*cell).value_or(0) : 0;
}

float RefBase::GetFloat(std::string_view column) const {
    const std::string* cell = Cell(column);
    return cell ? ParseCellFloat(*cell).value_or(0.0f) : 0.0f;
}

bool RefBase::GetBool(std::string_view column) const {
    const std::string* cell = Cell(column);
    // An empty cell is a plain false; other text such as "yes" is reported before false is
    // returned.
    if (!cell || cell->empty()) return false;
    if (std::optional<bool> value = ParseCellBool(*cell)) return *value;
    ReportBadCell(column, *cell);
    return false;
}

std::string RefBase::GetString(std::string_view column) const {
    const std::string* cell = Cell(column);
    return cell ? *cell : std::string();
}

const std::string* RefBase::Cell(std::string_view column) const {
    const std::string* cell = lineValue ? lineValue->Find(column) : nullptr;
    if (!cell) ReportBadCell(column, "");
    return cell;
}

void RefBase::ReportBadCell(std::string_view column, std::string_view text) const {
    engine::Log::Error(
        fmt::format("表\"{}\"：第{}行第{}列数据填写错误: {}", typeName_, line, column, text));
}

void RefBase::ReportBadEnum(std::string_view column, std::string_view enumName,
                            std::string_view text) {
    engine::Log::Error(fmt::format("字段名{}:填写错误 {}枚举不存在{}这个值, 将返回一个默认值",
                                   column, enumName, text));
}

}  // namespace game
