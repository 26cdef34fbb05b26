/*
 * Turns the farm's record, the advert counters and the floor data into labelled text lines and
 * writes them into rows copied from a hidden template. Lines gathers everything afresh on each
 * call, and Refresh pairs line i with row i, so the order in Lines is the order on screen. Opening
 * the window and changing the language both run Refresh. Rows stay in place between refreshes and
 * just get new text.
 */
#include "game/screens/StatsWindow.h"

#include <cstdint>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/ads/AdManager.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/features/AchievementMgr.h"
#include "game/screens/AchievementWindow.h"
#include "game/screens/ScreenTexts.h"
#include "game/shell/TextTable.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {
namespace {

std::string Number(double value) {
    return ToolMgr::Instance().ACNum(value, false, 3);
}

// The cast drops the fraction, so 59.9 seconds counts as 59.
std::string Duration(double seconds) {
    return DurationText(static_cast<std::int64_t>(seconds));
}

// The farm's total, then each factory's share: "12 (10 · 2 · 0)".
template <typename Count>
std::string PerFactory(Count&& count) {
    // Walks every floor of every factory and lets `count` say what a floor adds: 0 or 1 for a
    // yes-or-no question, or a larger number such as a prestige level. Floors giving 1, 0, 1 in
    // one factory and 1 in the next produce "3 (2 · 1)". With no factories the result is "0 ()".
    int total = 0;
    std::string shares;
    for (const auto& [factoryId, factory] : FactoryMgr::Instance().FactoryDic()) {
        int share = 0;
        for (const auto& [floorId, floor] : factory->FloorDic()) share += count(*floor);
        total += share;
        // An empty string marks the first share, which gets no separator; even a share of 0 adds a
        // character, so the test holds from then on.
        shares += (shares.empty() ? "" : " · ") + std::to_string(share);
    }
    return std::to_string(total) + " (" + shares + ")";
}

}  // namespace

// Mixes sources: most values come from the stored record, the session's cash from AchievementMgr
// itself, the advert counts from AdManager and the floor counts from FactoryMgr. Labels stay in
// Chinese here because they are the keys for translation, so changing one also changes what is
// looked up. A line added to the list gets its row in Refresh without further work.
std::vector<StatsWindow::Line> StatsWindow::Lines() {
    const FarmRecord& record = AchievementMgr::Instance().Record();
    auto get = [&record](RecordCounter counter) { return record.Get(counter); };
    const AdManager& ads = AdManager::Instance();
    return {
        {"游戏时间", Duration(get(RecordCounter::PlaySeconds))},
        {"游戏次数", Number(get(RecordCounter::Sessions))},
        {"游戏天数", Number(get(RecordCounter::DaysPlayed))},
        {"累计赚取现金", Number(get(RecordCounter::CashEarned))},
        {"本次赚取现金", Number(AchievementMgr::Instance().SessionCash())},
        {"最高每秒收入", Number(get(RecordCounter::BestIncome))},
        {"获得钻石", Number(get(RecordCounter::DiamondsEarned))},
        {"花费钻石", Number(get(RecordCounter::DiamondsSpent))},
        {"开放楼层", PerFactory([](const FloorInfo& f) { return f.Level() > 0 ? 1 : 0; })},
        {"皮肤数量", PerFactory([](const FloorInfo& f) { return f.hasSkin ? 1 : 0; })},
        {"晋升次数", PerFactory([](const FloorInfo& f) { return f.PrestigeLv(); })},
        {"合成次数", Number(get(RecordCounter::Merges))},
        {"购买等级", Number(get(RecordCounter::LevelsBought))},
        {"CEO等级", Number(get(RecordCounter::CEOLevels))},
        {"领取任务", Number(get(RecordCounter::Missions))},
        {"激励广告", Number(ads.RewardAdCount())},
        {"插屏广告", Number(ads.InterstitialAdCount())},
        {"离开后回来", Number(get(RecordCounter::Returns))},
        {"离开时间", Duration(get(RecordCounter::AwaySeconds))},
        {"计入离线时间", Duration(get(RecordCounter::OfflineSeconds))},
    };
}

void StatsWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
    btnAchievements_ = Util::GetChildControl<engine::Button>(root, "Root/BG/btnAchievements");
    rowTemplate_ = root.Find("Root/BG/Scroll/rows/row");
    // The template stays hidden and serves purely as the pattern; Refresh switches on each copy it
    // makes.
    Util::SetExpandActive(rowTemplate_, false);
}

void StatsWindow::OnPreOpen() {
    Refresh();
}

void StatsWindow::InitMsg() {
    subs_.Add(SendType::LangChange, this, &StatsWindow::OnLangChange);
    // The connections are kept in listeners_ so that ClearMsg can drop them all together with the
    // language subscription.
    if (btnClose_) listeners_.push_back(btnClose_->AddListener([this] { CloseWindow(); }));
    if (btnAchievements_)
        listeners_.push_back(btnAchievements_->AddListener(
            [] { WindowMgr::Instance().OpenWindow<AchievementWindow>(); }));
}

void StatsWindow::ClearMsg() {
    subs_.Clear();
    listeners_.clear();
}

void StatsWindow::OnLangChange(const Payload&) {
    Refresh();
}

void StatsWindow::Refresh() {
    const std::vector<Line> lines = Lines();
    // Creates just the rows still lacking: the first call makes 20 for the 20 lines, later calls
    // none. Without a template, or when a copy fails, the loop ends and the window shows the rows
    // it has.
    while (rowTemplate_ && rows_.size() < lines.size()) {
        engine::GameObject* copy = engine::Instantiate(*rowTemplate_, rowTemplate_->parent());
        if (!copy) break;
        copy->SetActive(true);
        rows_.push_back({Util::GetChildControl<engine::Text>(*copy, "txtLabel"),
                         Util::GetChildControl<engine::Text>(*copy, "txtValue")});
    }
    // Both bounds matter, as there may be fewer rows than lines if copying stopped early.
    for (std::size_t i = 0; i < rows_.size() && i < lines.size(); ++i) {
        SetLabel(rows_[i].label, lines[i].label);
        if (rows_[i].value) rows_[i].value->SetText(lines[i].value);
    }
}

}  // namespace game
