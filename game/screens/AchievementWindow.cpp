/*
 * Clones one row per achievement on the first opening and repaints every row when an achievement
 * message or a language change arrives. InitCtrl has to find the template before OnPreOpen,
 * because BuildRows does nothing without it. Subscriptions and button listeners last from InitMsg
 * to ClearMsg, while the rows stay for later openings.
 */
#include "game/screens/AchievementWindow.h"

#include "engine/scene/Instantiate.h"
#include "game/features/AchievementMgr.h"
#include "game/screens/StatsWindow.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

void AchievementWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    btnStats_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnStats");
    rowTemplate_ = root.Find("Root/BG/Scroll/rows/achievement");
    // The template only lends its shape to the rows.
    Util::SetExpandActive(rowTemplate_, false);
}

void AchievementWindow::OnPreOpen() {
    BuildRows();
    RefreshAll();
}

void AchievementWindow::InitMsg() {
    subs_.Add(SendType::AchievementCanComplete, this, &AchievementWindow::OnAchievementChange);
    subs_.Add(SendType::AddAchievement, this, &AchievementWindow::OnAchievementChange);
    subs_.Add(SendType::LangChange, this, &AchievementWindow::OnAchievementChange);
    if (btnClose_) listeners_.push_back(btnClose_->AddListener([this] { CloseWindow(); }));
    if (btnStats_)
        listeners_.push_back(
            btnStats_->AddListener([] { WindowMgr::Instance().OpenWindow<StatsWindow>(); }));
}

void AchievementWindow::ClearMsg() {
    subs_.Clear();
    listeners_.clear();
}

// One row per achievement, made once: the table does not change while the game runs.
void AchievementWindow::BuildRows() {
    // Rows left from an earlier opening end the call here, so reopening never doubles the list.
    if (!rowTemplate_ || !views_.empty()) return;
    for (const auto& [index, row] : RefAchievement::cacheMap) {
        engine::GameObject* copy = engine::Instantiate(*rowTemplate_, rowTemplate_->parent());
        if (!copy) return;
        copy->SetActive(true);
        // The view keeps a reference to the table entry, not a copy, so cacheMap's entries must
        // outlive the rows.
        views_.push_back(std::make_unique<AchievementView>(*copy, row));
    }
}

void AchievementWindow::RefreshAll() {
    for (const auto& view : views_) view->Refresh();
}

AchievementView* AchievementWindow::GetView(int index) const {
    for (const auto& view : views_)
        if (view->Index() == index) return view.get();
    // An index without a row, or a call before the rows are built, ends here.
    return nullptr;
}

void AchievementWindow::OnAchievementChange(const Payload&) {
    RefreshAll();
}

}  // namespace game
