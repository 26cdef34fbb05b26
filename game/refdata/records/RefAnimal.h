#pragma once
// An animal of the catalogue, in buying order. Table "animal", key column "ItemID".
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"

namespace game {

class RefAnimal : public RefRecord<RefAnimal> {
public:
    static constexpr std::string_view kTypeName = "RefAnimal";

    std::string_view GetFirstKeyName() const override { return "ItemID"; }

    int ItemID = 0;
    int AnimalID = 0;

    static constexpr auto Fields() {
        return std::tuple{Column("ItemID", &RefAnimal::ItemID),
                          Column("AnimalID", &RefAnimal::AnimalID)};
    }
};

}  // namespace game
