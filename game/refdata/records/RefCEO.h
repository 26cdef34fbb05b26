#pragma once
// A CEO that can be hired: its skills, hire weight, price and looks. Table "ceo", key column
// "Index".
#include <string>
#include <string_view>
#include <tuple>

#include "game/refdata/RefRecord.h"

namespace game {

class RefCEO : public RefRecord<RefCEO> {
public:
    static constexpr std::string_view kTypeName = "RefCEO";

    std::string_view GetFirstKeyName() const override { return "Index"; }

    int Index = 0;
    std::string Name;
    std::string Skills;   // skill indexes separated by ","
    int Probability = 0;  // hire weight
    int Cost = 0;
    std::string Icon;
    std::string Desc;
    int BuildingID = 0;
    std::string BuildingName;

    static constexpr auto Fields() {
        return std::tuple{Column("Index", &RefCEO::Index),
                          Column("Name", &RefCEO::Name),
                          Column("Skills", &RefCEO::Skills),
                          Column("Probability", &RefCEO::Probability),
                          Column("Cost", &RefCEO::Cost),
                          Column("Icon", &RefCEO::Icon),
                          Column("Desc", &RefCEO::Desc),
                          Column("BuildingID", &RefCEO::BuildingID),
                          Column("BuildingName", &RefCEO::BuildingName)};
    }
};

}  // namespace game
