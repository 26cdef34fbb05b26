/*
 * Defines the message kinds from a single macro list, which applies the macro it is given to each
 * pair of name and number. The enumeration is one such expansion, so a new entry in the list
 * becomes an enumerator without a second edit. As the numbers are written out and not counted,
 * moving an entry changes no other kind's value. The list macro stays defined for code that
 * includes this header, while the helper macro is undefined right after use.
 */
#pragma once
// The kinds of message on the game's bus. The numbers are fixed: several kinds are never sent
// but keep their place.
#include <string>

namespace game {

// Every kind with its number, in order; expanded below into the enumeration and its names.
#define BARNSTACK_SEND_TYPES(X)    \
    X(TimeUpdate, 1)               \
    X(LoadingProgress, 2)          \
    X(SignChane, 3)                \
    X(GradeChange, 4)              \
    X(ExpChange, 5)                \
    X(GoldChange, 6)               \
    X(ScoreChange, 7)              \
    X(RoleChange, 8)               \
    X(SignDayChange, 9)            \
    X(TryUnLockItem, 10)           \
    X(UnLockItemSuccess, 11)       \
    X(UseItemChange, 12)           \
    X(TaskComplete, 13)            \
    X(TaskValueChange, 14)         \
    X(ProductProgressChange, 15)   \
    X(FactoryChange, 16)           \
    X(FloorEarnCoin, 17)           \
    X(DiamondChange, 18)           \
    X(TrySetTotalSecondIncome, 19) \
    X(MissionValueAdd, 20)         \
    X(FloorUnlock, 21)             \
    X(FloorUpgrade, 22)            \
    X(ProductMoveComplete, 23)     \
    X(ShowRate, 24)                \
    X(CheckUnlockTimeChange, 25)   \
    X(FactoryCoinChange, 26)       \
    X(ProductInfoChange, 27)       \
    X(CameraToLastLockFloor, 28)   \
    X(CEOUpgrade, 29)              \
    X(TotalBoostMulChange, 30)     \
    X(BoostBackpackChange, 31)     \
    X(BoostTime, 32)               \
    X(ShowTopClose, 33)            \
    X(ShowFlyCoin, 34)             \
    X(MissionComplete, 35)         \
    X(MissionValueChange, 36)      \
    X(MissionTip, 37)              \
    X(FactoryCoinCollect, 38)      \
    X(OpenAutoCollect, 39)         \
    X(OpenBoost, 40)               \
    X(AutoCollectOpen, 41)         \
    X(SpeedBoostOpen, 42)          \
    X(OfflineTimeGain, 43)         \
    X(SaveGame, 44)                \
    X(ShowFlyReward, 45)           \
    X(HideFlyReward, 46)           \
    X(HidePortal, 47)              \
    X(RefreshNewWorld, 48)         \
    X(WorldChange, 49)             \
    X(ShowPortal, 50)              \
    X(HideTopPanel, 51)            \
    X(ShowTopPanel, 52)            \
    X(CameraClosetChange, 53)      \
    X(NextFactory, 54)             \
    X(PreFactory, 55)              \
    X(ShowNewFloor, 56)            \
    X(RefreshFloorView, 57)        \
    X(UnlockFloorSuccess, 58)      \
    X(UnlockAllView, 59)           \
    X(FloorPrestigeUpgrade, 60)    \
    X(ResearchRefresh, 61)         \
    X(AchievementProfitChange, 62) \
    X(AchievementCanComplete, 63)  \
    X(AddAchievement, 64)          \
    X(ShowTip, 65)                 \
    X(LangChange, 66)              \
    X(TryResetTipNew, 67)          \
    X(TryResetTipGuide, 68)        \
    X(RefreshAllFloorGain, 69)     \
    X(GetFX, 70)                   \
    X(FreshFusion, 71)             \
    X(OnSkinUnlock, 72)            \
    X(DoubleIncomeOpen, 73)        \
    X(OnDoubleIncomeOpen, 74)      \
    X(OnFreeUnlock, 75)            \
    X(FreshFingerPos, 76)          \
    X(OnFusionUnlock, 77)

// Numbering starts at 1, so a value-initialised SendType is 0 and matches no kind. An int cast to
// this type may also lie outside the list, which is why ToString has to cope with unknown numbers.
enum class SendType : int {
// Turns X(GoldChange, 6) into "GoldChange = 6,"; the comma left after the last entry is legal in
// an enumeration.
#define BARNSTACK_SEND_TYPE_VALUE(name, number) name = number,
    BARNSTACK_SEND_TYPES(BARNSTACK_SEND_TYPE_VALUE)
#undef BARNSTACK_SEND_TYPE_VALUE
};

// Written by hand, so it must grow with the list. The numbers run from 1 to 77 without a gap,
// which makes this the highest number as well as the count: an array indexed directly by kind
// needs one slot more.
inline constexpr int kSendTypeCount = 77;

// The kind's name for logs; a number outside the list is written as "SendType(<number>)".
std::string ToString(SendType type);

}  // namespace game
