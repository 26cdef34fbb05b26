/*
 * Joins a row's cell texts to a shared list of column names and finds a cell by scanning those
 * names from the front.
 */
#include "game/refdata/TableRow.h"

#include <cassert>

namespace game {

TableRow::TableRow(std::shared_ptr<const std::vector<std::string>> columns,
                   std::vector<std::string> cells)
    : columns_(std::move(columns)), cells_(std::move(cells)) {
    assert(columns_ && columns_->size() == cells_.size() && "a row has one cell per column");
}

const std::string* TableRow::Find(std::string_view column) const {
    if (!columns_) return nullptr;
    // The index found in columns_ is used on cells_, which relies on the equal sizes asserted in
    // the constructor. The returned pointer refers to a string inside this row.
    for (std::size_t i = 0; i < columns_->size(); ++i)
        if ((*columns_)[i] == column) return &cells_[i];
    return nullptr;
}

}  // namespace game
