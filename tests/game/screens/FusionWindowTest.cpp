/*
 * Tests the merge window from opening to closing: the stored order of the animal panels, the two
 * slots, paying by cash or advert, the reveal that follows, scrolling and the tutorial finger. The
 * fixture works by clicking paths in the window, and the results are read from the widgets, the
 * save and the factory singletons. A usual path is to open the window, pick two animals, merge and
 * confirm the reveal, which closes the merge window, so a test that goes on must open it again.
 * Buying an animal also ends in a reveal, but leaves the window open.
 */
#include <gtest/gtest.h>

#include "engine/anim/ParticleBurst.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "game/base/LocalSave.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/FusionInfo.h"
#include "game/economy/ToolMgr.h"
#include "game/features/GuideMgr.h"
#include "game/refdata/records/RefAnimal.h"
#include "game/screens/BottomPanelProxy.h"
#include "game/screens/FusionPanel.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/MainWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/SelectPanel.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/OverlayTestSupport.h"

using game::CurrencyMgr;
using game::FactoryMgr;
using game::FusionPanel;
using game::FusionWindow;
using game::NewFloorWindow;
using game::WindowMgr;
using overlay_test::SpriteAt;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::ShownAt;
using popup_test::TextAt;

namespace {

// Shared steps for the tests below. The window is a singleton that survives closing, so a
// reference obtained from Open remains usable after the window has been closed and opened again.
class FusionWindowTest : public overlay_test::OverlayTest {
protected:
    // Opens the window and returns it ready for clicks. It is also called for a window that was
    // opened and closed before.
    FusionWindow& Open() {
        WindowMgr::Instance().OpenWindow<FusionWindow>();
        FusionWindow* window = FusionWindow::Instance();
        EXPECT_NE(window, nullptr);
        game->RunSeconds(0.3);  // past the opening animation
        return *window;
    }
    // Looks a panel up by its animal, because positions in fusionList change when an animal is
    // bought. Panels without fusionInfo are passed over. If none matches, the test is marked
    // failed and the first panel is returned, so there is still something to refer to.
    static FusionPanel& PanelOf(FusionWindow& window, int animalID) {
        for (const auto& panel : window.fusionList) {
            if (panel->fusionInfo && panel->fusionInfo->refAnimal.AnimalID == animalID)
                return *panel;
        }
        ADD_FAILURE() << "no panel for animal " << animalID;
        return *window.fusionList.front();
    }
    // Clicks the animal's panel, which toggles it: the same call picks an animal and puts a picked
    // one back. The frame afterwards lets the window settle before anything is read.
    void Pick(FusionWindow& window, int animalID) {
        Click(*PanelOf(window, animalID).go, "content");
        Frame();
    }
    void ClickWindow(FusionWindow& window, std::string_view path) {
        Click(window.gameObject(), path);
        Frame();
    }
    // False means either that the button is off or that nothing lies at the path.
    static bool Interactable(const FusionWindow& window, std::string_view path) {
        engine::GameObject* object = window.gameObject().Find(path);
        return object && object->GetComponent<engine::Button>()->interactable();
    }
    // Past the reveal's opening and its button's grow-in, then its confirm.
    void ConfirmReveal() {
        game->RunSeconds(0.6);
        Click(NewFloorWindow::Instance()->gameObject(), "Root/btnOK");
        Frame();
    }
    // The saved panel order as text, or an empty string while nothing has been saved.
    static std::string Order() {
        return game::LocalSave::GetString(FusionWindow::FUSION_INDEX_KEY, "");
    }
    // Builds the order in the format of the save: each ID is followed by a comma, the last one
    // too, as in "1,2,3,".
    static std::string TableOrder() {
        std::string text;
        for (const auto& [id, record] : game::RefAnimal::cacheMap)
            text += std::to_string(record.AnimalID) + ",";
        return text;
    }
    // The first merge of a new game (1 and 2, free) opens floor 1 and its reveal, confirmed.
    void MergeFirstPair(FusionWindow& window) {
        // Confirming the reveal closes the merge window, so the last step opens it again. Tests
        // that call this continue with both slots empty and floor 1 carrying 1_2.
        Pick(window, 1);
        Pick(window, 2);
        ClickWindow(window, "Root/btnMerge");
        ConfirmReveal();
        Open();
    }
};

TEST_F(FusionWindowTest, FirstOpeningStoresTheTableOrderAndShowsEveryAnimal) {
    // The test needs a save without an order; otherwise the table order found below could have
    // been there already.
    ASSERT_EQ(Order(), "");
    FusionWindow& window = Open();

    EXPECT_EQ(Order(), TableOrder());
    // One panel for each animal of the table, with the template the panels are made from kept
    // hidden.
    ASSERT_EQ(window.fusionList.size(), game::RefAnimal::cacheMap.size());
    for (const auto& panel : window.fusionList) EXPECT_TRUE(panel->go->activeSelf());
    EXPECT_FALSE(window.itemTemplate->activeSelf());
    // Animals 1 and 2 come unlocked; 3 is on sale with its price; the later ones are locked.
    EXPECT_FALSE(ShownAt(*PanelOf(window, 1).go, "Lock"));
    // Only the next animal in line can be bought, so the fourth has no unlock button although its
    // picture is set.
    EXPECT_TRUE(ShownAt(*PanelOf(window, 3).go, "Lock/btnUnlock"));
    EXPECT_EQ(TextAt(*PanelOf(window, 3).go, "Lock/btnUnlock/txtCost"), "1K");
    EXPECT_FALSE(ShownAt(*PanelOf(window, 4).go, "Lock/btnUnlock"));
    EXPECT_EQ(SpriteAt(*PanelOf(window, 4).go, "content/icon"), "animal/animal4");
    // Nothing picked: the merge buttons lie under the occlusion.
    EXPECT_TRUE(ShownAt(window.gameObject(), "Root/imgOcclusion"));
    // The result picture stays hidden until two animals are picked.
    EXPECT_FALSE(ShownAt(window.gameObject(), "Root/imgBG"));
}

TEST_F(FusionWindowTest, AStoredOrderThatDoesNotFitTheTableIsMended) {
    // Unknown, repeated and damaged entries go; missing animals follow in table order.
    game::LocalSave::SetString(FusionWindow::FUSION_INDEX_KEY, "3,x,3,99,1,");
    FusionWindow& window = Open();

    // From "3,x,3,99,1," the valid entries 3 and 1 stay in their stored order. The x, the second 3
    // and the unknown 99 are dropped, and the remaining animals follow, giving "3,1,2,4," and so
    // on.
    std::string expected = "3,1,";
    for (const auto& [id, record] : game::RefAnimal::cacheMap) {
        if (record.AnimalID != 1 && record.AnimalID != 3)
            expected += std::to_string(record.AnimalID) + ",";
    }
    EXPECT_EQ(Order(), expected);
    // The panels must follow the mended order too, not just the save.
    EXPECT_EQ(window.fusionList.front()->fusionInfo->refAnimal.AnimalID, 3);
}

TEST_F(FusionWindowTest, MergingANewPairOpensTheNextFloorAndItsReveal) {
    FusionWindow& window = Open();
    // Picked in reverse on purpose: the result must still be 1_2 and not depend on the order of
    // the clicks.
    Pick(window, 2);
    Pick(window, 1);

    // Smaller ID first for a pair no floor carries yet.
    EXPECT_EQ(SpriteAt(window.gameObject(), "Root/imgBG/imgIcon"), "Fusion/animal1_2");
    EXPECT_EQ(TextAt(window.gameObject(), "Root/imgBG/txtName"), "叽叽鸭");
    EXPECT_FALSE(ShownAt(window.gameObject(), "Root/imgOcclusion"));
    EXPECT_TRUE(Interactable(window, "Root/btnMerge"));
    EXPECT_FALSE(ShownAt(window.gameObject(), "Root/btnADMerge"));
    EXPECT_FALSE(ShownAt(window.gameObject(), "Root/txtRepeat")) << "a new pair needs no word";

    ClickWindow(window, "Root/btnMerge");

    const game::FloorInfo* floor =
        FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(1);
    // The first floor of the first factory takes the pair and opens at once.
    EXPECT_EQ(floor->AnimalKey(), "1_2");
    EXPECT_EQ(floor->State, game::FloorState::Unlock);
    NewFloorWindow* reveal = NewFloorWindow::Instance();
    ASSERT_TRUE(reveal->hasOpen);
    // A merge shows the two parents and their result; the plain picture used for a purchase stays
    // hidden.
    EXPECT_TRUE(ShownAt(reveal->gameObject(), "Root/Synthesis"));
    EXPECT_FALSE(ShownAt(reveal->gameObject(), "Root/imgBG"));
    EXPECT_EQ(SpriteAt(reveal->gameObject(), "Root/Synthesis/imgBG/imgIcon"), "Fusion/animal1_2");
    EXPECT_EQ(SpriteAt(reveal->gameObject(), "Root/Synthesis/imgIcon1/imgIcon"), "animal/animal1");
    EXPECT_EQ(SpriteAt(reveal->gameObject(), "Root/Synthesis/imgIcon2/imgIcon"), "animal/animal2");
    // What was made: its name, the floor it opened and what that floor earns a second.
    EXPECT_EQ(TextAt(reveal->gameObject(), "Root/txtName"), "叽叽鸭");
    EXPECT_EQ(TextAt(reveal->gameObject(), "Root/txtInfo"), "第1层开张了");
    EXPECT_EQ(TextAt(reveal->gameObject(), "Root/txtIncome"),
              "每秒赚 " + game::ToolMgr::Instance().ACNum(floor->GetPerSecondIncome(), false, 3));
    // Guards the income text above, which would also match if both sides were zero.
    EXPECT_GT(floor->GetPerSecondIncome(), 0.0);
    // The slots were emptied by the merge.
    for (const auto& slot : window.selectList) EXPECT_FALSE(slot->hasIcon);
    // The panel's ring state has to be cleared together with the slot.
    EXPECT_FALSE(PanelOf(window, 1).hasSelect);
    // The rays grow and the stars fly once the result shows, and all is still again soon.
    EXPECT_EQ(reveal->rays->transform().localScale().x, 0.0f) << "before the result shows";
    // The effects are checked in two stages: after 1.5 s the rays are at full size and the stars
    // still fly, and 3 s later the burst has ended.
    game->RunSeconds(1.5);
    EXPECT_FLOAT_EQ(reveal->rays->transform().localScale().x, 1.0f);
    EXPECT_TRUE(reveal->burst->isPlaying());
    game->RunSeconds(3.0);
    EXPECT_FALSE(reveal->burst->isPlaying());

    // Confirming a merge reveal asks for an interstitial and closes the merge window too.
    engine::Log::StartCapture();
    ConfirmReveal();
    // The request for an advert is seen through its log line; the capture starts just before the
    // confirm, so the line has to come from there.
    EXPECT_TRUE(engine::Log::CapturedContains("【Skip Inter!"));
    EXPECT_FALSE(reveal->hasOpen);
    EXPECT_FALSE(window.hasOpen);
}

TEST_F(FusionWindowTest, TheReversePairGivesTheFloorItsSkinForAnAdvert) {
    FusionWindow& window = Open();
    MergeFirstPair(window);
    // The same two animals as on floor 1, in the same order, now stand for the skin 2_1 instead of
    // a new floor.
    Pick(window, 1);
    Pick(window, 2);

    // A floor carries 1_2: the result is its skin, larger ID first; cash cannot buy it.
    EXPECT_EQ(SpriteAt(window.gameObject(), "Root/imgBG/imgIcon"), "Fusion/animal2_1");
    EXPECT_EQ(TextAt(window.gameObject(), "Root/imgBG/txtName"), "嘎嘎鸡");
    EXPECT_FALSE(Interactable(window, "Root/btnMerge"));
    EXPECT_EQ(window.imgMerge->color(), engine::ParseHexColor("#D1D1D1"));
    EXPECT_TRUE(ShownAt(window.gameObject(), "Root/btnADMerge"));
    EXPECT_EQ(TextAt(window.gameObject(), "Root/txtRepeat"),
              "这两只合成过了：再合成不开新楼层，看广告可给那层换上新外观（皮肤）。")
        << "why the price is grey and what the pair gives";
    // Noted before the advert, because the floor keeps earning while it runs and the gold can only
    // be compared as not less than this.
    const double gold = CurrencyMgr::Instance().Gold();

    ClickWindow(window, "Root/btnADMerge");
    RunPastAdvert();

    const game::FloorInfo* floor =
        FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(1);
    EXPECT_TRUE(floor->hasSkin);
    // The skin is added to the existing floor 1, whose own pair remains 1_2.
    EXPECT_EQ(floor->SkinKey(), "2_1");
    EXPECT_GE(CurrencyMgr::Instance().Gold(),
              gold);  // free for the advert (floor 1 earns meanwhile)
    NewFloorWindow* reveal = NewFloorWindow::Instance();
    ASSERT_TRUE(reveal->hasOpen);
    EXPECT_EQ(SpriteAt(reveal->gameObject(), "Root/Synthesis/imgBG/imgIcon"), "Fusion/animal2_1");
    // A skin says whose it is, and opens no floor.
    EXPECT_EQ(TextAt(reveal->gameObject(), "Root/txtName"), "嘎嘎鸡");
    EXPECT_EQ(TextAt(reveal->gameObject(), "Root/txtInfo"), "第1层叽叽鸭的皮肤");
    EXPECT_EQ(TextAt(reveal->gameObject(), "Root/txtIncome"), "");

    // Both made: the pair reads "Max", both buttons are off, and each partner is marked.
    ConfirmReveal();
    Open();
    // With 1 in a slot, animal 2 has nothing left to give: both 1_2 and 2_1 exist. The mark
    // depends on what is picked, so it goes when the slot is emptied.
    Pick(window, 1);
    EXPECT_TRUE(ShownAt(*PanelOf(window, 2).go, "Lock/txtMax"));

    EXPECT_FALSE(PanelOf(window, 2).btnSelect->interactable());
    Click(window.gameObject(), "Root/select/slot1");  // emptying the slot lifts the marks
    Frame();
    EXPECT_FALSE(ShownAt(*PanelOf(window, 2).go, "Lock/txtMax"));
}

TEST_F(FusionWindowTest, TheHintHidesTheMergeButtonWhollyUntilTwoArePicked) {
    FusionWindow& window = Open();
    engine::GameObject& hint = *window.gameObject().Find("Root/imgOcclusion");
    ASSERT_TRUE(hint.activeInHierarchy());
    // Nothing of the button (its coin, its price) shows through the hint or around it.
    EXPECT_EQ(hint.GetComponent<engine::UiImage>()->color().a, 255);
    EXPECT_TRUE(popup_test::Covers(popup_test::WindowBox(hint),
                                   popup_test::WindowBox(window.btnMerge->gameObject())));
}

TEST_F(FusionWindowTest, TheSkinAdvertWhenNoneIsReadyOnlyShowsTheWaitToast) {
    FusionWindow& window = Open();
    MergeFirstPair(window);
    Pick(window, 1);
    Pick(window, 2);
    ClickWindow(window, "Root/btnADMerge");  // the only loaded advert starts playing

    // No time is run to finish the advert started above, so the second click finds none ready and
    // only the toast appears.
    ClickWindow(window, "Root/btnADMerge");

    EXPECT_EQ(OpenToast(), "请等待");
}

TEST_F(FusionWindowTest, TheMergeButtonFollowsTheCashAgainstTheMergeCost) {
    FusionWindow& window = Open();
    // The first merge is free, so a merge has to be made before there is a cost to test against.
    MergeFirstPair(window);
    CurrencyMgr::Instance().SetGold(1000);
    // Animal 3 is bought with the 1000 gold to get a pair that no floor carries, 1 and 3. Pair 1
    // and 2 would offer the skin instead and keep the cash button off.
    Click(*PanelOf(window, 3).go, "Lock/btnUnlock");
    ConfirmReveal();
    const double cost = FactoryMgr::Instance().GetMergeCost();
    ASSERT_GT(cost, 0.0);
    // One coin short keeps the button grey, and the exact cost lights it.
    CurrencyMgr::Instance().SetGold(cost - 1);
    Pick(window, 1);
    Pick(window, 3);

    EXPECT_FALSE(Interactable(window, "Root/btnMerge"));
    EXPECT_EQ(window.imgMerge->color(), engine::ParseHexColor("#D1D1D1"));
    // The advert button belongs to skins, so a new pair does not offer it even when cash is short.
    EXPECT_FALSE(ShownAt(window.gameObject(), "Root/btnADMerge"));

    CurrencyMgr::Instance().SetGold(cost);

    // Read straight after the gold changes, without a frame or a new pick: the open window reacts
    // to the currency itself.
    EXPECT_TRUE(Interactable(window, "Root/btnMerge"));
    EXPECT_EQ(window.imgMerge->color(), engine::ParseHexColor("#BB5FFF"));
    EXPECT_EQ(window.shadowMerge->effectColor(), engine::ParseHexColor("#9300FF"));
}

TEST_F(FusionWindowTest, PicksFillTheFirstSlotThenReplaceTheSecond) {
    FusionWindow& window = Open();
    CurrencyMgr::Instance().SetGold(1000);
    // Two animals come unlocked; a third is needed to see what a third pick does.
    Click(*PanelOf(window, 3).go, "Lock/btnUnlock");
    ConfirmReveal();
    const auto& slots = window.selectList;

    Pick(window, 1);
    EXPECT_EQ(slots[0]->animalID, 1);
    EXPECT_EQ(SpriteAt(window.gameObject(), "Root/select/slot1/Ring"), "Ring 1");
    EXPECT_EQ(SpriteAt(window.gameObject(), "Root/select/slot2/Ring"), "Ring 2");
    Pick(window, 2);
    Pick(window, 3);  // a third pick takes the second slot and un-rings the animal it held
    EXPECT_EQ(slots[0]->animalID, 1);
    // The first slot keeps animal 1 and the second changes from 2 to 3. Ring and hasSelect of
    // animal 2 must go as well, or its panel would look picked without being in a slot.
    EXPECT_EQ(slots[1]->animalID, 3);
    EXPECT_FALSE(PanelOf(window, 2).hasSelect);
    EXPECT_FALSE(ShownAt(*PanelOf(window, 2).go, "content/selectRing"));
    EXPECT_TRUE(ShownAt(*PanelOf(window, 3).go, "content/selectRing"));

    Pick(window, 3);  // picking a picked animal again empties its slot
    EXPECT_FALSE(slots[1]->hasIcon);
    EXPECT_FALSE(PanelOf(window, 3).hasSelect);
    // With one slot empty there is no pair, so the hint covers the merge button again.
    EXPECT_TRUE(ShownAt(window.gameObject(), "Root/imgOcclusion"));

    ClickWindow(window, "Root/select/slot1");  // so does clicking a filled slot
    EXPECT_FALSE(slots[0]->hasIcon);
    EXPECT_FALSE(PanelOf(window, 1).hasSelect);
    EXPECT_FALSE(ShownAt(window.gameObject(), "Root/select/slot1/icon"));
}

TEST_F(FusionWindowTest, BuyingAnAnimalMovesItToTheFrontAndShowsOnlyItsReveal) {
    FusionWindow& window = Open();
    CurrencyMgr::Instance().SetGold(1000);
    // A pick is made first so that the test can see the purchase empty the slot.
    Pick(window, 1);

    Click(*PanelOf(window, 3).go, "Lock/btnUnlock");

    EXPECT_TRUE(FactoryMgr::Instance().GetFusionInfo(3)->IsUnlock());
    // The price was all of the 1000 gold set above.
    EXPECT_EQ(CurrencyMgr::Instance().Gold(), 0.0);
    // The bought animal moves to the front and the others keep their order: "1,2,3,4," becomes
    // "3,1,2,4,".
    EXPECT_TRUE(Order().starts_with("3,1,2,4,"));
    EXPECT_EQ(window.fusionList.front()->fusionInfo->refAnimal.AnimalID, 3);
    EXPECT_FALSE(window.selectList[0]->hasIcon);
    NewFloorWindow* reveal = NewFloorWindow::Instance();
    ASSERT_TRUE(reveal->hasOpen);
    // This flag tells the purchase reveal from the merge reveal; it goes with the single picture
    // shown here and with the merge window staying open after the confirm.
    EXPECT_TRUE(reveal->isUnlock);
    EXPECT_TRUE(ShownAt(reveal->gameObject(), "Root/imgBG"));
    EXPECT_FALSE(ShownAt(reveal->gameObject(), "Root/Synthesis"));
    EXPECT_EQ(SpriteAt(reveal->gameObject(), "Root/imgBG/imgIcon"), "animal/animal3");

    ConfirmReveal();

    EXPECT_FALSE(reveal->hasOpen);
    EXPECT_TRUE(window.hasOpen);  // after a purchase the merge window stays
}

// Whether the whole panel lies inside the list's view.
bool WhollyShown(FusionWindow& window, const FusionPanel& panel) {
    // Layout is brought up to date first, since the rectangles and positions read below may
    // otherwise be from before the last move.
    engine::UiLayout::Ensure();
    const engine::GameObject& view = *window.gameObject().Find("Root/Image/Scroll");
    const engine::Rect& shown = view.GetComponent<engine::RectTransform>()->rect();
    // A copy, because the loop shifts it. Adding each parent's local position on the way up brings
    // it into the view's coordinates: x -50 with offsets 200 and -120 becomes 30. The panel has to
    // lie below the view, or the walk would not end there.
    engine::Rect r = panel.go->GetComponent<engine::RectTransform>()->rect();
    for (const engine::GameObject* o = panel.go; o != &view; o = o->parent()) {
        r.x += o->transform().localPosition().x;
        r.y += o->transform().localPosition().y;
    }
    // Only left and right are checked, as the list scrolls sideways; 0.01 allows for rounding.
    return r.x >= shown.x - 0.01f && r.max().x <= shown.max().x + 0.01f;
}

TEST_F(FusionWindowTest, ScrollingToAPanelShowsAllOfItWithTheLeastMove) {
    FusionWindow& window = Open();
    const int count = static_cast<int>(window.fusionList.size());
    // The test needs a list longer than the view, or nothing would have to scroll.
    ASSERT_GT(count, 8);
    float before = window.viewPort->anchoredPosition().x;
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        // Asked before the scroll: a panel that was already in full view must leave the list
        // exactly where it was.
        const bool shownAlready = WhollyShown(window, *window.fusionList[i]);
        window.FreshPos(i);
        engine::UiLayout::Ensure();
        EXPECT_TRUE(WhollyShown(window, *window.fusionList[i]));
        if (shownAlready) {
            EXPECT_FLOAT_EQ(window.viewPort->anchoredPosition().x, before);
        }
        before = window.viewPort->anchoredPosition().x;
    }
    // Moving the content left, to a negative x, brings later panels into view; 0 is the start of
    // the list.
    EXPECT_LT(before, 0.0f) << "the last panel needed the list moved";
    window.FreshPos(0);
    engine::UiLayout::Ensure();
    EXPECT_FLOAT_EQ(window.viewPort->anchoredPosition().x, 0.0f);

    window.FreshPos(count - 1);
    engine::UiLayout::Ensure();
    const float atEnd = window.viewPort->anchoredPosition().x;
    // While the flag is set, the next FreshPos leaves the list alone and clears the flag. The list
    // stands at its end here, so a scroll to panel 0 would be noticed.
    window.isShowAD = true;  // skipped once
    window.FreshPos(0);
    EXPECT_FLOAT_EQ(window.viewPort->anchoredPosition().x, atEnd);
    EXPECT_FALSE(window.isShowAD);
}

TEST_F(FusionWindowTest, OpenedAfterAPurchaseTheBoughtAnimalAndTheNextOfferAreInView) {
    FusionWindow& window = Open();
    CurrencyMgr::Instance().SetGold(1000);
    Click(*PanelOf(window, 3).go, "Lock/btnUnlock");
    ConfirmReveal();
    ClickWindow(window, "Root/btnClose");
    game->RunSeconds(0.5);
    CurrencyMgr::Instance().SetGold(1e6);  // the next animal is affordable: the list goes to it

    Open();

    ASSERT_EQ(window.fusionList.front()->fusionInfo->refAnimal.AnimalID, 3);
    EXPECT_TRUE(WhollyShown(window, *window.fusionList.front()));
    // Both must fit in one view: the bought animal 3 at the front and animal 4, the next on sale,
    // which scrolling to the offer alone might leave without the first.
    EXPECT_TRUE(WhollyShown(window, PanelOf(window, 4)));
}

TEST_F(FusionWindowTest, TheWheelTurnsTheListSidewaysAndItsBarShowsWhere) {
    FusionWindow& window = Open();
    engine::GameObject& view = *window.gameObject().Find("Root/Image/Scroll");
    ASSERT_NE(view.Find("Indicator/Thumb"), nullptr) << "the list has a scroll bar";
    const engine::GameObject& thumb = *view.Find("Indicator/Thumb");
    ASSERT_TRUE(thumb.activeInHierarchy()) << "more animals than the view holds";
    const auto* bar = thumb.GetComponent<engine::RectTransform>();
    // The thumb's anchors give the visible part of the list as fractions of the bar: it starts at
    // 0 and ends before 1 because some animals are out of view.
    EXPECT_FLOAT_EQ(bar->anchorMin().x, 0.0f);
    EXPECT_LT(bar->anchorMax().x, 1.0f);
    const engine::Vec3 centre = view.transform().position();
    // Scene positions count y upwards and pointer events count it down from the top, so the height
    // is flipped: on a 960 high screen, 300 becomes 660.
    const engine::PointF at{centre.x, engine::Canvas::ScreenSize().y - centre.y};
    ASSERT_NE(engine::EventSystem::Raycast(at), nullptr) << "the list is under the pointer";

    struct Turn {
        float wheelX, wheelY;
    };
    // Either axis of the wheel must move the list in the same direction, towards its end, which
    // makes the x of the content smaller each time.
    for (const Turn turn : {Turn{0, -1}, Turn{1, 0}}) {  // the wheel down, a swipe to the right
        SCOPED_TRACE(turn.wheelX);
        const float x = window.viewPort->anchoredPosition().x;
        engine::EventSystem::Handle(
            {engine::PointerEvent::Kind::Wheel, at.x, at.y, turn.wheelX, turn.wheelY, 0});
        Frame();
        EXPECT_LT(window.viewPort->anchoredPosition().x, x) << "more of the end shows";
    }
    // The thumb has left the start of the bar along with the list.
    EXPECT_GT(bar->anchorMin().x, 0.0f);
}

TEST_F(FusionWindowTest, TheTutorialFingerWalksThePanelsToTheMergeButton) {
    using game::GuideState;
    game::GuideMgr& guide = game::GuideMgr::Instance();
    // The tutorial has to stand at its merge step, as the following steps build on each other.
    ASSERT_TRUE(guide.GuideCheck(GuideState::Merge));
    game::MainWindow& main = *game::MainWindow::Instance();
    // The window is opened through the main screen's button and not through Open, because the
    // click is what moves the tutorial on.
    ASSERT_TRUE(engine::EventSystem::Click(main.bottomPanelProxy->btnMerge->gameObject()));
    game->RunSeconds(0.3);
    FusionWindow& window = *FusionWindow::Instance();
    ASSERT_TRUE(window.hasOpen);
    // The click moved the step on before the opening ended, so the finger is on a panel.
    EXPECT_TRUE(guide.GuideCheck(GuideState::FusionClick));
    // The finger is attached to the object it points at, so its parent tells the target: first
    // animal 1, then 2, then the merge button.
    EXPECT_EQ(main.Finger->parent(), PanelOf(window, 1).go);

    Pick(window, 1);
    EXPECT_EQ(main.Finger->parent(), PanelOf(window, 2).go);
    Pick(window, 2);
    EXPECT_TRUE(guide.GuideCheck(GuideState::MergeClick));
    EXPECT_EQ(main.Finger->parent(), &window.btnMerge->gameObject());
    Pick(window, 2);  // un-picking points back at the panel; the step stays
    EXPECT_TRUE(guide.GuideCheck(GuideState::MergeClick));
    EXPECT_EQ(main.Finger->parent(), PanelOf(window, 2).go);
    // Animal 2 is picked again, since the merge needs both slots filled.
    Pick(window, 2);

    ClickWindow(window, "Root/btnMerge");

    EXPECT_TRUE(guide.GuideCheck(GuideState::ShowClick));
}

TEST_F(FusionWindowTest, ClosingForgetsThePicks) {
    FusionWindow& window = Open();
    Pick(window, 1);
    ClickWindow(window, "Root/btnClose");
    EXPECT_FALSE(window.hasOpen);

    Open();

    // The reopened window is the same object, so slots, hasSelect and the ring would all still
    // hold animal 1 if closing did not clear them.
    EXPECT_FALSE(window.selectList[0]->hasIcon);
    EXPECT_FALSE(PanelOf(window, 1).hasSelect);
    EXPECT_FALSE(ShownAt(*PanelOf(window, 1).go, "content/selectRing"));
}

}  // namespace
