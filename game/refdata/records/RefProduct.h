#pragma once
// The production speed of a floor level. Table "product", key column "等级".
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"

namespace game {

class RefProduct : public RefRecord<RefProduct> {
public:
    static constexpr std::string_view kTypeName = "RefProduct";

    std::string_view GetFirstKeyName() const override { return "等级"; }

    int Lv = 0;
    float Speed = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{Column("等级", &RefProduct::Lv), Column("Speed", &RefProduct::Speed)};
    }
};

}  // namespace game
