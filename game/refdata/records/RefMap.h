#pragma once
// A factory's map entry: its name, zoo flag and animal kind. Table "map", key column "Index".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"
#include "game/refdata/enums/FactoryType.h"

namespace game {

class RefMap : public RefRecord<RefMap> {
public:
    static constexpr std::string_view kTypeName = "RefMap";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    std::string MapName;
    bool ShowZoo = false;
    game::FactoryType FactoryType{};

    static constexpr auto Fields() {
        return std::tuple{Column("Index", &RefMap::Index), Column("MapName", &RefMap::MapName),
                          Column("ShowZoo", &RefMap::ShowZoo),
                          Column("FactoryType", &RefMap::FactoryType)};
    }
};

}  // namespace game
