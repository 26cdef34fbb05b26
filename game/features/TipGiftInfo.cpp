/*
 * Values and pays one gift offer, and tells its TipGift when the offer is closed. GetRewardCount
 * draws anew on every call, so a caller that shows an amount must keep it and pass that same
 * amount to PayOut. Each Recycle has to match one offer, or the source's count of buttons drifts.
 */
#include "game/features/TipGiftInfo.h"

#include "engine/core/Random.h"
#include "game/base/Payload.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/CurrencyType.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/TipGift.h"
#include "game/refdata/records/RefMap.h"

namespace game {

TipGiftInfo::TipGiftInfo(TipGift* owner, const RefTipGift& row)
    : TipInfo(TipType::Gift), tipGift(owner), refTipGift(row) {}

void TipGiftInfo::Recycle() {
    canUse = true;
    tipGift->ChangeShowCount(-1);
}

std::string TipGiftInfo::GetIconStr(bool /*isBtnIcon*/, int factoryID) const {
    if (refTipGift.TipGiftType == TipGiftType::GoldProduct) {
        const RefMap* map = RefMap::GetRef(factoryID);
        // A factory id without a map row falls through to the plain chest icon.
        if (map && (map->FactoryType == FactoryType::Chicken ||
                    map->FactoryType == FactoryType::Cow || map->FactoryType == FactoryType::Sheep))
            return "Upgrade_Treasure";
    }
    return "chest_16";
}

double TipGiftInfo::GetRewardCount() const {
    const double income = FactoryMgr::Instance().FactorysPerSecondIncome;
    const int seconds = engine::Random::RangeInclusive(10, 29);
    // At an income of 100 and a draw of 20 seconds, a chest is worth 6000 and a cash gift about
    // 600.
    const double factor =
        refTipGift.TipGiftType == TipGiftType::GoldProduct ? 3.0 : static_cast<double>(0.3f);
    return income * seconds * factor;
}

void TipGiftInfo::PayOut(double amount, engine::Vec3 from) const {
    Send::SendMsg(SendType::ShowFlyCoin,
                  {Payload::Enum(CurrencyType::Cash), Payload::Vector(from), Payload::Int(10)});
    CurrencyMgr::Instance().AddCoin(amount);
}

}  // namespace game
