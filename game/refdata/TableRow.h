#pragma once
// One data row of a parsed table: its cell texts by column name, and the parsed table itself
// (rows by their key text, in the order of the text).
#include <tsl/ordered_map.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableRow {
public:
    // `cells` holds one text per column name, in the same order.
    TableRow(std::shared_ptr<const std::vector<std::string>> columns,
             std::vector<std::string> cells);

    // The cell of the column, or nullptr when the table has no such column. With a column
    // name written twice, the first one counts.
    const std::string* Find(std::string_view column) const;

private:
    std::shared_ptr<const std::vector<std::string>> columns_;
    std::vector<std::string> cells_;
};

using ParsedTable = tsl::ordered_map<std::string, TableRow>;

}  // namespace game
