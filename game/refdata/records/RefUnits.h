#pragma once
// One suffix of the short number notation. Table "units", key column "UnitsID".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"

namespace game {

class RefUnits : public RefRecord<RefUnits> {
public:
    static constexpr std::string_view kTypeName = "RefUnits";

    std::string_view GetFirstKeyName() const override { return "UnitsID"; }

    int UnitsID = 0;
    std::string Part;

    static constexpr auto Fields() {
        return std::tuple{Column("UnitsID", &RefUnits::UnitsID), Column("Part", &RefUnits::Part)};
    }
};

}  // namespace game
