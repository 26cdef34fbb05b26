/*
 * Binds the main screen's controls, starts and stops the panels on it, and keeps the list of
 * floors and the tutorial finger in place. InitCtrl finds the objects and builds the panels'
 * proxies; OnOpen and OnClose then pass the window's opening and closing on to them, skipping a
 * panel that was not found. Rows made by CreateFloorView are owned by floorList. The finger's
 * target is set by a FreshFingerPos message and shared with Update, which moves the hint text
 * after it until HideFinger clears it.
 */
#include "game/screens/MainWindow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiWalker.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/features/GuideMgr.h"
#include "game/refdata/records/RefMap.h"
#include "game/screens/BottomPanelProxy.h"
#include "game/screens/BuyStepProxy.h"
#include "game/screens/FloorView.h"
#include "game/screens/FlyRewardProxy.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/GoalLineProxy.h"
#include "game/screens/ScreenTexts.h"
#include "game/screens/TimePanelProxy.h"
#include "game/screens/TopPanelProxy.h"
#include "game/ui/Util.h"
#include "game/ui/WindowMgr.h"

namespace game {

// Constructors and destructor are defined here, where the proxy classes and FloorView are
// complete. The header just declares their names, and a unique_ptr cannot delete an incomplete
// type.
MainWindow::MainWindow() = default;
// A copy of the template's component finds its own controls in Awake.
MainWindow::MainWindow(const MainWindow& other) : BaseWindowWrapper<MainWindow>(other) {}
MainWindow::~MainWindow() = default;

void MainWindow::InitCtrl() {
    engine::GameObject& self = gameObject();
    // Dropped first, so the old proxy is gone before a new one is built, and none is left if
    // Root/Bottom is not found.
    bottomPanelProxy = nullptr;
    if (engine::GameObject* bottom = self.Find("Root/Bottom"))
        bottomPanelProxy = std::make_unique<BottomPanelProxy>(bottom);
    floorTemplate = self.Find("Root/Scroll/Viewport/Photo");
    imgUnlock = Util::GetChildControl<engine::UiImage>(self, "Root/Scroll/Viewport/Unlock");
    btnUnlock = Util::GetChildControl<engine::Button>(self, "Root/Scroll/Viewport/Unlock");
    txtCoin = Util::GetChildControl<engine::Text>(self, "Root/Scroll/Viewport/Unlock/txtCoin");
    leftPanel = self.Find("Root/LeftPanel");
    timeProgress = self.Find("Root/TimeProgress");
    if (timeProgress) timePanelProxy = std::make_unique<TimePanelProxy>(timeProgress);
    if (engine::GameObject* buyStep = self.Find("Root/Scroll/Viewport/Roof/btnBuyStep"))
        buyStepProxy = std::make_unique<BuyStepProxy>(*buyStep);
    if (engine::GameObject* goal = self.Find("Root/Scroll/Viewport/Goal"))
        goalLineProxy = std::make_unique<GoalLineProxy>(
            *goal, Util::GetChildControl<engine::ScrollRect>(self, "Root/Scroll"));
    if (leftPanel) topPanelProxy = std::make_unique<TopPanelProxy>(leftPanel);
    if (engine::GameObject* flyer = self.Find("Root/FlyReward"))
        flyRewardProxy = std::make_unique<FlyRewardProxy>(*flyer);
    Finger = self.Find("Root/Guide");
    // Looked up while it still sits under the finger. FreshFingerPos later moves it into other
    // windows, where this path would no longer find it, so the reference is kept.
    guideHint_ = Finger ? Finger->Find("Hint") : nullptr;
    coinCount = self.Find("Root/Scroll/coinCount");
    viewPort = Util::GetChildControl<engine::RectTransform>(self, "Root/Scroll/Viewport");
    barnGround = self.Find("Root/Scroll/Viewport/Ground");
    txtFactoryName =
        Util::GetChildControl<engine::Text>(self, "Root/Scroll/Viewport/Roof/Sign/txtName");
    Util::SetExpandActive(floorTemplate, false);
}

void MainWindow::OnPreOpen() {
    ShowBtn();
}

void MainWindow::OnOpen() {
    if (timePanelProxy) timePanelProxy->SetData();
    if (buyStepProxy) buyStepProxy->OnOpen();
    if (goalLineProxy) goalLineProxy->OnOpen();
    if (topPanelProxy) topPanelProxy->OnOpen();
    if (bottomPanelProxy) bottomPanelProxy->OnOpen();
    if (flyRewardProxy) flyRewardProxy->OnOpen();
    for (const auto& row : floorList) row->PointGuide();
    ShowMergeCost();
    ShowFactoryName();
}

void MainWindow::OnClose() {
    if (timePanelProxy) timePanelProxy->ClearData();
    if (buyStepProxy) buyStepProxy->OnClose();
    if (goalLineProxy) goalLineProxy->OnClose();
    if (topPanelProxy) topPanelProxy->OnClose();
    if (bottomPanelProxy) bottomPanelProxy->OnClose();
    if (flyRewardProxy) flyRewardProxy->OnClose();
    BaseWindow::OnClose();
}

void MainWindow::InitMsg() {
    subs_.Add(SendType::FloorUnlock, this, &MainWindow::OnFloorUnlock);
    subs_.Add(SendType::FreshFingerPos, this, &MainWindow::FreshFingerPos);
    subs_.Add(SendType::LangChange, this, &MainWindow::OnLangChange);
    if (btnUnlock) unlockListener_ = btnUnlock->AddListener([this] { OnUnlockClick(); });
}

void MainWindow::ClearMsg() {
    subs_.Clear();
    unlockListener_.Disconnect();
}

void MainWindow::Update() {
    if (timePanelProxy) {
        timePanelProxy->Update();
        timePanelProxy->ReportDue();
    }
    if (flyRewardProxy) {
        flyRewardProxy->Update();
        flyRewardProxy->ReportDue();
    }
    // None of the messages this window listens to tells of scrolling, so the hint's place is
    // worked out again on each update.
    if (guideHint_ && hintTarget_) FollowHintTarget();
}

FloorView* MainWindow::CreateFloorView() {
    if (!floorTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*floorTemplate, floorTemplate->parent());
    if (!copy) return nullptr;
    // The list owns the row and the caller gets a plain pointer. Growing the vector moves the
    // unique_ptrs but not the rows, so pointers handed out earlier stay valid.
    floorList.push_back(std::make_unique<FloorView>(copy));
    FreshUnlock();
    return floorList.back().get();
}

void MainWindow::FreshUnlock() {
    // New rows are added last; the merge room and then the ground go back below them.
    for (engine::GameObject* last :
         {imgUnlock ? &imgUnlock->gameObject() : nullptr, barnGround.get()}) {
        // Leaving the parent and coming back makes the object its last child. With children
        // Unlock, Ground, Row, the first pass gives Ground, Row, Unlock and the second Row,
        // Unlock, Ground, so the order of the two in the loop matters.
        engine::GameObject* parent = last ? last->parent() : nullptr;
        if (parent) {
            last->SetParent(parent->parent());
            last->SetParent(parent);
        }
    }
    ShowMergeCost();
}

// A change of language or of notation: every text the window composes is made again.
void MainWindow::OnLangChange(const Payload& /*o*/) {
    ShowFactoryName();
    ShowMergeCost();
    if (buyStepProxy) buyStepProxy->Fresh();
    ShowGuideHint();
    if (goalLineProxy) goalLineProxy->Fresh();
}

void MainWindow::ShowFactoryName() {
    const RefMap* map = RefMap::GetRef(FactoryMgr::Instance().CurFactoryID());
    // Without a record for the current factory the sign keeps the text it had.
    if (txtFactoryName && map) Util::SetTextFormat(txtFactoryName.get(), map->MapName);
}

void MainWindow::ShowMergeCost() {
    if (txtCoin)
        txtCoin->SetText(
            ToolMgr::Instance().ACNum(FactoryMgr::Instance().GetMergeCost(), false, 3));
}

void MainWindow::FreshView(FloorView* floorView, bool isUnlock) {
    if (!viewPort) return;
    const engine::Vec2 at = viewPort->anchoredPosition();
    const float height = viewPort->rect().height;
    // An unlock goes to the far end of the list, where the merge room is, and needs no row;
    // floorView may be null then.
    if (isUnlock) {
        viewPort->SetAnchoredPosition({at.x, height});
        return;
    }
    if (!floorView || !floorView->rect) return;
    // Stops one row height short of the row's own offset. A row at y -900 that is 300 high gives
    // 900 - 300 = 600; one at -100 gives -200, which the clamp raises to 0, the top of the list.
    float y = std::abs(floorView->rect->anchoredPosition().y) - floorView->rect->rect().height;
    y = std::clamp(y, 0.0f, height);
    viewPort->SetAnchoredPosition({at.x, y});
}

void MainWindow::FreshMerge() {
    if (bottomPanelProxy) bottomPanelProxy->FreshMerge();
    ShowMergeCost();
}

void MainWindow::ShowBtn() {
    // Works as a latch: once a floor has been unlocked, later calls return at once. While the
    // count is 0 the flag stays false, so each call counts again and tells the bottom panel to
    // keep its buttons hidden.
    if (isShowBtn) return;
    const int unlocked = FactoryMgr::Instance().GetUnlcokFloorCount();
    isShowBtn = unlocked > 0;
    if (bottomPanelProxy) bottomPanelProxy->ShowBtn(unlocked > 0);
}

namespace {

// What the player is asked to do at each step of the tutorial.
std::string_view GuideHint(GuideState state) {
    switch (state) {
        case GuideState::Merge:
            return "点这里合成新动物";
        case GuideState::FusionClick:
            return "选两只动物";
        case GuideState::MergeClick:
            return "点击合成";
        case GuideState::ShowClick:
            return "点一下看看新动物";
        case GuideState::AnimalUpgrade:
            return "升级，赚得更多";
        case GuideState::SkinClick:
            return "换个皮肤看看";
        case GuideState::Finish:
            break;
    }
    return {};
}

// The outermost scroll view around the object, which clips it; none outside a list.
engine::GameObject* OuterScrollView(engine::GameObject& object) {
    engine::GameObject* outer = nullptr;
    // The walk goes on to the top instead of stopping at the first match, so with nested scroll
    // views the outer one wins.
    for (engine::GameObject* o = object.parent(); o; o = o->parent()) {
        if (o->GetComponent<engine::ScrollRect>()) outer = o;
    }
    return outer;
}

// The "Root" of the window holding the object, else the object's parent.
engine::GameObject* WindowRootOf(engine::GameObject& object) {
    for (engine::GameObject* o = object.parent(); o; o = o->parent()) {
        if (!o->GetComponent<BaseWindow>()) continue;
        if (engine::GameObject* root = o->Find("Root")) return root;
        // The nearest window ends the search even if it has no Root; a window further out would be
        // the wrong home for the hint.
        break;
    }
    return object.parent();
}

void PlaceAt(engine::GameObject* object, engine::Vec2 at) {
    if (auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr)
        rect->SetAnchoredPosition(at);
}

constexpr float kHintGap = 14.0f;  // units from the line of text to its control and window edge

}  // namespace

void MainWindow::FreshFingerPos(const Payload& o) {
    if (!Finger) return;
    engine::GameObject* target = o.GetRef<engine::GameObject>(0);
    if (!target) return;
    Finger->SetActive(true);
    Finger->SetParent(target);
    // At the middle of the control, whatever its pivot.
    if (auto* placed = Finger->GetComponent<engine::RectTransform>()) {
        placed->SetAnchorMin({0.5f, 0.5f});
        placed->SetAnchorMax({0.5f, 0.5f});
        placed->SetAnchoredPosition({0.0f, 0.0f});
    }
    Finger->transform().SetLocalRotationZ(0);
    // Beside a control the hand points from its right and the line of text sits above it, so
    // neither covers the control's label. In a scrolled list the hand could be cut off by the
    // list's edge or hidden under the next item: there it sits on the item's corner. The line
    // of text goes to the control's window, out of any list's clip, kept inside the window's
    // edges, and follows the control as a list scrolls.
    engine::GameObject* list = OuterScrollView(*target);
    const auto* rect = target->GetComponent<engine::RectTransform>();
    const engine::Vec2 size =
        rect ? engine::Vec2{rect->rect().width, rect->rect().height} : engine::Vec2{0.0f, 0.0f};
    // Offsets are from the control's middle. A 200 by 80 control outside a list puts the hand at
    // (100 + 55, -20) = (155, -20); a control without a rect counts as size zero and gives (55,
    // 0).
    PlaceAt(Finger->Find("Hand"), list ? engine::Vec2{34.0f, -62.0f}
                                       : engine::Vec2{size.x * 0.5f + 55.0f, -size.y * 0.25f});
    if (guideHint_) {
        if (engine::GameObject* holder = WindowRootOf(*target)) guideHint_->SetParent(holder);
        // Target and list are replaced together, so a control outside any list also clears the
        // list of the one before it.
        hintTarget_ = target;
        hintList_ = list;
    }
    // Comes last because it ends in FollowHintTarget, which reads the parent, target and list set
    // above.
    ShowGuideHint();
}

void MainWindow::ShowGuideHint() {
    if (!guideHint_) return;
    const std::string_view hint = GuideHint(GuideMgr::Instance().GetGuideState());
    // Both are needed: a language change also comes through here, and must not bring up words
    // while the finger is hidden.
    hintWanted_ = Finger && Finger->activeSelf() && !hint.empty();
    SetLabel(Util::GetChildControl<engine::Text>(*guideHint_, "txtHint"), std::string(hint));
    FollowHintTarget();
}

// Above the control (kept over the part of its list that shows) and inside its window.
void MainWindow::FollowHintTarget() {
    bool shown =
        hintWanted_ && hintTarget_ && hintTarget_->activeInHierarchy() && guideHint_->parent();
    if (shown) {
        const auto item = engine::UiWalker::NodeOf(*hintTarget_);
        // Outside a list the control stands in for its own list, which makes the clamp of its top
        // edge below change nothing.
        const auto list = hintList_ ? engine::UiWalker::NodeOf(*hintList_) : item;
        const auto holder = engine::UiWalker::NodeOf(*guideHint_->parent());
        const auto* hintRect = guideHint_->GetComponent<engine::RectTransform>();
        shown = item && list && holder && holder->rect && hintRect;
        if (shown) {
            const engine::RectF at = engine::UiWalker::WindowBox(*item);
            const engine::RectF shows = engine::UiWalker::WindowBox(*list);
            const engine::RectF room = engine::UiWalker::WindowBox(*holder);
            const engine::Rect holderRect = holder->rect->laidOutRect();
            // Turns the holder's own units into window units: a holder 1080 wide drawn 540 wide
            // gives 0.5, so the gap of 14 becomes 7. A holder with no width yet counts as
            // unscaled, which avoids a division by zero.
            const float scale = holderRect.width > 0.0f ? room.w / holderRect.width : 1.0f;
            const float gap = kHintGap * scale;
            const engine::Vec2 half = hintRect->sizeDelta() * (0.5f * scale);
            // A control scrolled partly out of its list is held to the visible part: a top at 40
            // in a list showing 100 to 700 counts as 100.
            const float top = std::clamp(at.y, shows.y, shows.y + shows.h);
            const float left = room.x + gap + half.x;
            // Centred on the control, then kept a gap away from both sides. The max keeps the
            // bounds in order, as std::clamp requires, when the hint is wider than the room: width
            // 300, gap 14 and half width 160 give 174 on the left and 126 on the right, so both
            // become 174.
            const float x = std::clamp(at.x + at.w * 0.5f, left,
                                       std::max(left, room.x + room.w - gap - half.x));
            // Y grows downwards here, so subtracting goes above the control. With the room at 0,
            // gap 14 and half height 20, a top of 200 gives 166, but a top of 10 would give -24
            // and is held at 34, inside the window's upper edge.
            const float y = std::max(top - gap - half.y, room.y + gap + half.y);
            engine::Vec2 local;
            // Back from window units to the holder's own, then measured from its middle. If the
            // point cannot be converted, the hint keeps its last place.
            if (holder->ToLocal({x, y}, local)) {
                const engine::Vec2 middle{holderRect.x + holderRect.width * 0.5f,
                                          holderRect.y + holderRect.height * 0.5f};
                PlaceAt(guideHint_, local - middle);
            }
        }
    }
    // Switched on a change alone, since this runs on each update.
    if (guideHint_->activeSelf() != shown) Util::SetExpandActive(guideHint_, shown);
}

void MainWindow::HideFinger() {
    Util::SetExpandActive(Finger, false);
    hintWanted_ = false;
    hintTarget_ = {};
    // The hint may sit in another window, so hiding the finger does not hide it. With the wish and
    // target cleared above, this call finds nothing to show and switches it off.
    if (guideHint_) FollowHintTarget();
}

void MainWindow::OnUnlockClick() {
    WindowMgr::Instance().OpenWindow<FusionWindow>();
    if (bottomPanelProxy) bottomPanelProxy->OnUnlockClick();
}

void MainWindow::OnFloorUnlock(const Payload& /*o*/) {
    // The first unlocked floor is what brings up the bottom buttons, so the count is checked again
    // here.
    ShowBtn();
    if (buyStepProxy) buyStepProxy->Fresh();
}

}  // namespace game
