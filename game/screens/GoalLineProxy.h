#pragma once
// The goal line at the top of the barn: the one most useful next step (NextGoal) and what it
// gives, in the player's language. A tap scrolls to the floor it names or opens the merge.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/economy/NextGoal.h"

namespace engine {
class GameObject;
class Text;
class ScrollRect;
}  // namespace engine

namespace game {

// The line for a goal; empty for none.
std::string GoalText(const Goal& goal);

class GoalLineProxy {
public:
    GoalLineProxy(engine::GameObject& line, engine::ScrollRect* list);
    GoalLineProxy(const GoalLineProxy&) = delete;
    GoalLineProxy& operator=(const GoalLineProxy&) = delete;

    void OnOpen();
    void OnClose();
    // Chooses the goal again and shows it (hidden when there is none).
    void Fresh();
    void OnClick();

    engine::Ref<engine::GameObject> ItemGO;
    engine::Ref<engine::Button> btnGoal;
    engine::Ref<engine::Text> txtGoal;
    engine::Ref<engine::ScrollRect> scroll;
    Goal goal;

private:
    void OnChange(const Payload& o);

    engine::ButtonConnection click_;
    Subscriptions subs_;
};

}  // namespace game
