/*
 * Turns picks in the animal list into a pair key and shows what merging that pair gives and costs.
 * A panel's click fills a slot, FreshIcon builds preKey and lastKey from the slots, and FreshMerge
 * and the merge buttons read the pair through GetAnimalKey, so on a pick FreshIcon has to run
 * before FreshMerge. Panels keep their places in the list; a new order is shown by binding other
 * animals to them. That order lives in m_FusionIndex and the local save, and PanelOrder fits it to
 * the animal table before panels are bound.
 */
#include "game/screens/FusionWindow.h"

#include <charconv>
#include <utility>

#include "engine/scene/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ads/AdManager.h"
#include "game/base/LocalSave.h"
#include "game/base/Send.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/features/GuideMgr.h"
#include "game/refdata/records/RefAnimal.h"
#include "game/screens/FusionOrder.h"
#include "game/screens/FusionPanel.h"
#include "game/screens/MainWindow.h"
#include "game/screens/SelectPanel.h"
#include "game/shell/AnimalNames.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/Util.h"

namespace game {
namespace {

void Show(engine::UiImage* image, bool shown) {
    if (image) Util::SetExpandActive(&image->gameObject(), shown);
}

// Reads the leading number: "12" gives 12, while empty text, text that starts with no number or a
// value too large for int gives 0.
int ToInt(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// Defined here, like the destructor, because the header only forward-declares SelectPanel and
// FusionPanel, and the unique_ptr lists need the full types to destroy them.
FusionWindow::FusionWindow() = default;
// A copy is a fresh window: it finds its own controls and builds its own panels.
FusionWindow::FusionWindow(const FusionWindow& other) : BaseWindowWrapper<FusionWindow>(other) {}
FusionWindow::~FusionWindow() = default;

void FusionWindow::InitCtrl() {
    engine::GameObject& root = gameObject();
    btnClose = Util::GetChildControl<engine::Button>(root, "Root/btnClose");
    btnMerge = Util::GetChildControl<engine::Button>(root, "Root/btnMerge");
    imgMerge = Util::GetChildControl<engine::UiImage>(root, "Root/btnMerge");
    imgMergeCoin = Util::GetChildControl<engine::UiImage>(root, "Root/btnMerge/imgCoin");
    shadowMerge = Util::GetChildControl<engine::Shadow>(root, "Root/btnMerge");
    txtCost = Util::GetChildControl<engine::Text>(root, "Root/btnMerge/txtCost");
    txtRepeat = Util::GetChildControl<engine::Text>(root, "Root/txtRepeat");
    imgBG = Util::GetChildControl<engine::UiImage>(root, "Root/imgBG");
    imgIcon = Util::GetChildControl<engine::UiImage>(root, "Root/imgBG/imgIcon");
    txtName = Util::GetChildControl<engine::Text>(root, "Root/imgBG/txtName");
    btnADMerge = Util::GetChildControl<engine::Button>(root, "Root/btnADMerge");
    engine::GameObject* selectObject = root.Find("Root/select");
    select = selectObject ? &selectObject->transform() : nullptr;
    viewPort = Util::GetChildControl<engine::RectTransform>(root, "Root/Image/Scroll/Viewport");
    scroll = Util::GetChildControl<engine::ScrollRect>(root, "Root/Image/Scroll");
    itemTemplate = root.Find("Root/Image/Scroll/Viewport/content");
    imgOcclusion = Util::GetChildControl<engine::UiImage>(root, "Root/imgOcclusion");

    if (selectObject) {
        for (const auto& slot : selectObject->children()) {
            selectList.push_back(std::make_unique<SelectPanel>(*slot, *this));
        }
    }
    // Without the template there are no panels and the stored order is not loaded; the slots and
    // controls above are already set.
    if (!itemTemplate) return;
    itemTemplate->SetActive(false);
    m_FusionIndex = LocalSave::GetString(FUSION_INDEX_KEY, "");
    // Called for its side effect: a stored order that does not fit the table is corrected and
    // saved. The returned list is not needed yet.
    PanelOrder();
    // One panel per table animal, its index equal to its place in fusionList, which FreshPos
    // relies on. BindPanels gives the panels their animals later.
    for (std::size_t i = 0; i < RefAnimal::cacheMap.size(); ++i) {
        engine::GameObject* copy = engine::Instantiate(*itemTemplate, itemTemplate->parent());
        const int index = static_cast<int>(fusionList.size());
        fusionList.push_back(std::make_unique<FusionPanel>(*copy, index, *this));
    }
}

std::vector<int> FusionWindow::PanelOrder() {
    std::vector<int> table;
    for (const auto& [animalId, record] : RefAnimal::cacheMap) table.push_back(record.AnimalID);
    // With "3,9,1," stored and a table of 1, 2 and 3, the 9 is dropped and the 2 appended, giving
    // 3, 1, 2. The text "3,1,2," differs from the stored one, so it is saved; a text that already
    // fits causes no write.
    std::vector<int> order = FusionOrder::Reconcile(FusionOrder::Parse(m_FusionIndex), table);
    if (std::string fitted = FusionOrder::Format(order); fitted != m_FusionIndex)
        SetFusionIndex(std::move(fitted));
    return order;
}

void FusionWindow::SetFusionIndex(std::string value) {
    m_FusionIndex = std::move(value);
    LocalSave::SetString(FUSION_INDEX_KEY, m_FusionIndex);
}

void FusionWindow::OnOpen() {
    // Back to the start before binding, because BindPanels(true) may scroll to an animal on sale
    // and a later reset would undo that.
    if (viewPort) viewPort->SetAnchoredPosition({0.0f, 0.0f});
    for (const auto& slot : selectList) slot->OnOpen();
    BindPanels(true);
    FreshMerge();
    Show(imgBG, false);
    GuideCheck();
    Show(imgOcclusion, true);
}

void FusionWindow::BindPanels(bool isOpen) {
    const std::vector<int> order = PanelOrder();
    const FactoryMgr& factories = FactoryMgr::Instance();
    // Both sizes bound the loop: fusionList is empty when the template was not found.
    for (std::size_t i = 0; i < fusionList.size() && i < order.size(); ++i) {
        fusionList[i]->SetData(factories.GetFusionInfo(order[i]), isOpen);
    }
}

void FusionWindow::OnClose() {
    BaseWindow::OnClose();
    for (const auto& slot : selectList) slot->OnClose();
    // Ends each panel's click and gold listeners with the window; SetData adds them again on the
    // next opening.
    for (const auto& panel : fusionList) panel->ClearData();
}

void FusionWindow::InitMsg() {
    if (btnClose) closeListener_ = btnClose->AddListener([this] { OnCloseClick(); });
    if (btnMerge) mergeListener_ = btnMerge->AddListener([this] { Merge(false); });
    if (btnADMerge) adMergeListener_ = btnADMerge->AddListener([this] { OnADMergeClick(); });
    subs_.Add(SendType::GoldChange, this, &FusionWindow::OnGoldChange);
    subs_.Add(SendType::FreshFusion, this, &FusionWindow::OnFreshFusion);
}

void FusionWindow::ClearMsg() {
    closeListener_.Disconnect();
    mergeListener_.Disconnect();
    adMergeListener_.Disconnect();
    subs_.Clear();
}

void FusionWindow::OnCloseClick() {
    WindowMgr::Instance().CloseWindow<FusionWindow>();
}

void FusionWindow::OnGoldChange(const Payload& /*payload*/) {
    FreshMerge();
}

void FusionWindow::OnFreshFusion(const Payload& /*payload*/) {
    for (const auto& panel : fusionList) panel->Fresh();
}

// The saved order changes even while the window is inactive, so the next opening finds the animal
// in front; only the rebinding waits for an active window. With "3,1,2,4," stored, animal 2 gives
// "2,3,1,4,".
void FusionWindow::FusionUnlock(const std::string& animalID) {
    ResetSlots();
    FreshMerge();
    std::vector<int> order = PanelOrder();
    FusionOrder::MoveToFront(order, ToInt(animalID));
    // Stored before BindPanels, which reads the order back through PanelOrder.
    SetFusionIndex(FusionOrder::Format(order));
    if (!gameObject().activeSelf()) return;
    if (viewPort) viewPort->SetAnchoredPosition({0.0f, 0.0f});
    // Clears hasSelect, which SetData leaves alone; a pick would otherwise pass to whichever
    // animal the panel is given next.
    for (const auto& panel : fusionList) panel->ClearData();
    // False keeps SetData from scrolling away from the front, where the new animal now stands.
    BindPanels(false);
}

void FusionWindow::ResetSlots() {
    for (const auto& slot : selectList) slot->Reset();
}

void FusionWindow::FreshPos(int index) {
    if (isShowAD) {
        isShowAD = false;
        return;
    }
    if (index < 0 || index >= static_cast<int>(fusionList.size()) || !scroll) return;
    // The least move that shows the whole panel, so what was in view mostly stays; the list's
    // own padding keeps the first and last panels off the edges.
    const auto* group =
        viewPort ? viewPort->gameObject().GetComponent<engine::LinearLayoutGroup>() : nullptr;
    const float margin = group ? group->settings().padding.left : 0.0f;
    if (auto* panel = fusionList[index]->go->GetComponent<engine::RectTransform>())
        scroll->ScrollToShow(*panel, margin);
}

void FusionWindow::OnFusionClick(FusionPanel* item) {
    // The first slot takes the pick while it is empty or the only one; otherwise the second does,
    // even if it is filled. With 3 and 5 picked, a click on 7 goes to the slot that holds 5.
    if (!selectList.empty()) {
        SelectPanel& slot =
            !selectList[0]->hasIcon || selectList.size() < 2 ? *selectList[0] : *selectList[1];
        slot.SetIcon(item);
    }
    FreshIcon();
    FreshMerge();
    FusionCheck(item);
    GuideCheck();
}

void FusionWindow::OnFusionReClick(FusionPanel* item) {
    for (const auto& slot : selectList) {
        if (!slot->FusionCheck(item)) continue;
        slot->Reset();
        FusionCheck(item);
    }
    FreshMerge();
    // With no item singled out this time, the panel just un-picked is also checked against the
    // animal still picked.
    FusionCheck(nullptr);
    GuideCheck();
}

void FusionWindow::FreshIcon() {
    // Cleared first, so an earlier pair cannot survive as the key when a slot turns out empty.
    // With only 3 picked, in the first slot, the key is "3_".
    preKey.clear();
    lastKey.clear();
    for (std::size_t i = 0; i < selectList.size(); ++i) {
        const SelectPanel& slot = *selectList[i];
        if (!slot.hasIcon) {
            Show(imgBG, false);
            Show(imgOcclusion, true);
            return;
        }
        (i == 0 ? preKey : lastKey) = std::to_string(slot.animalID);
    }
    // Compared as numbers, since as text "10" sorts before "9". Picks of 10 and 9 give "9_10";
    // once a floor carries that pair, the swap below makes it "10_9", and the picture, the name
    // and the merge all use that key.
    if (ToInt(preKey) > ToInt(lastKey)) std::swap(preKey, lastKey);
    // A floor already carries the smaller-first pair: the result is its skin, larger first.
    if (FactoryMgr::Instance().FloorUnlockCheck(GetAnimalKey())) std::swap(preKey, lastKey);
    Show(imgBG, true);
    Util::SetSprite(imgIcon, "Fusion/animal" + GetAnimalKey(), "UI", false);
    if (txtName) txtName->SetText(std::string(AnimalNames::Instance().Name(GetAnimalKey())));
    Show(imgOcclusion, false);
}

bool FusionWindow::SelectCheck() const {
    // Without this, a window with no slots would fall through the loop and count as fully picked.
    if (selectList.empty()) return false;
    for (const auto& slot : selectList) {
        if (!slot->hasIcon) return false;
    }
    return true;
}

void FusionWindow::FreshMerge() {
    const FactoryMgr& factories = FactoryMgr::Instance();
    // Guards each use of the key below: until both slots are filled it is incomplete, and the
    // factory is not asked about it.
    const bool both = SelectCheck();
    const std::string key = GetAnimalKey();
    const bool skinned = both && factories.FloorSkinCheck(key);
    const bool mergeable = both && factories.MergeCheck(key);
    Util::SetTextFormat(
        txtCost, skinned ? "Max" : ToolMgr::Instance().ACNum(factories.GetMergeCost(), false, 3));
    if (btnMerge) btnMerge->SetInteractable(mergeable);
    // Offered for the pairs that show txtRepeat, except those whose price already reads "Max".
    if (btnADMerge) {
        Util::SetExpandActive(&btnADMerge->gameObject(),
                              both && factories.AnimalHasMergeCheck(key) && !skinned);
    }
    // The text is the template's; a pair with its skin too cannot be picked.
    if (txtRepeat)
        Util::SetExpandActive(&txtRepeat->gameObject(), both && factories.AnimalHasMergeCheck(key));
    const bool light = mergeable && !skinned;
    const ToolMgr& tools = ToolMgr::Instance();
    if (imgMerge) imgMerge->SetColor(tools.HexToColor(light ? lightColor : greyColor));
    // Not by colour alone: a lock stands in for the coin while the merge cannot be made.
    Util::SetSprite(imgMergeCoin, light ? "coin" : "lock", "UI", false);
    if (shadowMerge)
        shadowMerge->SetEffectColor(tools.HexToColor(light ? lightShadowColor : greyShadowColor));
}

void FusionWindow::FusionCheck(FusionPanel* item) {
    // Marks are worked out against the first filled slot only; an animal in the other slot matters
    // just in that its own panel stays unmarked.
    const SelectPanel* first = nullptr;
    for (const auto& slot : selectList) {
        if (slot->hasIcon) {
            first = slot.get();
            break;
        }
    }
    const FactoryMgr& factories = FactoryMgr::Instance();
    for (const auto& panel : fusionList) {
        FusionPanel& P = *panel;
        if (&P == item || !P.fusionInfo || !P.fusionInfo->IsUnlock()) {
            // Gives a locked panel its lock and price again, and keeps the clicked one free of
            // "Max" and clickable, so that a second click can un-pick it.
            P.Fresh();
            continue;
        }
        const int id = P.fusionInfo->refAnimal.AnimalID;
        bool picked = false;
        for (const auto& slot : selectList) picked = picked || slot->animalID == id;
        if (!first || picked) {
            P.FusionCheck(false);
            continue;
        }
        // The two orders are separate merges. With 3 picked, panel 5 reads "Max" only when "3_5"
        // and "5_3" are both finished; with just one finished it stays pickable.
        const std::string s = std::to_string(first->animalID);
        const std::string p = std::to_string(id);
        P.FusionCheck(factories.AnimalMergeFinishCheck(s + "_" + p) &&
                      factories.AnimalMergeFinishCheck(p + "_" + s));
    }
}

void FusionWindow::GuideCheck() {
    GuideMgr& guide = GuideMgr::Instance();
    // Both steps are accepted, so un-picking an animal during MergeClick can bring the finger back
    // from the merge button to the list.
    if (!guide.GuideCheck(GuideState::FusionClick) && !guide.GuideCheck(GuideState::MergeClick))
        return;
    for (const auto& panel : fusionList) {
        // Relies on the unlocked animals standing first: the first locked panel ends the search.
        // With two unlocked in front, one pick sends the finger to the other, and picking both
        // leads on to the merge button.
        if (!panel->fusionInfo || !panel->fusionInfo->IsUnlock()) break;
        if (panel->hasSelect) continue;
        Send::SendMsg(SendType::FreshFingerPos, {Payload::Ref<engine::GameObject>(panel->go)});
        return;
    }
    guide.FreshGuideState(GuideState::MergeClick);
    if (btnMerge)
        Send::SendMsg(SendType::FreshFingerPos,
                      {Payload::Ref<engine::GameObject>(&btnMerge->gameObject())});
}

void FusionWindow::Merge(bool isAdUnlock) {
    MergeKey(GetAnimalKey(), isAdUnlock);
}

void FusionWindow::MergeKey(const std::string& key, bool isAdUnlock) {
    GuideMgr& guide = GuideMgr::Instance();
    if (guide.GuideCheck(GuideState::MergeClick)) {
        if (MainWindow* main = MainWindow::Instance()) main->HideFinger();
        guide.FreshGuideState(GuideState::ShowClick);
    }
    FactoryMgr::Instance().FloorUnlock(key, isAdUnlock);
    // The slots are emptied before the refreshes that read them: FreshMerge then greys the button,
    // FreshIcon clears the key and hides the preview, and FusionCheck, with no first pick, takes
    // the "Max" marks off.
    ResetSlots();
    FreshMerge();
    FreshIcon();
    FusionCheck(nullptr);
    if (MainWindow* main = MainWindow::Instance()) main->FreshMerge();
}

void FusionWindow::OnADMergeClick() {
    AdManager& ads = AdManager::Instance();
    // With no advert ready the click only shows a tip; the picks stay as they are for another try.
    if (!ads.IsRewardADReady()) {
        MsgTipWindow::ShowTip("请等待", {}, ToastTone::Refusal);
        return;
    }
    // The pair picked now is the one paid for, whatever the slots hold when the reward comes.
    ads.ShowRewardAD("AnimalSkinReward", [this, key = GetAnimalKey()] { MergeKey(key, true); });
}

}  // namespace game
