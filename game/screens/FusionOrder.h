#pragma once
// The saved display order of the merge window's animal panels: animal IDs, each followed by
// "," ("3,1,2,4,"). Bought animals move to the front, so the unlocked ones stand first.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FusionOrder {
public:
    // The IDs of the text in order; entries that are not whole numbers are left out.
    static std::vector<int> Parse(std::string_view text);
    // Each ID followed by ",".
    static std::string Format(const std::vector<int>& order);
    // One entry per table animal: the stored IDs the table knows, in stored order and each
    // once, then the table's remaining IDs in table order.
    static std::vector<int> Reconcile(const std::vector<int>& stored,
                                      const std::vector<int>& table);
    // The animal first, the entries before its old place moved one on; the rest stay.
    // Nothing changes for an animal that is not in the order.
    static void MoveToFront(std::vector<int>& order, int animalID);
};

}  // namespace game
