/*
 * Stateless helpers that turn amounts, durations and fixed phrases into player-facing texts,
 * toasts and labels.
 */
#include "game/screens/ScreenTexts.h"

#include <algorithm>
#include <utility>

#include "engine/core/TextFormat.h"
#include "engine/ui/Text.h"
#include "game/economy/ToolMgr.h"
#include "game/shell/TextTable.h"
#include "game/ui/MsgTipWindow.h"

namespace game {

void ShowNotEnoughDiamonds() {
    MsgTipWindow::ShowTip("钻石不多", {}, ToastTone::Refusal);
}

std::string DiamondText(double amount) {
    return ToolMgr::Instance().ACNum(amount, false, 3);
}

// Remainders are cut, not rounded: 119 seconds give 1 minute, 3599 give 59 minutes and 3600 give 1
// hour 0 minutes. A negative length shows as 0 seconds.
std::string DurationText(std::int64_t seconds) {
    const std::int64_t minutes = seconds / 60;
    if (minutes >= 60) {
        return engine::FormatComposite(Tr("{0} 小时 {1} 分"), minutes / 60, minutes % 60);
    }
    if (minutes > 0) return engine::FormatComposite(Tr("{0} 分"), minutes);
    return engine::FormatComposite(Tr("{0} 秒"), std::max<std::int64_t>(seconds, 0));
}

void SetLabel(engine::Text* text, std::string content) {
    if (text) text->SetText(std::string(Tr(content)));
}

}  // namespace game
