/*
 * Converts an ordering of animal ids to and from comma-separated text and fits a stored ordering
 * to the ids in the current table.
 */
#include "game/screens/FusionOrder.h"

#include <algorithm>
#include <charconv>

namespace game {

// Drops entries that are empty, too large for an int or not wholly a number: "12,x,,7," gives {12,
// 7}. The comma Format leaves at the end adds no entry.
std::vector<int> FusionOrder::Parse(std::string_view text) {
    std::vector<int> order;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        int id = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        if (error == std::errc() && end == entry.data() + entry.size() && !entry.empty())
            order.push_back(id);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return order;
}

std::string FusionOrder::Format(const std::vector<int>& order) {
    std::string text;
    for (int id : order) text += std::to_string(id) + ",";
    return text;
}

// Stored {3, 9, 3, 1} with table {1, 2, 3} gives {3, 1, 2}: unknown and repeated ids go, and
// missing ones follow in table order.
std::vector<int> FusionOrder::Reconcile(const std::vector<int>& stored,
                                        const std::vector<int>& table) {
    std::vector<int> order;
    auto known = [&](int id) { return std::find(table.begin(), table.end(), id) != table.end(); };
    auto placed = [&](int id) { return std::find(order.begin(), order.end(), id) != order.end(); };
    for (int id : stored) {
        if (known(id) && !placed(id)) order.push_back(id);
    }
    for (int id : table) {
        if (!placed(id)) order.push_back(id);
    }
    return order;
}

void FusionOrder::MoveToFront(std::vector<int>& order, int animalID) {
    const auto found = std::find(order.begin(), order.end(), animalID);
    // Moving 3 in {1, 2, 3, 4} gives {3, 1, 2, 4}; an absent id changes nothing.
    if (found != order.end()) std::rotate(order.begin(), found, found + 1);
}

}  // namespace game
