#pragma once
// The guide-hint source: every 120 s one usable hint, drawn at random but never the one
// offered last, with at most two of their buttons out. Once every hint has been tapped, those
// tapped only once come back.
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/features/TipGroup.h"
#include "game/features/TipGuideInfo.h"

namespace game {

class TipGuide : public TipGroup {
public:
    // Builds the hints and listens for TryResetTipGuide; Clear stops listening.
    void Init() override;
    void Clear() override;
    // One hint per row of the guide table except the farm rows, in table order.
    void InitDic() override;
    void m_Update() override;
    // Tells the frame loop when m_Update next offers a hint or ends a cool-down.
    void ReportDue() const;
    // Some hint is still shown.
    bool IsCanShow() const;

    float curRandomTime = 0.0f;
    float randomTime = 120.0f;
    TipGuideInfo* lastGuideInfo = nullptr;

private:
    // TryResetTipGuide: [].
    void OnTryResetTipGuide(const Payload& payload);
    TipGuideInfo* Guide(size_t i) const { return static_cast<TipGuideInfo*>(infoList[i].get()); }
    Subscriptions subs_;
};

}  // namespace game
