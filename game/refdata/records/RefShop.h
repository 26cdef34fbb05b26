#pragma once
// A shop item: how it unlocks, what it does and its price. Table "shop", key column "ItemId".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/ItemType.h"
#include "game/refdata/enums/UnLockType.h"

namespace game {

class RefShop : public RefRecord<RefShop> {
public:
    static constexpr std::string_view kTypeName = "RefShop";

    std::string_view GetFirstKeyName() const override { return "ItemId"; }

    int ItemId = 0;
    game::UnLockType UnLockType{};
    game::ItemType ItemType{};
    int Param = 0;
    int Value = 0;
    std::string Desc;

    static constexpr auto Fields() {
        return std::tuple{
            Column("ItemId", &RefShop::ItemId),     Column("UnLockType", &RefShop::UnLockType),
            Column("ItemType", &RefShop::ItemType), Column("Param", &RefShop::Param),
            Column("Value", &RefShop::Value),       Column("Desc", &RefShop::Desc)};
    }
};

}  // namespace game
