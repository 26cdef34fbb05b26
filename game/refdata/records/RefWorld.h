#pragma once
// A world: a contiguous range of factory ids. Table "world", key column "Index".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"

namespace game {

class RefWorld : public RefRecord<RefWorld> {
public:
    static constexpr std::string_view kTypeName = "RefWorld";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    int WorldID = 0;
    std::string WorldName;  // from the column "MapName", as in the map table
    int StartFactory = 0;
    int EndFactory = 0;

    static constexpr auto Fields() {
        return std::tuple{Column("Index", &RefWorld::Index), Column("WorldID", &RefWorld::WorldID),
                          Column("MapName", &RefWorld::WorldName),
                          Column("StartFactory", &RefWorld::StartFactory),
                          Column("EndFactory", &RefWorld::EndFactory)};
    }
};

}  // namespace game
