#include "game/economy/CurrencyMgr.h"

#include <cmath>

#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/refdata/enums/MissionType.h"

namespace game {

void CurrencyMgr::Init() {
    m_gold = LocalSave::GetAmount(GOLD, "0");
    m_diamond = LocalSave::GetAmount(DIAMOND_KEY, "0");
}

void CurrencyMgr::SetGold(double value) {
    const double previous = m_gold;
    m_gold = std::nearbyint(value);  // the default rounding mode sends halves to the even neighbour
    // NOTE: the text keeps the value passed in, rounded half away from zero by the "0"
    // pattern, so 2.5 is held as 2 and stored as 3.
    LocalSave::SetDouble(GOLD, value);
    Send::SendMsg(SendType::GoldChange,
                  {Payload::Double(value - previous), Payload::Double(m_gold)});
}

void CurrencyMgr::SetDiamond(double value) {
    m_diamond = std::nearbyint(value);
    LocalSave::SetDouble(DIAMOND_KEY, m_diamond);
    Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::AddCoin(double value) {
    SetGold(m_gold + value);
    Send::SendMsg(SendType::MissionValueAdd,
                  {Payload::Enum(MissionType::Earn), Payload::Double(value), Payload::Int(0)});
}

void CurrencyMgr::MinusCoin(double value) {
    SetGold(m_gold - value);
    Send::SendMsg(SendType::MissionValueAdd, {Payload::Enum(MissionType::Spend),
                                              Payload::Double(std::fabs(value)), Payload::Int(0)});
}

void CurrencyMgr::AddDiamond(double value) {
    SetDiamond(m_diamond + value);
}

void CurrencyMgr::MinusDiamond(double value) {
    SetDiamond(m_diamond - value);
}

}  // namespace game
