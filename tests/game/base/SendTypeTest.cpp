/*
 * Pins some SendType numbers to the names ToString gives them, and checks that 0 and 78, just
 * outside the list, come out as the bare number.
 */
#include <gtest/gtest.h>

#include "game/base/SendType.h"

namespace {

using game::SendType;

TEST(SendType, NamesAndNumbersForLogs) {
    const std::pair<int, const char*> cases[] = {
        {1, "TimeUpdate"},
        {3, "SignChane"},
        {6, "GoldChange"},
        {20, "MissionValueAdd"},
        {44, "SaveGame"},
        {53, "CameraClosetChange"},
        {77, "OnFusionUnlock"},
        // Numbers outside the list still say what they were.
        {0, "SendType(0)"},
        {78, "SendType(78)"},
    };
    for (const auto& [number, name] : cases)
        EXPECT_EQ(ToString(static_cast<SendType>(number)), name);
    // Checks the opposite direction, from enumerator to number.
    EXPECT_EQ(static_cast<int>(SendType::FloorEarnCoin), 17);
}

}  // namespace
