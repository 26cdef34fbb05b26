#pragma once
// A boost item: its multiplier kind, multiple and duration. Table "boost", key column "Index".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/BoostType.h"

namespace game {

class RefBoost : public RefRecord<RefBoost> {
public:
    static constexpr std::string_view kTypeName = "RefBoost";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    game::BoostType BoostType{};
    float Multiple = 0.0f;
    int Time = 0;  // seconds
    std::string IconStr;

    static constexpr auto Fields() {
        return std::tuple{Column("Index", &RefBoost::Index),
                          Column("BoostType", &RefBoost::BoostType),
                          Column("Multiple", &RefBoost::Multiple), Column("Time", &RefBoost::Time),
                          Column("IconStr", &RefBoost::IconStr)};
    }
};

}  // namespace game
