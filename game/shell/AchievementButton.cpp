/*
 * Ties the achievement button to its window and keeps the badge in step with the rewards waiting.
 * Awake finds the controls, subscribes and draws the badge; later messages only trigger a redraw.
 * The number is asked from AchievementMgr each time, not taken from the message.
 */
#include "game/shell/AchievementButton.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/features/AchievementMgr.h"
#include "game/screens/AchievementWindow.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

void AchievementButton::Awake() {
    engine::GameObject& root = gameObject();
    button_ = Util::GetChildControl<engine::Button>(root, kPath);
    badge_ = root.Find(std::string(kPath) + "/tip");
    count_ = Util::GetChildControl<engine::Text>(root, std::string(kPath) + "/tip/Text");
    if (button_)
        click_ =
            button_->AddListener([] { WindowMgr::Instance().OpenWindow<AchievementWindow>(); });
    subs_.Add(SendType::AchievementCanComplete, this, &AchievementButton::OnChange);
    subs_.Add(SendType::AddAchievement, this, &AchievementButton::OnChange);
    // Rewards may already be waiting when the button is made, so the first draw cannot wait for a
    // message.
    RefreshBadge();
}

void AchievementButton::OnChange(const Payload&) {
    RefreshBadge();
}

void AchievementButton::RefreshBadge() {
    const int waiting = AchievementMgr::Instance().WaitingCount();
    Util::SetExpandActive(badge_, waiting > 0);
    if (count_) count_->SetText(std::to_string(waiting));
}

}  // namespace game
