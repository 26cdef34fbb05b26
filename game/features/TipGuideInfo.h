#pragma once
// A hint of the guide table (upgrade floors, try the wheel, visit the shop, ...). It becomes
// usable once its cool-down has run out, and goes away for a while once its button is tapped;
// how often it was tapped and whether it is still shown are saved.
#include <string>
#include <string_view>

#include "game/features/TipInfo.h"
#include "game/refdata/records/RefTipGuide.h"

namespace game {

class TipGuide;

class TipGuideInfo : public TipInfo {
public:
    static constexpr std::string_view TIP_GUIDE_KEY = "TIP_GUIDE_KEY";
    static constexpr std::string_view SHOW_TIP_GUIDE_KEY = "SHOW_TIP_GUIDE_KEY";

    // Reads the saved tap count and shown flag; the cool-down starts full. `owner` outlives
    // its tips; the row stays with the table.
    TipGuideInfo(TipGuide* owner, const RefTipGuide& row);

    // Put on a button: counts as out and sends ShowTip.
    void Use() override;
    // Its window closed: the cool-down starts again and the slot frees.
    void Recycle() override;
    // Counts the cool-down down; usable when it runs out.
    void m_Update() override;
    // Shown and usable again.
    void Reset() override;
    // "tip!03" on the button, the row's icon in the window.
    std::string GetIconStr(bool isBtnIcon, int factoryID) const override;
    // Tapped fewer than twice.
    bool IsCanReset() const override { return ShowCount() < 2; }
    bool IsShowTip() const override { return IsShow(); }
    // Hidden and counted; the first tap asks the source to bring back the tapped tips.
    void Click() override;

    // Whether the hint applies now: an upgrade hint only while the current factory has a
    // floor below the top level; a farm hint never.
    bool CheckCanUse() const;

    int ShowCount() const { return m_showCount; }
    // Both setters store the value at once.
    void SetShowCount(int count);
    bool IsShow() const { return m_isShow; }
    void SetIsShow(bool isShow);

    TipGuide* const tipGuide;
    const RefTipGuide& refTipGuide;
    float curTime = 0.0f;

private:
    int m_showCount = 0;
    bool m_isShow = true;
};

}  // namespace game
