#include "game/screens/ScreenTexts.h"

#include <utility>

#include "engine/ui/Text.h"
#include "game/economy/ToolMgr.h"
#include "game/shell/TextTable.h"
#include "game/ui/MsgTipWindow.h"

namespace game {

void ShowNotEnoughDiamonds() {
    MsgTipWindow::ShowTip("钻石不多");
}

std::string DiamondText(double amount) {
    return ToolMgr::Instance().ACNum(amount, false, 3);
}

void SetLabel(engine::Text* text, std::string content) {
    if (text) text->SetText(std::string(Tr(content)));
}

}  // namespace game
