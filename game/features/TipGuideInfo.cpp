/*
 * Moves one guide hint through cool-down, offer and tap. m_Update counts curTime down until canUse
 * turns true, Use clears the flag and takes a slot on the owner, and Recycle gives the slot back
 * and refills the cool-down. Click hides the hint until Reset shows it again. The tap count and
 * the shown flag are saved; the cool-down lives only in memory.
 */
#include "game/features/TipGuideInfo.h"

#include "engine/core/Time.h"
#include "game/base/LocalSave.h"
#include "game/base/Payload.h"
#include "game/base/Send.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/TipGuide.h"

namespace game {

TipGuideInfo::TipGuideInfo(TipGuide* owner, const RefTipGuide& row)
    : TipInfo(TipType::Guide), tipGuide(owner), refTipGuide(row) {
    m_showCount = LocalSave::GetInt(GetSaveKey(TIP_GUIDE_KEY, row.Index), 0);
    m_isShow = LocalSave::GetBool(GetSaveKey(SHOW_TIP_GUIDE_KEY, row.Index), true);
    // Tips start out usable in the base class, so without this a hint could be offered before its
    // first cool-down has run.
    canUse = false;
    curTime = row.Time;
}

void TipGuideInfo::Use() {
    canUse = false;
    // Recycle takes this 1 back, so the owner's count is right only while each Use is followed by
    // one Recycle.
    tipGuide->ChangeShowCount(1);
    Send::SendMsg(SendType::ShowTip, {Payload::Ref<TipInfo>(this)});
}

void TipGuideInfo::Recycle() {
    curTime = refTipGuide.Time;
    tipGuide->ChangeShowCount(-1);
}

void TipGuideInfo::m_Update() {
    // NOTE: a row with no cool-down (Time 0) never becomes usable this way.
    if (!IsShow() || canUse || curTime <= 0.0f) return;
    curTime -= engine::Time::deltaTime();
    if (curTime <= 0.0f) {
        curTime = 0.0f;
        canUse = true;
    }
}

void TipGuideInfo::Reset() {
    canUse = true;
    SetIsShow(true);
}

std::string TipGuideInfo::GetIconStr(bool isBtnIcon, int /*factoryID*/) const {
    return isBtnIcon ? "tip!03" : refTipGuide.IconStr;
}

void TipGuideInfo::Click() {
    SetIsShow(false);
    SetShowCount(ShowCount() + 1);
    // The count is already raised here, so only the tap from 0 to 1 sends this; the tap from 1 to
    // 2 is silent and makes IsCanReset false.
    if (ShowCount() == 1) Send::SendMsg(SendType::TryResetTipGuide);
}

bool TipGuideInfo::CheckCanUse() const {
    switch (refTipGuide.TipGuideType) {
        case TipGuideType::Upgrade: {
            const FactoryMgr& factories = FactoryMgr::Instance();
            const FactoryInfo* factory = factories.GetFacotryInfoFromID(factories.CurFactoryID());
            return factory && factory->GetCanUpgradeCount() > 0;
        }
        case TipGuideType::Farm:
            return false;
        default:
            return true;
    }
}

void TipGuideInfo::SetShowCount(int count) {
    m_showCount = count;
    LocalSave::SetInt(GetSaveKey(TIP_GUIDE_KEY, refTipGuide.Index), count);
}

void TipGuideInfo::SetIsShow(bool isShow) {
    m_isShow = isShow;
    LocalSave::SetBool(GetSaveKey(SHOW_TIP_GUIDE_KEY, refTipGuide.Index), isShow);
}

}  // namespace game
