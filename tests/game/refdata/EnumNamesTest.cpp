/*
 * Pins how enum values turn into text and back: a value without a name becomes its number,
 * ParseEnumName takes names alone, and ParseEnumCell takes names or numbers.
 */
#include <gtest/gtest.h>

#include "game/refdata/EnumNames.h"
#include "game/refdata/enums/BoostType.h"
#include "game/refdata/enums/FactoryType.h"
#include "game/refdata/enums/MissionType.h"

namespace {

using game::BoostType;
using game::FactoryType;
using game::MissionType;

TEST(EnumNames, NamesAndNumbersBothWays) {
    EXPECT_EQ(game::EnumName(BoostType::Boost_x1000), "Boost_x1000");
    EXPECT_EQ(game::EnumName(MissionType::PlayTime), "PlayTime");
    EXPECT_EQ(game::EnumName(static_cast<FactoryType>(7)), "7");  // no name: its number
    EXPECT_EQ(game::EnumName(static_cast<FactoryType>(0)), "0");

    EXPECT_EQ(game::ParseEnumName<MissionType>("spend"), MissionType::Spend);
    EXPECT_EQ(game::ParseEnumName<MissionType>("300"), std::nullopt);  // names only
    EXPECT_EQ(game::ParseEnumCell<MissionType>("300"), MissionType::Spend);
    // A minus sign is accepted, and the number is cast to the enum as it stands.
    EXPECT_EQ(game::ParseEnumCell<FactoryType>("-1"), static_cast<FactoryType>(-1));
    // The start of a name is not enough, and a space does not stand in for the underscore.
    EXPECT_EQ(game::ParseEnumCell<BoostType>("Boost_x"), std::nullopt);
    EXPECT_EQ(game::ParseEnumCell<BoostType>("Boost x2"), std::nullopt);
}

}  // namespace
