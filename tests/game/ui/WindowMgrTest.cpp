/*
 * Exercises the window manager from loading a template to closing the window: hook order, layers,
 * groups, animations, masks and failed lookups. Each test writes its window templates first, then
 * opens and closes windows by class or name, and reads the results from the recorded hooks, the
 * manager's lists and the scene objects. Animated cases step the headless host by hand, so states
 * between start and end can be checked. Templates have to be written before a window is first
 * asked for, because the manager remembers a failed lookup.
 */
#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowInfo.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/ui/WindowTestSupport.h"

namespace {

using engine::Log;
using engine::LogLevel;
using game::BaseWindow;
using game::UIMaskState;
using game::WindowMgr;
using windowtest::HooksOf;
using windowtest::Recorded;
using Strings = std::vector<std::string>;

// The classes add nothing of their own; distinct types give each window its own instance and its
// own prefix in the hook record. How a window behaves comes from the template a test writes for
// it.
class GroupA : public Recorded<GroupA> {};
class GroupB : public Recorded<GroupB> {};
class Loose : public Recorded<Loose> {};
class Shown : public Recorded<Shown> {};
class MaskedA : public Recorded<MaskedA> {};
class MaskedB : public Recorded<MaskedB> {};
class MaskedC : public Recorded<MaskedC> {};

class WindowMgrTest : public windowtest::WindowFixture {
protected:
    static WindowMgr& Mgr() { return WindowMgr::Instance(); }

    template <typename T>
    static T& Window() {
        // Instance loads the window if it is not there yet, so merely calling this can run
        // InitCtrl.
        T* window = T::Instance();
        // EXPECT is used because the ASSERT macros only work in functions returning void.
        EXPECT_NE(window, nullptr);
        return *window;
    }
};

TEST_F(WindowMgrTest, OpeningAndClosingRunTheHooksInOrder) {
    WriteWindow("Shown", "");
    Shown& window = Window<Shown>();
    // Loading runs InitCtrl alone and leaves the window hidden; the other hooks wait for the
    // opening.
    EXPECT_EQ(HooksOf("Shown"), Strings{"InitCtrl"});
    EXPECT_FALSE(window.gameObject().activeSelf());

    Mgr().OpenWindow<Shown>();
    EXPECT_EQ(HooksOf("Shown"), (Strings{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen"}));
    EXPECT_TRUE(window.hasOpen);
    EXPECT_TRUE(window.gameObject().activeSelf());
    EXPECT_EQ(Mgr().openList, Strings{"Shown"});

    Mgr().OpenWindow<Shown>();  // already open: nothing happens
    Mgr().CloseWindow<Shown>();
    Mgr().CloseWindow<Shown>();  // already closed: nothing happens
    // The repeated calls add no entries, and closing starts with ClearMsg before OnPreClose.
    EXPECT_EQ(HooksOf("Shown"), (Strings{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen", "ClearMsg",
                                         "OnPreClose", "OnClose"}));
    EXPECT_FALSE(window.hasOpen);
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_TRUE(Mgr().openList.empty());
    EXPECT_EQ(&Window<Shown>(), &window) << "the same window opens again";
}

TEST_F(WindowMgrTest, WindowsLiveInTheCanvasOfTheirLayer) {
    // Without a windowType the window goes to the normal layer.
    WriteWindow("Loose", "");
    WriteWindow("GroupA", R"("windowType": "Modal")");
    WriteWindow("GroupB", R"("windowType": "Tips")");
    WriteWindow("Shown", R"("windowType": "System")");
    const struct {
        BaseWindow* window;
        const char* layer;
    } cases[] = {{&Window<Loose>(), "NormalPanel"},
                 {&Window<GroupA>(), "ModalPanel"},
                 {&Window<GroupB>(), "TipsPanel"},
                 {&Window<Shown>(), "SystemPanel"}};
    for (const auto& c : cases) {
        engine::GameObject* parent = c.window->gameObject().parent();
        ASSERT_NE(parent, nullptr) << c.layer;
        EXPECT_EQ(parent->name(), c.layer);
        EXPECT_EQ(parent->parent(), &game::UIRootTwoD::Instance()->gameObject());
    }
    // The object is named after the template file, not after the "Win" that WriteWindow puts in
    // the template's name field.
    EXPECT_EQ(Window<Loose>().gameObject().name(), "Win_Loose");
}

TEST_F(WindowMgrTest, OpeningAWindowClosesTheOthersOfItsGroupOnly) {
    // Only A gets a closing animation, so that the stretch between the start and the end of its
    // closing can be observed.
    WriteWindow("GroupA", R"("group": 2, "closeAnimType": "Scale")");
    WriteWindow("GroupB", R"("group": 2)");
    WriteWindow("Loose", "");
    Mgr().OpenWindow<Loose>();
    Mgr().OpenWindow<GroupA>();
    Mgr().OpenWindow<GroupB>();

    GroupA& a = Window<GroupA>();
    EXPECT_FALSE(a.hasOpen) << "counts as closed from the start of its closing";
    EXPECT_TRUE(a.gameObject().activeSelf()) << "still playing its closing animation";
    EXPECT_EQ(Mgr().openList, (Strings{"Loose", "GroupB"}));
    engine::GameObject& b = Window<GroupB>().gameObject();
    // Later siblings are drawn over earlier ones, so the last index is the front.
    EXPECT_EQ(b.GetSiblingIndex(), b.parent()->childCount() - 1) << "B is drawn on top";

    // Long enough for the closing animation to end; only then is the object switched off and
    // OnClose run.
    RunSeconds(0.4);
    EXPECT_FALSE(a.gameObject().activeSelf());
    EXPECT_EQ(HooksOf("GroupA").back(), "OnClose");
    EXPECT_TRUE(Window<Loose>().hasOpen) << "group 0 is no group";

    Mgr().CloseGroupWindow(2);
    EXPECT_TRUE(Window<Loose>().hasOpen);
    // Opening a window leaves those with group 0 alone, but naming 0 explicitly does close them,
    // and Loose has that value by default.
    Mgr().CloseGroupWindow(0);
    EXPECT_FALSE(Window<Loose>().hasOpen);
}

TEST_F(WindowMgrTest, ReopeningDoesNotBringAnOpenWindowToTheFront) {
    WriteWindow("GroupA", "");
    WriteWindow("GroupB", "");
    Mgr().OpenWindow<GroupA>();
    Mgr().OpenWindow<GroupB>();
    // A is already open, so this call neither moves it among its siblings nor changes the open
    // list.
    Mgr().OpenWindow<GroupA>();
    EXPECT_LT(Window<GroupA>().gameObject().GetSiblingIndex(),
              Window<GroupB>().gameObject().GetSiblingIndex());
    EXPECT_EQ(Mgr().openList, (Strings{"GroupA", "GroupB"}));
}

TEST_F(WindowMgrTest, ClosingDuringTheScaleOpeningNeverRunsOnOpen) {
    WriteWindow("Shown", R"("openAnimType": "Scale", "closeAnimType": "Scale", "animTime": 0.3)");
    Mgr().OpenWindow<Shown>();
    Shown& window = Window<Shown>();
    // The start pose is set within the opening call, before any frame has run, so the window never
    // flashes at full size.
    EXPECT_EQ(window.transform().localScale().x, 0.0f);
    // Eight frames of 0.02, about halfway through the 0.3 second opening.
    RunSeconds(0.16);
    const float halfOpen = window.transform().localScale().x;
    // The bounds are loose on purpose, so the check does not depend on the exact easing curve.
    EXPECT_GT(halfOpen, 0.1f);
    EXPECT_LT(halfOpen, 0.95f);

    Mgr().CloseWindow<Shown>();
    // A closing that began from full scale would still be above halfOpen after this one frame.
    host->RunOneFrame();
    EXPECT_LT(window.transform().localScale().x, halfOpen)
        << "the closing starts from where the opening was";
    RunSeconds(0.4);
    // OnOpen belongs to the end of the opening animation, so interrupting that drops it, while the
    // closing hooks still run in full.
    EXPECT_EQ(HooksOf("Shown"),
              (Strings{"InitCtrl", "OnPreOpen", "InitMsg", "ClearMsg", "OnPreClose", "OnClose"}));
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_EQ(window.transform().localScale().x, 0.0f);

    // Opening during the closing animation likewise drops the pending OnClose.
    Mgr().OpenWindow<Shown>();
    RunSeconds(0.4);
    Mgr().CloseWindow<Shown>();
    // Only a third of the 0.3 second closing has played when the window is opened again.
    RunSeconds(0.1);
    Mgr().OpenWindow<Shown>();
    RunSeconds(0.4);
    EXPECT_TRUE(window.gameObject().activeSelf());
    EXPECT_EQ(window.transform().localScale().x, 1.0f);
    EXPECT_EQ(HooksOf("Shown").back(), "OnOpen");
}

// Each opening animation ends at the open pose after animTime of real time, the game paused.
TEST_F(WindowMgrTest, OpeningAnimationsRunOnRealTime) {
    WriteWindow("Shown", R"("openAnimType": "Position", "closeAnimType": "Position",
                            "defaultPos": [0, -2000, 0], "openPos": [0, 50, 0], "animTime": 0.3)");
    WriteWindow("GroupA", R"("openAnimType": "Alpha", "closeAnimType": "Alpha")");
    WriteWindow("GroupB", R"("openAnimType": "ScaleAndAlpha", "closeAnimType": "ScaleAndAlpha")");
    // Scaled time now stands still, so the animations below can only advance on real time.
    engine::Time::setTimeScale(0.0f);
    Mgr().OpenWindow<Shown>();
    Mgr().OpenWindow<GroupA>();
    Mgr().OpenWindow<GroupB>();
    // Each animation has put its window in the starting pose already, without a frame: below the
    // screen, transparent, or both transparent and at scale zero.
    EXPECT_EQ(Window<Shown>().transform().localPosition().y, -2000.0f);
    EXPECT_EQ(Window<GroupA>().canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(Window<GroupB>().canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(Window<GroupB>().transform().localScale().x, 0.0f);
    // 0.15 rounds up to 8 frames, or 0.16 seconds, which is inside the 0.3 second move. The 0.2
    // below adds 10 more, reaching 0.36 and passing its end.
    RunSeconds(0.15);
    EXPECT_GT(Window<Shown>().transform().localPosition().y, -2000.0f);
    EXPECT_LT(Window<Shown>().transform().localPosition().y, 50.0f);
    EXPECT_TRUE(HooksOf("Shown").back() != "OnOpen");
    RunSeconds(0.2);
    EXPECT_EQ(Window<Shown>().transform().localPosition().y, 50.0f);
    EXPECT_EQ(Window<GroupA>().canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(Window<GroupB>().canvasGroup->alpha(), 1.0f);
    EXPECT_EQ(Window<GroupB>().transform().localScale().x, 1.0f);
    for (const char* cls : {"Shown", "GroupA", "GroupB"})
        EXPECT_EQ(HooksOf(cls).back(), "OnOpen") << cls;

    Mgr().CloseWindow<Shown>();
    Mgr().CloseWindow<GroupA>();
    Mgr().CloseWindow<GroupB>();
    RunSeconds(0.35);
    // Closing runs the position back to defaultPos, the same place the opening started from.
    EXPECT_EQ(Window<Shown>().transform().localPosition().y, -2000.0f);
    EXPECT_EQ(Window<GroupA>().canvasGroup->alpha(), 0.0f);
    EXPECT_EQ(Window<GroupB>().canvasGroup->alpha(), 0.0f);
    for (const char* cls : {"Shown", "GroupA", "GroupB"})
        EXPECT_EQ(HooksOf(cls).back(), "OnClose") << cls;
    // A combined scale and alpha animation must leave no tween running once its window has closed.
    EXPECT_EQ(engine::TweenManager::Main().ActiveCount(), 0u) << "the side fades ended too";
}

TEST_F(WindowMgrTest, CustomAnimationsAreReportedAndCompleteAtOnce) {
    WriteWindow("Shown", R"("openAnimType": "Custom", "closeAnimType": "Custom")");
    Mgr().OpenWindow<Shown>();
    Mgr().CloseWindow<Shown>();
    // No frame runs in this test, so the full sequence shows that an unimplemented animation
    // finishes inside the call instead of leaving the window half open.
    EXPECT_EQ(HooksOf("Shown"), (Strings{"InitCtrl", "OnPreOpen", "InitMsg", "OnOpen", "ClearMsg",
                                         "OnPreClose", "OnClose"}));
    int reported = 0;
    // Each match adds 1, so the total below is one report for the opening and one for the closing.
    for (const engine::LogLine& line : Log::Captured())
        reported += line.level == LogLevel::Error && line.text == "未实现";
    EXPECT_EQ(reported, 2);
}

TEST_F(WindowMgrTest, MasksAreLentFromAPoolThatOnlyGrows) {
    for (const char* cls : {"MaskedA", "MaskedB", "MaskedC"}) WriteWindow(cls, R"("mask": true)");
    Mgr().OpenWindow<MaskedA>();
    Mgr().OpenWindow<MaskedB>();
    // The masks are kept here as well, because a window drops its own pointer when it closes.
    auto maskA = Window<MaskedA>().mask;
    auto maskB = Window<MaskedB>().mask;
    ASSERT_TRUE(maskA && maskB);
    EXPECT_NE(maskA, maskB);
    // The casts give both list entries one type, which a braced list in a range-for needs.
    for (BaseWindow* window : {static_cast<BaseWindow*>(&Window<MaskedA>()),
                               static_cast<BaseWindow*>(&Window<MaskedB>())}) {
        engine::GameObject& mask = *window->mask->ItemGO;
        EXPECT_EQ(mask.name(), "Mask");
        EXPECT_TRUE(mask.activeSelf());
        EXPECT_EQ(mask.parent(), window->gameObject().parent());
        // A mask at index 2 belongs to a window at index 3, so it covers what lies below that
        // window and not the window itself.
        EXPECT_EQ(mask.GetSiblingIndex() + 1, window->gameObject().GetSiblingIndex())
            << "directly behind";
        EXPECT_EQ(window->mask->State, UIMaskState::Use);
    }

    Mgr().CloseWindow<MaskedA>();
    EXPECT_EQ(Window<MaskedA>().mask, nullptr);
    // A returned mask is hidden and marked free, but its object stays for the next borrower.
    EXPECT_EQ(maskA->State, UIMaskState::None);
    EXPECT_FALSE(maskA->ItemGO->activeSelf());

    Mgr().OpenWindow<MaskedC>();
    EXPECT_EQ(Window<MaskedC>().mask, maskA) << "the freed mask is reused";
    // Three windows have used masks, yet never more than two at once, so two were enough.
    EXPECT_EQ(Mgr().maskItemViewList.size(), 2u);
}

TEST_F(WindowMgrTest, AnEmptyAreaBehindTheContentClosesTheWindow) {
    WriteWindow("Shown", R"("closeOnEmpty": true)");
    WriteWindow("Loose", "");
    Shown& window = Window<Shown>();
    ASSERT_TRUE(window.emptyClose);
    EXPECT_EQ(window.emptyClose->name(), "EmptyClose");
    // Index 0 puts the area under its siblings, so it takes only the clicks they leave.
    EXPECT_EQ(window.emptyClose->GetSiblingIndex(), 0) << "behind the content";
    EXPECT_EQ(window.emptyClose->parent(), &window.gameObject());
    EXPECT_FALSE(Window<Loose>().emptyClose);

    Mgr().OpenWindow<Shown>();
    host->RunOneFrame();
    EXPECT_TRUE(engine::EventSystem::Click(*window.emptyClose));
    EXPECT_FALSE(window.hasOpen);
    // No closing animation is set, so OnClose has already run when the click returns.
    EXPECT_EQ(HooksOf("Shown").back(), "OnClose");
}

TEST_F(WindowMgrTest, AMissingTemplateIsLookedForOnce) {
    EXPECT_EQ(Mgr().GetWindow("Absent"), nullptr);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "Failed UIPrb_Local from ui/Win_Absent"));
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "无法获得窗口Absent资源！"));
    // The load errors of the first lookup are dropped, so that any line captured from here on
    // comes from the two closings.
    Log::ClearCapture();
    Mgr().CloseWindow("Absent");
    Mgr().CloseWindow("Absent");
    const std::vector<engine::LogLine> lines = Log::Captured();
    // Exactly one line per call proves that neither closing tried to load the template again.
    ASSERT_EQ(lines.size(), 2u);
    for (const engine::LogLine& line : lines)
        EXPECT_EQ(line.text, "open window fail window is null Absent");
    EXPECT_TRUE(Mgr().allList.contains("Absent"));
}

TEST_F(WindowMgrTest, ATemplateWithoutItsWindowComponentCannotBeOpened) {
    // Written with Write because WriteWindow would add the window component that has to be absent
    // here.
    Write("ui/Win_Bare.json", R"({"name": "Bare", "components": [{"type": "Image"}]})");
    EXPECT_EQ(Mgr().GetWindow("Bare"), nullptr);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "预制上没有挂对应的脚本:Bare"));
    Log::ClearCapture();
    Mgr().CloseWindow("Bare");
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "open window fail window is null Bare"));
}

TEST_F(WindowMgrTest, ClosingAWindowNeverOpenedOnlyMakesItHidden) {
    WriteWindow("Loose", "");
    // Closing a window not yet loaded loads it first, which explains the InitCtrl below, but runs
    // no closing hooks.
    Mgr().CloseWindow<Loose>();
    ASSERT_TRUE(Mgr().allList.contains("Loose"));
    // Read from the list instead of through Instance, which could load the window itself and hide
    // a failure. The ASSERT above matters, since operator[] would insert an empty entry for a
    // missing key.
    BaseWindow& window = *Mgr().allList["Loose"];
    EXPECT_FALSE(window.gameObject().activeSelf());
    EXPECT_EQ(window.gameObject().parent()->name(), "NormalPanel");
    EXPECT_EQ(HooksOf("Loose"), Strings{"InitCtrl"});
}

TEST_F(WindowMgrTest, ASecondUiRootRemovesItself) {
    game::UIRootTwoD* first = game::UIRootTwoD::Instance();
    ASSERT_NE(first, nullptr);
    engine::GameObject& second = engine::Scene::CreateGameObject("Another");
    second.AddComponent<game::UIRootTwoD>();
    // The object is already marked destroyed when AddComponent returns, without waiting for a
    // frame.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(game::UIRootTwoD::Instance(), first);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Info, " UIRoot2D Already Awaked !!! "));
}

}  // namespace
