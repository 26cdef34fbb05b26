#pragma once
// A slice of the prize wheel: its reward and weight. Table "spin", key column "Index".
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/RewardType.h"

namespace game {

class RefSpin : public RefRecord<RefSpin> {
public:
    static constexpr std::string_view kTypeName = "RefSpin";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    game::RewardType RewardType{};
    int Value = 0;
    int Probability = 0;  // weight

    static constexpr auto Fields() {
        return std::tuple{
            Column("Index", &RefSpin::Index), Column("RewardType", &RefSpin::RewardType),
            Column("Value", &RefSpin::Value), Column("Probability", &RefSpin::Probability)};
    }
};

}  // namespace game
