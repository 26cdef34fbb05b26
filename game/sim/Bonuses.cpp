#include "game/sim/Bonuses.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ads/AdManager.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryInfo.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FloorInfo.h"
#include "game/features/AchievementMgr.h"
#include "game/features/MissionInfo.h"
#include "game/features/MissionMgr.h"
#include "game/features/ShopItemInfo.h"
#include "game/features/ShopMgr.h"
#include "game/modifiers/CEOInfo.h"
#include "game/modifiers/CEOMgr.h"
#include "game/refdata/records/RefBoost.h"
#include "game/screens/BottomPanelProxy.h"
#include "game/screens/FlyRewardProxy.h"
#include "game/screens/FlyRewardWindow.h"
#include "game/screens/GoldItemWindow.h"
#include "game/screens/MainWindow.h"
#include "game/screens/ResetFloorWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/screens/TipBtnView.h"
#include "game/screens/TipGiftWindow.h"
#include "game/screens/TipPanelProxy.h"
#include "game/screens/TopPanelProxy.h"
#include "game/ui/WindowMgr.h"

namespace game::sim {
namespace {

constexpr double kSpinEverySeconds = 3600.0;  // the wheel has no limit; a player spins now and then
constexpr double kSmallShare = 0.05;          // a floor earning less is prestiged at once
// After pressing for an advert: its length, the short wait before it pays, and a moment more,
// so that its window is not pressed again before the reward arrived.
constexpr double kAdvertSeconds = 5.0;

// A click on the button, when a player could press it.
bool Press(engine::Button* button) {
    if (!button || !button->isActiveAndEnabled() || !button->interactable()) return false;
    button->OnPointerClick(engine::PointerEventData{});
    return true;
}

bool PressAt(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = root.Find(path);
    return object && Press(object->GetComponent<engine::Button>());
}

// The window when it is open; never made for the question.
template <typename Window>
Window* OpenWindow() {
    const std::vector<std::string>& open = WindowMgr::Instance().openList;
    const std::string name = WindowMgr::RegisterWindowType<Window>();
    if (std::find(open.begin(), open.end(), name) == open.end()) return nullptr;
    Window* window = Window::Instance();
    return window && window->hasOpen ? window : nullptr;
}

FactoryInfo* CurrentFactory() {
    FactoryMgr& factories = FactoryMgr::Instance();
    return factories.GetFacotryInfoFromID(factories.CurFactoryID());
}

// Seconds of income a diamond buys with the item: a time warp pays its seconds, a boost its
// multiple less the income there would be anyway.
double SecondsPerDiamond(const ShopItemInfo& item) {
    const RefShop& row = item.refShop;
    if (row.Param <= 0) return 0.0;
    if (row.ItemType == ItemType::TimeWarp) return static_cast<double>(row.Value) / row.Param;
    const RefBoost* boost = RefBoost::GetRef(row.Value);
    return boost ? (boost->Multiple - 1.0) * boost->Time / row.Param : 0.0;
}

}  // namespace

std::vector<Purchase> Bonuses::Look(double seconds, bool nothingLeft) {
    std::vector<Purchase> taken;
    if (AdManager::Instance().IsPlayingAD || seconds < advertEnds_) return taken;
    const bool pressed = PressOpenWindow(taken);
    if (AdManager::Instance().IsPlayingAD) advertEnds_ = seconds + kAdvertSeconds;
    if (pressed) return taken;
    CollectMissions(taken);
    CollectAchievements(taken);
    if (!SpendDiamonds(taken)) BuyShopItem(taken);
    if (adverts_ && Advert(seconds, nothingLeft)) return taken;
    OpenGift();
    return taken;
}

bool Bonuses::CollectMissions(std::vector<Purchase>& taken) {
    bool any = false;
    // Bounded: a collection refills its slot, and there are three.
    for (int pass = 0; pass < 10; ++pass) {
        MissionInfo* done = nullptr;
        for (const auto& mission : MissionMgr::Instance().CurMissionList)
            if (mission->CanComplete()) done = mission.get();
        if (!done) break;
        const int reward = done->Reward();
        done->CompleteMission();
        taken.push_back({"mission for " + std::to_string(reward) + " diamonds", 0.0});
        any = true;
    }
    return any;
}

void Bonuses::CollectAchievements(std::vector<Purchase>& taken) {
    AchievementMgr& achievements = AchievementMgr::Instance();
    if (achievements.WaitingCount() == 0) return;
    for (const auto& [index, row] : RefAchievement::cacheMap)
        if (achievements.Collect(index))
            taken.push_back({"achievement for " + std::to_string(row.Reward) + " diamonds", 0.0});
}

// CEOs first, since their skills last: a hire while one is left, else the cheapest level up.
// False when every CEO is hired and at the top, so that the diamonds may go to the shop.
bool Bonuses::SpendDiamonds(std::vector<Purchase>& taken) {
    CEOMgr& ceos = CEOMgr::Instance();
    for (int pass = 0; pass < 50; ++pass) {
        if (ceos.HasCEOLock()) {
            if (!ceos.CanHire(0)) return true;
            const double cost = ceos.GetHireCost(0);
            ceos.RandomHire();
            taken.push_back(
                {"CEO hired for " + std::to_string(static_cast<int>(cost)) + " diamonds", 0.0});
            continue;
        }
        CEOInfo* cheapest = nullptr;
        for (const auto& ceo : ceos.infoList)
            if (ceo->Lv() > 0 && !ceo->IsMax() &&
                (!cheapest || ceo->GetCost() < cheapest->GetCost()))
                cheapest = ceo.get();
        if (!cheapest) return false;
        if (!cheapest->CanUpgrade()) return true;
        const double cost = cheapest->GetCost();
        cheapest->Upgrade(false);
        taken.push_back({"CEO " + std::to_string(cheapest->refCEO.Index) + " to level " +
                             std::to_string(cheapest->Lv()) + " for " +
                             std::to_string(static_cast<int>(cost)) + " diamonds",
                         0.0});
    }
    return true;
}

// The item that pays most income per diamond, once affordable.
bool Bonuses::BuyShopItem(std::vector<Purchase>& taken) {
    ShopItemInfo* best = nullptr;
    for (const auto& [type, items] : ShopMgr::Instance().itemInfoDic)
        for (const auto& item : items)
            if (!best || SecondsPerDiamond(*item) > SecondsPerDiamond(*best)) best = item.get();
    if (!best || SecondsPerDiamond(*best) <= 0.0 || !best->CanUnLock()) return false;
    if (!best->TryBuy({})) return false;
    taken.push_back({"shop item " + std::to_string(best->refShop.ItemId) + " for " +
                         std::to_string(best->refShop.Param) + " diamonds",
                     0.0});
    return true;
}

bool Bonuses::PressOpenWindow(std::vector<Purchase>& taken) {
    if (ResetFloorWindow* window = OpenWindow<ResetFloorWindow>()) {
        if (adverts_ && AdManager::Instance().IsRewardADReady() && window->floorInfo) {
            taken.push_back({"prestige floor " +
                                 std::to_string(window->floorInfo->RefFloor.FloorID) + " to rank " +
                                 std::to_string(window->floorInfo->PrestigeLv() + 1),
                             0.0});
            if (Press(window->btnReset)) return true;
            taken.pop_back();
        }
        return Press(window->btnClose);
    }
    if (FlyRewardWindow* window = OpenWindow<FlyRewardWindow>()) {
        const engine::GameObject& root = window->gameObject();
        if (adverts_ && AdManager::Instance().IsRewardADReady()) {
            for (std::string_view button :
                 {"Root/BG/btnCollect", "Root/BG/btnDoubleIncome", "Root/BG/btnGet"})
                if (PressAt(root, button)) {
                    taken.push_back({"fly reward", 0.0});
                    return true;
                }
        }
        return PressAt(root, "Root/BG/btnClose");
    }
    if (TipGiftWindow* window = OpenWindow<TipGiftWindow>()) {
        if (adverts_ && AdManager::Instance().IsRewardADReady() && Press(window->btnAD)) {
            taken.push_back({"gift by advert", 0.0});
            return true;
        }
        // The plain button comes out after a moment; until then the window waits.
        if (Press(window->btnOK)) {
            taken.push_back({"gift", 0.0});
            return true;
        }
        return true;
    }
    if (GoldItemWindow* window = OpenWindow<GoldItemWindow>()) {
        if (Press(window->btnSell)) taken.push_back({"chest sold", 0.0});
        return true;
    }
    if (SpinWindow* window = OpenWindow<SpinWindow>()) {
        if (!window->Spinning() && AdManager::Instance().IsRewardADReady() && !spun_ &&
            Press(window->btnSpin)) {
            spun_ = true;
            taken.push_back({"wheel by advert", 0.0});
            return true;
        }
        if (!window->Spinning() && spun_) {
            spun_ = false;
            Press(window->btnClose);
        }
        return true;
    }
    return false;
}

// Taps a gift button of the left panel.
bool Bonuses::OpenGift() {
    MainWindow* main = MainWindow::Instance();
    if (!main || !main->topPanelProxy || !main->topPanelProxy->tipPanelProxy) return false;
    for (const auto& view : main->topPanelProxy->tipPanelProxy->viewList)
        if (view->isShow && view->tipInfo && view->tipInfo->tipType == TipType::Gift &&
            Press(view->btnTip))
            return true;
    return false;
}

bool Bonuses::Advert(double seconds, bool nothingLeft) {
    if (!AdManager::Instance().IsRewardADReady()) return false;
    MainWindow* main = MainWindow::Instance();
    if (!main) return false;
    if (FloorInfo* floor = FloorToPrestige(nothingLeft)) {
        WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
        if (ResetFloorWindow* window = ResetFloorWindow::Instance()) window->SetData(floor);
        return true;
    }
    if (main->flyRewardProxy && main->flyRewardProxy->Visible() && main->flyRewardProxy->ItemGO &&
        PressAt(*main->flyRewardProxy->ItemGO, "Button"))
        return true;
    if (seconds >= nextSpin_ && main->bottomPanelProxy && Press(main->bottomPanelProxy->btnSpin)) {
        nextSpin_ = seconds + kSpinEverySeconds;
        return true;
    }
    return false;
}

// A floor at level 25 that earns little next to the factory, or any such floor once there
// is nothing left to buy.
FloorInfo* Bonuses::FloorToPrestige(bool nothingLeft) const {
    FactoryInfo* factory = CurrentFactory();
    if (!factory) return nullptr;
    const double income = factory->FloorsPerSecondIncome;
    FloorInfo* chosen = nullptr;
    for (const auto& [floorId, floor] : factory->FloorDic()) {
        if (!floor->IsMax() || floor->IsPrestigeMax()) continue;
        const bool small = floor->GetPerSecondIncome() < kSmallShare * income;
        if ((small || nothingLeft) &&
            (!chosen || floor->GetPerSecondIncome() < chosen->GetPerSecondIncome()))
            chosen = floor.get();
    }
    return chosen;
}

}  // namespace game::sim
