#pragma once
// An animal of the catalogue, in buying order. Table "animal", key column "ItemID".
#include <string_view>

#include "game/refdata/RefRecord.h"

namespace game {

class RefAnimal : public RefRecord<RefAnimal> {
public:
    static constexpr std::string_view kTypeName = "RefAnimal";

    std::string_view GetFirstKeyName() const override { return "ItemID"; }
    void LoadByLine(const TableRow& row, int lineNumber) override;

    int ItemID = 0;
    int AnimalID = 0;
};

}  // namespace game
