/*
 * Picks a random guide each time randomTime has built up and calls its Use. The clock runs only
 * while some guide's IsShow holds and the button count is below the limit. ReportDue applies the
 * same gate before it gives the frame loop its deadlines.
 */
#include "game/features/TipGuide.h"

#include <vector>

#include "engine/core/FrameDemand.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace game {

void TipGuide::Init() {
    TipGroup::Init();
    subs_.Add(SendType::TryResetTipGuide, this, &TipGuide::OnTryResetTipGuide);
}

void TipGuide::Clear() {
    TipGroup::Clear();
    subs_.Clear();
}

void TipGuide::InitDic() {
    infoList.clear();
    // It points into the list just cleared and would dangle otherwise.
    lastGuideInfo = nullptr;
    for (const auto& [index, row] : RefTipGuide::cacheMap)
        if (row.TipGuideType != TipGuideType::Farm)
            infoList.push_back(std::make_unique<TipGuideInfo>(this, row));
}

void TipGuide::m_Update() {
    if (curShowCount >= maxShowCount || !IsCanShow()) return;
    for (const auto& tip : infoList) tip->m_Update();

    curRandomTime += engine::Time::deltaTime();
    if (curRandomTime < randomTime) return;
    // Restarts even if no candidate turns up, so the next attempt waits a whole randomTime.
    curRandomTime = 0.0f;

    std::vector<TipGuideInfo*> candidates;
    for (size_t i = 0; i < infoList.size(); ++i) {
        TipGuideInfo* tip = Guide(i);
        // Leaving out the last pick keeps the same guide from coming twice running.
        if (tip != lastGuideInfo && tip->canUse && tip->CheckCanUse() && tip->IsShow())
            candidates.push_back(tip);
    }
    if (candidates.empty()) return;
    lastGuideInfo = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    lastGuideInfo->Use();
}

void TipGuide::ReportDue() const {
    if (curShowCount >= maxShowCount || !IsCanShow()) return;
    engine::FrameDemand::InGameSeconds(randomTime - curRandomTime);
    for (size_t i = 0; i < infoList.size(); ++i) {
        const TipGuideInfo* tip = Guide(i);
        // A guide that is not usable yet sets a deadline too, with its curTime handed over as the
        // seconds left.
        if (tip->IsShow() && !tip->canUse && tip->curTime > 0.0f)
            engine::FrameDemand::InGameSeconds(tip->curTime);
    }
}

bool TipGuide::IsCanShow() const {
    for (size_t i = 0; i < infoList.size(); ++i)
        if (Guide(i)->IsShow()) return true;
    return false;
}

void TipGuide::OnTryResetTipGuide(const Payload& /*payload*/) {
    // Nothing is reset while even one guide still shows.
    if (IsCanShow()) return;
    for (size_t i = 0; i < infoList.size(); ++i)
        if (Guide(i)->IsCanReset()) Guide(i)->Reset();
}

}  // namespace game
