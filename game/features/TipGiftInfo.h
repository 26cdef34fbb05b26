#pragma once
// A gift offer of the gift table: a cash gift (its window pays ten times more for a rewarded
// advert) or a treasure chest to sell.
#include <string>
#include <string_view>

#include "engine/scene/Vec3.h"
#include "game/features/TipInfo.h"
#include "game/refdata/records/RefTipGift.h"

namespace game {

class TipGift;

class TipGiftInfo : public TipInfo {
public:
    static constexpr std::string_view AD_PLACEMENT = "TipGift";

    // `owner` outlives its tips; the row stays with the table.
    TipGiftInfo(TipGift* owner, const RefTipGift& row);

    // A gift stays usable while its button is out.
    void Use() override {}
    // Its window closed: the slot of its source frees.
    void Recycle() override;
    void m_Update() override {}
    // "chest_16"; a chest in a factory of a known animal kind is "Upgrade_Treasure".
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;

    // A fresh draw of what the gift is worth: 10 to 29 seconds of the total income, times 3
    // for a chest and times 0.3 (single precision, widened) for a cash gift.
    double GetRewardCount() const;
    // Pays `amount` cash, the coins flying from `from`. The gift windows call it when the
    // player collects or sells.
    void PayOut(double amount, engine::Vec3 from) const;

    TipGift* const tipGift;
    const RefTipGift& refTipGift;
};

}  // namespace game
