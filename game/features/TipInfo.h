#pragma once
// One tip that a source can put on a tip button: a gift offer or a guide hint. The button and
// the tip windows hold it as a TipInfo and ask it for its icon; closing the tip's window
// recycles it, which frees its source's slot.
#include <string>
#include <string_view>

#include "game/features/TipType.h"

namespace game {

class TipInfo {
public:
    virtual ~TipInfo() = default;
    TipInfo(const TipInfo&) = delete;
    TipInfo& operator=(const TipInfo&) = delete;

    // Put on a button.
    virtual void Use() { canUse = false; }
    // Its window closed.
    virtual void Recycle() { canUse = true; }
    virtual void m_Update() {}
    virtual void Reset() { canUse = true; }
    // The button's icon (`isBtnIcon`) or the window's; the factory decides a few icons.
    virtual std::string GetIconStr(bool /*isBtnIcon*/, int /*factoryID*/) const { return "tip!03"; }
    virtual bool IsCanReset() const { return false; }
    virtual bool IsShowTip() const { return false; }
    // Its button was tapped.
    virtual void Click() {}

    // ("TIP_GUIDE_KEY", 2) -> "TIP_GUIDE_KEY_2"
    static std::string GetSaveKey(std::string_view key, int id);

    const TipType tipType;
    bool canUse = true;

protected:
    explicit TipInfo(TipType type) : tipType(type) {}
};

}  // namespace game
