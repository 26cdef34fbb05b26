/*
 * Turns the goal picked by ChooseGoal into a tappable line of text. Fresh stores the chosen goal
 * in a shared field, which decides whether the line shows, what it says and where a tap leads, so
 * the words and the tap agree. OnOpen connects the button and five message types that lead back to
 * Fresh, and OnClose drops both. Sums of money are formatted through ToolMgr before they go into
 * the translated sentence.
 */
#include "game/screens/GoalLineProxy.h"

#include <cmath>

#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/screens/FloorView.h"
#include "game/screens/FusionWindow.h"
#include "game/shell/TextTable.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

std::string Cash(double amount) {
    return ToolMgr::Instance().ACNum(amount, false, 3);
}

std::string Compose(std::string_view format, std::span<const engine::FormatArg> args) {
    return engine::FormatComposite(Tr(format), args);
}

}  // namespace

std::string GoalText(const Goal& goal) {
    // Rounded, not cut: 0.29 * 100.0 falls just under 29 in binary, and a plain cast would show
    // 28.
    const int percent = static_cast<int>(std::lround(goal.speedGain * 100.0));
    switch (goal.kind) {
        case GoalKind::RankUp: {
            const engine::FormatArg args[] = {goal.floorID};
            return Compose("第{0}层可以升阶：收入永久×2", args);
        }
        case GoalKind::Merge: {
            const engine::FormatArg args[] = {goal.floorID};
            return Compose("合成新动物：开启第{0}层", args);
        }
        case GoalKind::MergeShort: {
            const std::string missing = Cash(goal.amount);
            const engine::FormatArg args[] = {missing};
            return Compose("合成新动物：还差{0}", args);
        }
        case GoalKind::SpeedStep: {
            const engine::FormatArg args[] = {goal.floorID, goal.level, percent};
            return Compose("第{0}层升到{1}级：周期快{2}%", args);
        }
        case GoalKind::SpeedStepShort: {
            const std::string missing = Cash(goal.amount);
            const engine::FormatArg args[] = {goal.floorID, goal.level, missing};
            return Compose("第{0}层升到{1}级：还差{2}", args);
        }
        case GoalKind::None:
            break;
    }
    return "";
}

GoalLineProxy::GoalLineProxy(engine::GameObject& line, engine::ScrollRect* list)
    : ItemGO(&line),
      btnGoal(line.GetComponent<engine::Button>()),
      txtGoal(Util::GetChildControl<engine::Text>(line, "Text")),
      scroll(list) {}

void GoalLineProxy::OnOpen() {
    // A second OnOpen without an OnClose between finds the connection alive and adds no second
    // listener, so one tap runs OnClick once.
    if (btnGoal && !click_.connected()) click_ = btnGoal->AddListener([this] { OnClick(); });
    for (SendType type : {SendType::GoldChange, SendType::FloorUpgrade, SendType::FloorUnlock,
                          SendType::FloorPrestigeUpgrade, SendType::RefreshFloorView})
        subs_.Add(type, this, &GoalLineProxy::OnChange);
    // Changes sent while the line was closed were not heard, so the goal is chosen anew here.
    Fresh();
}

void GoalLineProxy::OnClose() {
    click_.Disconnect();
    subs_.Clear();
}

void GoalLineProxy::Fresh() {
    goal = ChooseGoal(CurrentGoalState());
    Util::SetExpandActive(ItemGO, goal.kind != GoalKind::None);
    // With no goal the old text stays on the hidden line until the next goal overwrites it.
    if (txtGoal && goal.kind != GoalKind::None) txtGoal->SetText(GoalText(goal));
}

void GoalLineProxy::OnClick() {
    if (goal.kind == GoalKind::Merge || goal.kind == GoalKind::MergeShort) {
        WindowMgr::Instance().OpenWindow<FusionWindow>();
        return;
    }
    // Goals about a floor look up their row by rowID, while their text names floorID. A missing
    // row or list leaves the view where it is.
    FloorView* row = FactoryViewMgr::Instance().GetFloorView(goal.rowID);
    if (scroll && row && row->rect) scroll->ScrollToShow(*row->rect);
}

void GoalLineProxy::OnChange(const Payload& /*o*/) {
    Fresh();
}

}  // namespace game
