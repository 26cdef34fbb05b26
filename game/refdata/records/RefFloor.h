#pragma once
// One floor of a factory: its factory, price factor, unlock time, animal kind and product. Table
// "floor", key column "FloorID".
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/FactoryType.h"

namespace game {

// The cell read as an int, as the table has always been read: a fractional cell gives 0.
inline float ReadIntAsFloat(const RefBase& record, std::string_view column) {
    return static_cast<float>(record.GetInt(column));
}

class RefFloor : public RefRecord<RefFloor> {
public:
    static constexpr std::string_view kTypeName = "RefFloor";

    std::string_view GetFirstKeyName() const override { return "FloorID"; }

    int FloorID = 0;
    int Factory = 0;
    int GrindRate = 0;
    float UnlockTime = 0.0f;
    game::FactoryType FactoryType{};
    int ProductID = 0;
    int TipModel = 0;

    static constexpr auto Fields() {
        return std::tuple{Column("FloorID", &RefFloor::FloorID),
                          Column("Factory", &RefFloor::Factory),
                          Column("GrindRate", &RefFloor::GrindRate),
                          Column("UnlockTime", &RefFloor::UnlockTime, &ReadIntAsFloat),
                          Column("FactoryType", &RefFloor::FactoryType),
                          Column("ProductID", &RefFloor::ProductID),
                          Column("TipModel", &RefFloor::TipModel)};
    }
};

}  // namespace game
