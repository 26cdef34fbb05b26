/*
 * Builds a main screen through MainScreen and checks its floor list, its scrolling, the tutorial
 * finger with its line of text, and the reuse of floor rows. The tests act by unlocking floors,
 * sending messages through Send or clicking controls, then read the objects, labels and guide
 * state that result. Boxes are compared in window pixels through WindowBox, because the finger,
 * its hint and the controls sit under different parents. The managers are reached through
 * Instance(), so a test creates its own MainScreen before touching them and puts the language back
 * after changing it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNode.h"
#include "engine/ui/UiWalker.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/features/GuideMgr.h"
#include "game/screens/FactoryViewMgr.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/MainWindow.h"
#include "game/shell/ShellSettings.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using screens_test::MainScreen;

// The box an object covers, in window pixels.
engine::RectF WindowBox(engine::GameObject& object) {
    engine::UiLayout::Ensure();
    const auto node = engine::UiWalker::NodeOf(object);
    EXPECT_TRUE(node && node->rect);
    // EXPECT_TRUE records the failure but does not leave the function, and ASSERT cannot be used
    // in a function that returns a value, so the empty box is what keeps the lines below from
    // dereferencing null.
    if (!node || !node->rect) return {};
    const engine::Rect local = node->rect->laidOutRect();
    const engine::PointF a = node->ToWindow(node->world.Apply({local.x, local.y}));
    const engine::PointF b =
        node->ToWindow(node->world.Apply({local.x + local.width, local.y + local.height}));
    // The two corners may swap order on the way to window coordinates, so the smaller one becomes
    // the origin: a = (10, 300) and b = (110, 250) give x 10, y 250, width 100, height 50.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A missing object or Text gives a message holding the path instead of a crash, so a failed
// EXPECT_EQ prints which path was wrong.
std::string TextAt(engine::GameObject& root, const char* path) {
    engine::GameObject* object = root.Find(path);
    const auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "(no text at " + std::string(path) + ")";
}

// The comparisons are strict, so boxes that only share an edge do not overlap: with a spanning x 0
// to 10 and b starting at x 10, the test 10 < 10 fails.
bool Overlap(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(MainWindowTest, FloorRowsAreAddedBeforeTheUnlockButtonAsFloorsOpen) {
    MainScreen screen;
    EXPECT_EQ(screen.listOrder(), "Roof Goal Photo(hidden) Unlock Ground");
    for (const char* bar : {"Root/Bottom/BtnShop", "Root/Bottom/BtnSpin", "Root/Bottom/btnMisson",
                            "Root/Bottom/BtnCEO"}) {
        EXPECT_FALSE(screen.at(bar).activeSelf()) << bar;
    }
    EXPECT_TRUE(screen.at("Root/Bottom/BtnMerge").activeSelf());

    screen.UnlockFloor("1_2");
    EXPECT_EQ(screen.listOrder(), "Roof Goal Photo(hidden) Photo(Clone) Unlock Ground");
    for (const char* bar : {"Root/Bottom/BtnShop", "Root/Bottom/BtnSpin", "Root/Bottom/btnMisson",
                            "Root/Bottom/BtnCEO"}) {
        EXPECT_TRUE(screen.at(bar).activeSelf()) << bar;
    }

    // Kept across the next unlock, to tell a row that stays from one that is rebuilt with the same
    // contents.
    game::FloorView* first = screen.row(1);
    ASSERT_NE(first, nullptr);
    screen.UnlockFloor("2_3");
    EXPECT_EQ(screen.listOrder(),
              "Roof Goal Photo(hidden) Photo(Clone) Photo(Clone) Unlock Ground");
    EXPECT_EQ(screen.row(1), first) << "the first row keeps its view";
    ASSERT_NE(screen.row(2), nullptr);
    // Compares addresses: the row points at the floor's own data rather than at a copy.
    EXPECT_EQ(screen.row(2)->FloorInfo, &screen.floor(2));
    EXPECT_EQ(screen.window().floorList.size(), 2u);
}

TEST(MainWindowTest, TheUnlockButtonShowsTheMergeCost) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    screen.window().FreshMerge();  // as the merge window does after a merge
    const double cost = game::FactoryMgr::Instance().GetMergeCost();
    EXPECT_GT(cost, 0.0);
    EXPECT_EQ(screen.window().txtCoin->text(), game::ToolMgr::Instance().ACNum(cost, false, 3));
}

TEST(MainWindowTest, UnlockAllViewBuildsMissingRowsAndRefreshesThemAll) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    // Floors opened behind the views' back (as an "unlock all" reward would do).
    screen.floor(2).SetAnimalKey("2_3");
    screen.floor(2).SetLevel(1);
    screen.floor(2).State = game::FloorState::Unlock;
    // Row 1 already exists, so its changed level reaches the label only if the message refreshes
    // old rows as well as building the missing one.
    screen.floor(1).SetLevel(9);
    game::Send::SendMsg(game::SendType::UnlockAllView);
    ASSERT_NE(screen.row(2), nullptr);
    EXPECT_EQ(screen.row(1)->txtLevel->text(), "等级9");
    EXPECT_EQ(screen.listOrder(),
              "Roof Goal Photo(hidden) Photo(Clone) Photo(Clone) Unlock Ground");
}

TEST(MainWindowTest, CreatingTheViewOfTheSameFactoryTwiceGivesNone) {
    MainScreen screen;
    game::FactoryViewMgr& views = game::FactoryViewMgr::Instance();
    ASSERT_NE(views.currentFactoryView, nullptr);
    // The screen has already built the view for lastFactoryInfo, so a second request returns null
    // and leaves the dictionary with its single entry.
    EXPECT_EQ(views.CreateView(views.lastFactoryInfo, 1), nullptr);
    EXPECT_EQ(views.factoryViewDic.size(), 1u);
}

TEST(MainWindowTest, FreshViewScrollsToAFloorWithoutPassingTheListHeight) {
    MainScreen screen;
    for (const char* key : {"1_2", "2_3", "1_3", "3_4", "2_4", "1_4"}) screen.UnlockFloor(key);
    game::MainWindow& window = screen.window();
    engine::RectTransform& list = *window.viewPort;
    const float height = list.rect().height;

    // The target is the row's distance down the list less one row height, never below 0. A row at
    // y -150 with height 200 gives 0, and one at y -300 gives 100.
    window.FreshView(screen.row(1), false);
    // The first row, under the roof, is shown with barely a move.
    const engine::RectTransform& first = *screen.row(1)->rect;
    EXPECT_FLOAT_EQ(list.anchoredPosition().y,
                    std::max(0.0f, std::abs(first.anchoredPosition().y) - first.rect().height));
    EXPECT_LT(list.anchoredPosition().y, first.rect().height / 2);

    // Back to the top, so the second scroll does not start from where the first one ended.
    list.SetAnchoredPosition({0, 0});
    window.FreshView(screen.row(6), false);
    const engine::RectTransform& sixth = *screen.row(6)->rect;
    // The scroll view keeps the list inside itself, so the furthest place is the list's end.
    const float furthest =
        height - screen.at("Root/Scroll").GetComponent<engine::RectTransform>()->rect().height;
    const float wanted = std::abs(sixth.anchoredPosition().y) - sixth.rect().height;
    // The smaller of the two wins. With the sixth row at y -1300 and 200 high, 1100 is wanted; a
    // list of 1600 in a scroll area of 700 can move only 900, so 900 is expected.
    EXPECT_FLOAT_EQ(list.anchoredPosition().y, std::min(wanted, furthest));
    EXPECT_LE(list.anchoredPosition().y, height);

    window.FreshView(nullptr, false);  // nothing happens for a floor without a row
    // Without a row the flag decides the outcome: true puts the list at y equal to its full
    // height, not at the furthest place worked out above.
    window.FreshView(nullptr, true);
    EXPECT_FLOAT_EQ(list.anchoredPosition().y, height);
}

TEST(MainWindowTest, TheFingerMovesToEachControlItIsSentToAndHidesInPlace) {
    MainScreen screen;
    engine::GameObject& merge = screen.at("Root/Bottom/BtnMerge");
    engine::GameObject& unlock = screen.at("Root/Scroll/Viewport/Unlock");
    game::Send::SendMsg(game::SendType::FreshFingerPos,
                        {game::Payload::Ref<engine::GameObject>(&merge)});
    // One finger object serves all controls; it is moved by changing its parent, so this pointer
    // stays good after the second message.
    engine::GameObject* finger = screen.window().Finger;
    EXPECT_EQ(finger->parent(), &merge);
    EXPECT_TRUE(finger->activeSelf());
    game::Send::SendMsg(game::SendType::FreshFingerPos,
                        {game::Payload::Ref<engine::GameObject>(&unlock)});
    EXPECT_EQ(finger->parent(), &unlock);
    const engine::RectF ring = WindowBox(*finger->Find("Ring"));
    const engine::RectF target = WindowBox(unlock);
    EXPECT_NEAR(ring.x + ring.w / 2, target.x + target.w / 2, 0.5f) << "at the control's middle";
    EXPECT_NEAR(ring.y + ring.h / 2, target.y + target.h / 2, 0.5f);
    screen.window().HideFinger();
    EXPECT_FALSE(finger->activeSelf());
    // Hiding only switches the object off and leaves it under the last control.
    EXPECT_EQ(finger->parent(), &unlock);
}

}  // namespace

namespace {

TEST(MainWindowTest, TheTutorialStartsWithTheFingerOnTheMergeButton) {
    MainScreen screen;
    ASSERT_TRUE(game::GuideMgr::Instance().GuideCheck(game::GuideState::Merge));
    EXPECT_EQ(screen.window().Finger->parent(), &screen.at("Root/Bottom/BtnMerge"));
    EXPECT_TRUE(screen.window().Finger->activeSelf());
    // The finger is on the bottom bar's button, yet clicking the list's Unlock button moves the
    // tutorial on as well.
    ASSERT_TRUE(screen.click(screen.at("Root/Scroll/Viewport/Unlock")));
    EXPECT_TRUE(game::GuideMgr::Instance().GuideCheck(game::GuideState::FusionClick));
}

// The finger says what to do in words, and its hand leaves the button's label readable.
TEST(MainWindowTest, TheFingerSaysWhatToDoAndLeavesTheLabelReadable) {
    MainScreen screen;
    ASSERT_TRUE(game::GuideMgr::Instance().GuideCheck(game::GuideState::Merge));
    screen.game.RunFrames(1);
    engine::GameObject& finger = *screen.window().Finger;
    engine::GameObject& hint = *screen.window().guideHint_;
    EXPECT_EQ(TextAt(hint, "txtHint"), "点这里合成新动物");
    const engine::RectF hand = WindowBox(*finger.Find("Hand"));
    const engine::RectF label = WindowBox(screen.at("Root/Bottom/BtnMerge/Text"));
    EXPECT_FALSE(Overlap(hand, label)) << "the hand covers the Merge label";
    EXPECT_FALSE(Overlap(WindowBox(hint), label));

    // The hint is already showing, so this also checks that a language change rewrites text on
    // screen.
    game::ShellSettings::Instance().SetLanguage(game::Language::English);
    EXPECT_EQ(TextAt(hint, "txtHint"), "Tap here to merge a new animal");
    // Other tests compare against Chinese text, such as the level label, so the language goes back
    // before the test ends.
    game::ShellSettings::Instance().SetLanguage(game::Language::Chinese);
}

// Whether the whole box shows: no scroll view around the object cuts it.
bool Unclipped(engine::GameObject& object) {
    engine::UiLayout::Ensure();
    const auto node = engine::UiWalker::NodeOf(object);
    // An object without a node counts as cut, while a node without a clip counts as fully shown.
    if (!node) return false;
    if (!node->clip) return true;
    const engine::RectF box = engine::UiWalker::WindowBox(*node);
    const engine::RectF& clip = *node->clip;
    return box.x >= clip.x && box.y >= clip.y && box.x + box.w <= clip.x + clip.w &&
           box.y + box.h <= clip.y + clip.h;
}

// Allows half a pixel of rounding on each side: with the outer box starting at x 100, an inner x
// of 99.6 passes and 99.4 does not.
bool Inside(const engine::RectF& inner, const engine::RectF& outer) {
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
           inner.x + inner.w <= outer.x + outer.w + 0.5f &&
           inner.y + inner.h <= outer.y + outer.h + 0.5f;
}

// The line of text sits above the control the finger points at, inside that control's window;
// in a scrolled list (the merge window's animals, the barn's rows) the hand sits on the item,
// and the line stays out of the list's clip and follows the item as the list scrolls.
TEST(MainWindowTest, TheLineOfTextShowsAboveItsControlInsideItsWindow) {
    // reach is a plain function pointer, so its lambdas cannot capture and must get everything
    // from the MainScreen they are given. A failed ASSERT in one of them leaves only that lambda,
    // not the test.
    struct Case {
        const char* name;
        void (*reach)(MainScreen&);  // brings the tutorial to the step
        const char* window;          // the window holding the control
    };
    const Case cases[] = {
        {"bottom bar's merge button", [](MainScreen&) {}, "Win_MainWindow"},
        {"merge window's animals",
         [](MainScreen& screen) {
             ASSERT_TRUE(screen.click(screen.at("Root/Scroll/Viewport/Unlock")));
             screen.game.RunSeconds(0.6);
             ASSERT_TRUE(game::GuideMgr::Instance().GuideCheck(game::GuideState::FusionClick));
         },
         "Win_FusionWindow"},
        {"merge window's merge button",
         [](MainScreen& screen) {
             ASSERT_TRUE(screen.click(screen.at("Root/Scroll/Viewport/Unlock")));
             screen.game.RunSeconds(0.6);
             // Fetched after the click that opens the window and the time run for it.
             game::FusionWindow& fusion = *game::FusionWindow::Instance();
             for (int i = 0; i < 2; ++i) {
                 // The finger's parent is read afresh on each pass, after a frame has run, so the
                 // second click goes to whichever animal the finger is on by then.
                 screen.game.RunFrames(1);
                 ASSERT_TRUE(screen.click(*screen.window().Finger->parent()->Find("content")));
             }
             ASSERT_TRUE(game::GuideMgr::Instance().GuideCheck(game::GuideState::MergeClick));
             ASSERT_EQ(screen.window().Finger->parent(), &fusion.btnMerge->gameObject());
         },
         "Win_FusionWindow"},
        {"barn's rows",
         [](MainScreen& screen) {
             screen.UnlockFloor("1_2");
             game::GuideMgr::Instance().FreshGuideState(game::GuideState::AnimalUpgrade);
             // Starting from no gold makes the next call a change from too poor to rich enough,
             // which is what lights the button and brings the finger.
             game::CurrencyMgr::Instance().SetGold(0);
             game::CurrencyMgr::Instance().SetGold(1e9);  // the upgrade button lights up
         },
         "Win_MainWindow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so that a step reached in one does not carry over to the
        // next.
        MainScreen screen;
        c.reach(screen);
        screen.game.RunFrames(2);
        engine::GameObject& finger = *screen.window().Finger;
        ASSERT_NE(finger.parent(), nullptr);
        engine::GameObject& item = *finger.parent();

        engine::GameObject* hint = screen.window().guideHint_;
        ASSERT_NE(hint, nullptr);
        ASSERT_TRUE(hint->activeInHierarchy()) << "the step's text is left out";
        EXPECT_FALSE(TextAt(*hint, "txtHint").empty());
        EXPECT_TRUE(Unclipped(*hint)) << "the list cuts the line of text";
        const engine::RectF line = WindowBox(*hint);
        const engine::RectF target = WindowBox(item);
        EXPECT_FALSE(Overlap(line, target)) << "the line covers its item";
        // Window y grows downwards, so above means that the line's bottom edge is at or before the
        // item's top: a line at y 400 and 40 high ends at 440, which clears an item at 450.
        EXPECT_LE(line.y + line.h, target.y + 0.5f) << "the line is above its item";
        engine::GameObject* window = &item;  // the root of the window holding the list
        while (window && window->name() != "Root") window = window->parent();
        ASSERT_NE(window, nullptr);
        // The walk stops at Root, and the window's own name is on the object that holds Root.
        EXPECT_EQ(window->parent()->name(), c.window);
        EXPECT_TRUE(Inside(line, WindowBox(*window))) << "the line leaves its window";

        // A list scrolls: the hand stays on the item, and the line above it.
        engine::GameObject* list = &item;
        while (list && !list->GetComponent<engine::ScrollRect>()) list = list->parent();
        // Controls outside a scroll view have nothing to scroll and skip this part.
        if (list != nullptr) {
            EXPECT_TRUE(Overlap(WindowBox(*finger.Find("Hand")), WindowBox(item)));
            list->GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0.5f, 0.5f});
            screen.game.RunFrames(2);
            const engine::RectF movedItem = WindowBox(item);
            const engine::RectF movedLine = WindowBox(*hint);
            // A list that has no room to scroll leaves its item in place, and then there is no
            // movement to compare.
            if (movedItem.x != target.x || movedItem.y != target.y) {
                // The gap between line and item must survive the scroll. A line ending at 440 over
                // an item at 450 gives -10; once the item is at 250, the line should end within a
                // pixel of 240.
                EXPECT_NEAR(movedLine.y + movedLine.h - movedItem.y, line.y + line.h - target.y,
                            1.0f);
            }
        }

        // The hint has no hide call of its own here; putting the finger away must take it off the
        // screen too.
        screen.window().HideFinger();
        EXPECT_FALSE(hint->activeInHierarchy());
    }
}

TEST(MainWindowTest, ASavedStepPointsTheFingerAgainAfterARestart) {
    struct Case {
        game::GuideState step;
        int floorID;
        const char* control;
    };
    // Each control is a path below the floor row's ItemGO, and floorID picks the row.
    for (const Case& c : {Case{game::GuideState::ShowClick, 2, "window/btnBG"},
                          Case{game::GuideState::SkinClick, 1, "window/btnSwitch"}}) {
        SCOPED_TRACE(c.control);
        MainScreen screen;
        for (const char* key : {"1_2", "2_3", "2_1"}) screen.UnlockFloor(key);  // 2_1: a skin
        // The step is set before the restart and checked after it, so it has to come back from
        // what was saved.
        game::GuideMgr::Instance().FreshGuideState(c.step);
        ASSERT_TRUE(screen.game.Restart());
        screen.game.RunSeconds(0.5);
        ASSERT_TRUE(game::GuideMgr::Instance().GuideCheck(c.step));
        // The window and the row are looked up again here, with no pointer held over from before
        // the restart.
        EXPECT_EQ(screen.window().Finger->parent(), screen.row(c.floorID)->ItemGO->Find(c.control));
        EXPECT_TRUE(screen.window().Finger->activeInHierarchy());
    }
}

TEST(MainWindowTest, AnUpgradeAtTheUpgradeStepMovesTheTutorialToTheSkin) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    game::GuideMgr::Instance().FreshGuideState(game::GuideState::AnimalUpgrade);
    game::CurrencyMgr::Instance().SetGold(0);
    game::CurrencyMgr::Instance().SetGold(1e9);  // the button lights up: the finger goes to it
    game::FloorView& row = *screen.row(1);
    EXPECT_EQ(screen.window().Finger->parent(), &row.btnUpgrade->gameObject());
    // The click must land on the lit button, since it is the upgrade itself that ends this step.
    ASSERT_TRUE(screen.click(row.btnUpgrade->gameObject()));
    EXPECT_TRUE(game::GuideMgr::Instance().GuideCheck(game::GuideState::SkinClick));
    // Only 1_2 is open, so floor 1 has no second skin yet and there is nothing for the finger to
    // show.
    EXPECT_FALSE(screen.window().Finger->activeInHierarchy()) << "the skin step starts hidden";
}

TEST(MainWindowTest, TheSkinSwitchEndsTheTutorialAndPutsTheFingerAway) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    // The step comes before the skin is gained, so it is the unlock below that brings the finger
    // out on the switch button.
    game::GuideMgr::Instance().FreshGuideState(game::GuideState::SkinClick);
    screen.UnlockFloor("2_1");  // the reverse pair: floor 1 gains its skin
    game::FloorView& row = *screen.row(1);
    ASSERT_EQ(screen.window().Finger->parent(), &row.btnSwitch->gameObject());
    ASSERT_TRUE(screen.window().Finger->activeInHierarchy());
    ASSERT_TRUE(screen.click(row.btnSwitch->gameObject()));
    // Guide() turning false means that no tutorial is running any more, which goes further than
    // leaving the SkinClick step.
    EXPECT_FALSE(game::GuideMgr::Instance().Guide());
    EXPECT_FALSE(screen.window().Finger->activeInHierarchy());
}

}  // namespace

namespace {

TEST(MainWindowTest, AReleasedRowIsReusedBeforeANewOneIsMade) {
    MainScreen screen;
    screen.UnlockFloor("1_2");
    screen.UnlockFloor("2_3");
    game::FactoryView& view = *game::FactoryViewMgr::Instance().currentFactoryView;
    game::FloorView* second = view.GetFloorViewWithID(2);
    // Releasing a row takes it out of the lookup by ID, clears its FloorInfo and switches its
    // object off, but the FloorView itself lives on, so the pointer in second can still be read.
    view.HideFloorView(2);
    EXPECT_EQ(view.GetFloorViewWithID(2), nullptr);
    EXPECT_EQ(second->FloorInfo, nullptr);
    EXPECT_FALSE(second->ItemGO->activeSelf());

    // No floor is named in the call: floor 2 is open without a row, so it gets one, and the
    // released view is taken for it.
    view.CreateFloorView();
    EXPECT_EQ(view.GetFloorViewWithID(2), second);
    EXPECT_EQ(second->FloorInfo, &screen.floor(2));
    // floorViewList holds the released rows waiting for reuse, so it empties once the row is
    // taken, while the window's floorList stays at two.
    EXPECT_TRUE(view.floorViewList.empty());
    EXPECT_EQ(screen.window().floorList.size(), 2u);

    view.ClearData();
    EXPECT_EQ(view.State, game::ItemState::None);
    EXPECT_TRUE(view.floorViewDic.empty());
    // Clearing releases both rows for reuse instead of dropping them: they leave the dictionary
    // and join the waiting list.
    EXPECT_EQ(view.floorViewList.size(), 2u);
}

TEST(MainWindowTest, TheSignOnTheRoofNamesTheFactory) {
    MainScreen screen;
    const auto* name =
        screen.at("Root/Scroll/Viewport/Roof/Sign/txtName").GetComponent<engine::Text>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "养鸡场");  // the map table's name of the first factory
    // The sign is not reopened or refreshed by hand, so the same Text must follow the language
    // change.
    game::ShellSettings::Instance().SetLanguage(game::Language::English);
    EXPECT_EQ(name->text(), "Chicken farm");
    game::ShellSettings::Instance().SetLanguage(game::Language::Chinese);
}

}  // namespace
