/*
 * Keeps one MissionView per slot of MissionMgr. Each opening adds the rows still lacking, ties the
 * rows to their slots and redraws them. While subscribed, a value change refreshes all rows, and a
 * completion starts the slide of the matching row.
 */
#include "game/screens/MissionWindow.h"

#include "engine/scene/Instantiate.h"
#include "game/features/MissionMgr.h"
#include "game/ui/Util.h"

namespace game {

void MissionWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    rowTemplate_ = root.Find("Root/BG/missions/mission");
    // The template only lends its shape to the rows.
    Util::SetExpandActive(rowTemplate_, false);
}

void MissionWindow::OnPreOpen() {
    BuildRows();
    RefreshAll();
}

void MissionWindow::OnPreClose() {
    // Slides are ended here, so the rows are at rest when the window opens again.
    for (const auto& view : views_) view->StopExchange();
}

void MissionWindow::InitMsg() {
    subs_.Add(SendType::MissionValueChange, this, &MissionWindow::OnMissionValueChange);
    subs_.Add(SendType::MissionComplete, this, &MissionWindow::OnMissionComplete);
    if (btnClose_) closeListener_ = btnClose_->AddListener([this] { CloseWindow(); });
}

void MissionWindow::ClearMsg() {
    subs_.Clear();
    closeListener_.Disconnect();
}

// One row per slot, made once; the slots live as long as the mission manager.
void MissionWindow::BuildRows() {
    if (!rowTemplate_) return;
    const auto& slots = MissionMgr::Instance().CurMissionList;
    // Rows from earlier openings are kept: with 3 slots and 3 views nothing is made. If a copy
    // fails, the method returns before the loop below, which relies on a view for each slot.
    while (views_.size() < slots.size()) {
        engine::GameObject* row = engine::Instantiate(*rowTemplate_, rowTemplate_->parent());
        if (!row) return;
        views_.push_back(std::make_unique<MissionView>(*row));
    }
    for (std::size_t i = 0; i < slots.size(); ++i) views_[i]->SetData(*slots[i]);
}

void MissionWindow::RefreshAll() {
    for (const auto& view : views_) view->Refresh();
}

MissionView* MissionWindow::GetView(int missionIndex) const {
    for (const auto& view : views_) {
        // Matches the mission's own index, not the position in views_.
        if (view->info() && view->info()->MissionIndex == missionIndex) return view.get();
    }
    return nullptr;
}

void MissionWindow::OnMissionValueChange(const Payload&) {
    RefreshAll();
}

void MissionWindow::OnMissionComplete(const Payload& payload) {
    // The slide must start before RefreshAll. Its flag makes the refresh skip this row, which
    // would otherwise show the new mission before sliding out.
    if (MissionView* view = GetView(payload.Get<int>(0))) view->PlayExchange();
    // Other slots may have been refilled too.
    RefreshAll();
}

}  // namespace game
