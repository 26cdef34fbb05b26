#pragma once
// The gift source: a cash gift every couple of minutes (always the first, 130 s after start,
// then each 120 s by a coin toss) and a treasure chest (180 s after start, then every 130 s),
// with at most two of their buttons out. Both clocks hold while two are out and restart when
// one frees. Nothing of it is saved: the clocks start again on every launch.
#include "game/features/TipGiftInfo.h"
#include "game/features/TipGroup.h"
#include "game/refdata/enums/TipGiftType.h"

namespace game {

class TipGift : public TipGroup {
public:
    // One gift per row of the gift table, in table order.
    void InitDic() override;
    void m_Update() override;
    // Tells the frame loop when m_Update next offers something.
    void ReportDue() const;
    // The cash gift's draw: certain the first time, a coin toss after that.
    void RandomTip() override;
    // Both clocks restart when the buttons out reach the limit.
    void ChangeShowCount(int count) override;
    // Offers the chest, if the table has one.
    void RandomGold();
    // The first gift of that kind, or nullptr.
    TipGiftInfo* GetGiftTip(TipGiftType type) const;

    float curTime = 0.0f;
    float giftTime = 0.0f;
    float baseGiftTime = 120.0f;
    float curGoldTime = 0.0f;
    float goldTime = 0.0f;
    float baseGoldTime = 180.0f;
    bool firstGift = true;

private:
    // Puts the gift on a button.
    void Offer(TipGiftInfo* tip);
};

}  // namespace game
