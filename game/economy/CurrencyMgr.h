#pragma once
// The player's cash and diamonds: whole numbers held as doubles so that cash can outgrow any
// integer. Every change is stored at once and announced on the bus.
#include <string_view>

#include "game/base/Singleton.h"

namespace game {

class CurrencyMgr : public Singleton<CurrencyMgr> {
public:
    static constexpr std::string_view GOLD = "Gold";
    static constexpr std::string_view DIAMOND_KEY = "Diamond";

    // Loads both balances as stored, without rounding or messages.
    void Init();

    double Gold() const { return m_gold; }
    // Rounds halves to even, stores the value passed in as "0" text, sends GoldChange.
    void SetGold(double value);
    double Diamond() const { return m_diamond; }
    // Rounds halves to even, stores the rounded balance, sends DiamondChange.
    void SetDiamond(double value);

    // None of these checks the balance: callers test affordability first.
    void AddCoin(double value);
    void MinusCoin(double value);
    void AddDiamond(double value);
    void MinusDiamond(double value);

private:
    double m_gold = 0.0;
    double m_diamond = 0.0;
};

}  // namespace game
