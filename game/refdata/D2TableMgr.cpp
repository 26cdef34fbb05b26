/*
 * Cuts a table's text into lines and then cells, giving rows keyed by their first piece, which the
 * templates in the header turn into records. LoadTableByText walks the lines once and must meet
 * the field line before the first data row, since each row is fitted to the column list. Without
 * that list the walk stops and the table stays empty.
 */
#include "game/refdata/D2TableMgr.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "game/refdata/TableText.h"

namespace game {
namespace {

// The column names of the field line, each trimmed; a name written twice is reported.
std::shared_ptr<const std::vector<std::string>> ReadColumns(std::string_view tableName,
                                                            std::string_view fieldText,
                                                            int fieldLine) {
    auto columns = std::make_shared<std::vector<std::string>>();
    // An empty name keeps its place, so a column's index stays the index of its cell in the data
    // lines.
    for (std::string_view piece : SplitKeepEmpty(fieldText, '\t')) {
        std::string name(TrimWhiteSpace(piece));
        for (const std::string& earlier : *columns)
            if (earlier == name && !name.empty())
                engine::Log::Error(
                    fmt::format("ParseTable duplicate field: {}(fieldLine: {}), name: {}", name,
                                fieldLine, tableName));
        columns->push_back(std::move(name));
    }
    return columns;
}

}  // namespace

ParsedTable D2TableMgr::LoadTable(const std::optional<TextAsset>& asset, int fieldLine,
                                  int contentLine) {
    if (!asset) return {};
    return LoadTableByText(asset->name, asset->text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view text,
                                        int fieldLine, int contentLine) {
    ParsedTable table;
    std::shared_ptr<const std::vector<std::string>> columns;
    int number = 0;
    for (std::string_view lineText : SplitDropEmpty(text, '\n')) {
        ++number;
        if (TrimWhiteSpace(lineText).empty()) continue;
        if (number == fieldLine) {
            columns = ReadColumns(tableName, lineText, fieldLine);
            continue;
        }
        if (number < contentLine) continue;  // the free header line(s)
        if (!columns) {
            engine::Log::Error(fmt::format("ParseTable fieldCnt null(fieldLine: {}), name: {}",
                                           fieldLine, tableName));
            return table;
        }
        std::vector<std::string_view> pieces = SplitKeepEmpty(lineText, '\t');
        // A line with no tab at all is skipped when the table has two or more columns; with one
        // column it is a normal row.
        if (pieces.size() == 1 && columns->size() >= 2) {
            engine::Log::Error(fmt::format("这是一个空行,表:{} , 行:{}", tableName, number));
            continue;
        }
        std::vector<std::string> cells;
        cells.reserve(columns->size());
        // Each row gets exactly one cell per column: with three columns, "7\tA" becomes "7", "A"
        // and "", and pieces past the third are dropped.
        for (std::size_t i = 0; i < columns->size(); ++i)
            cells.emplace_back(i < pieces.size() ? TrimWhiteSpace(pieces[i]) : std::string_view());
        // The key is the untrimmed piece, and the first row with it stays. "7" and "7 " are thus
        // two rows here; read as int keys they meet in LoadByTable, where the later one wins.
        std::string key(pieces.front());
        if (!table.try_emplace(key, columns, std::move(cells)).second)
            engine::Log::Error(fmt::format(
                "An item with the same key has already been added. name: {}, key: {}, line: {}",
                tableName, key, number));
    }
    return table;
}

std::string D2TableMgr::ShortName(std::string_view typeName) {
    // Cuts three characters whatever they are; the min keeps substr from throwing on a shorter
    // name, which gives an empty result.
    std::string name(typeName.substr(std::min<std::size_t>(3, typeName.size())));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

void D2TableMgr::ReportRowFailure(std::string_view shortName, int line) {
    engine::Log::Error(
        fmt::format("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", shortName, line));
}

void D2TableMgr::ReportLoadEnd(std::string_view shortName, std::size_t count) {
    engine::Log::Info(fmt::format("LoadTable:<{}> end !!! cnt:{}", shortName, count));
}

}  // namespace game
