// In English no Chinese is left on any screen, and no English label is wider or taller than
// its control at the default window size.
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/economy/CurrencyMgr.h"
#include "game/features/FlyRewardType.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/CEOUpgradeWindow.h"
#include "game/screens/CEOWindow.h"
#include "game/screens/FlyRewardWindow.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/LoadingWindow.h"
#include "game/screens/MissionWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/OfflineWindow.h"
#include "game/screens/RateWindow.h"
#include "game/screens/ResetFloorWindow.h"
#include "game/screens/SettingsWindow.h"
#include "game/screens/ShopWindow.h"
#include "game/screens/ShowWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/TextTable.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

using game::WindowMgr;

// Walks up the parents and puts each name in front, giving a path such as Root/btnSettings from
// the topmost object down, so a failure message tells which label is meant.
std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* o = object.parent(); o; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

// Visits depth first, an object before its children. An inactive object ends the walk for its
// whole branch, so closed windows and hidden panels are not judged, and empty texts are passed
// over.
void ForEachShownText(engine::GameObject& object,
                      const std::function<void(engine::GameObject&, engine::Text&)>& visit) {
    if (!object.activeInHierarchy()) return;
    if (auto* text = object.GetComponent<engine::Text>(); text && !text->text().empty())
        visit(object, *text);
    for (const auto& child : object.children()) ForEachShownText(*child, visit);
}

engine::GameObject& UiRoot() {
    return game::UIRootTwoD::Instance()->gameObject();
}

// What is wrong with the shown labels: Chinese left, or a label larger than its rect.
std::vector<std::string> Problems() {
    // The rects read below come from the layout pass, so it has to be up to date before the walk
    // starts.
    engine::UiLayout::Ensure();
    std::vector<std::string> problems;
    ForEachShownText(UiRoot(), [&](engine::GameObject& object, engine::Text& text) {
        if (game::HasChinese(text.text())) {
            problems.push_back("Chinese: " + PathOf(object) + " \"" + text.text() + "\"");
            // A label still in Chinese is reported once and not measured, since its size says
            // nothing about the English one.
            return;
        }
        const auto* rect = object.GetComponent<engine::RectTransform>();
        // Without a RectTransform there is no box to compare with.
        if (!rect) return;
        const engine::Rect box = rect->laidOutRect();
        // A line may stand a little taller than its box (the font's line gap), as the Chinese
        // labels do; a line too long, or a wrapped line more, is an overflow.
        const engine::Vec2 need = text.PreferredSize(text.wrap() ? box.width : 1e6f);
        // A text that does not wrap was measured with a practically endless width, so only its
        // width is judged here, with one unit of slack for rounding.
        const bool tooWide = !text.wrap() && need.x > box.width + 1.0f;
        // A wrapping text was measured at the width of its box, so only the height can overflow.
        // At font size 20 in a box 40 high, up to 46 is accepted, while a further line beyond a
        // full box goes over that.
        const bool tooTall = text.wrap() && need.y > box.height + 0.3f * text.fontSize();
        if (tooWide || tooTall) {
            problems.push_back("Overflow: " + PathOf(object) + " \"" + text.text() + "\" needs " +
                               std::to_string(need.x) + "x" + std::to_string(need.y) + " in " +
                               std::to_string(box.width) + "x" + std::to_string(box.height));
        }
    });
    return problems;
}

// One row of the screen table: the name marks failures through SCOPED_TRACE, open brings the
// window up with whatever data it needs, and close takes it away before the next row.
struct Screen {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
};

// Makes the row for a window that needs no data before it opens. Windows that must be told what to
// show spell out their own open function in the table.
template <typename T>
Screen Plain(const char* name) {
    return {name, [] { WindowMgr::Instance().OpenWindow<T>(); },
            [] { WindowMgr::Instance().CloseWindow<T>(); }};
}

TEST(English, NoChineseAndNoOverflowOnAnyScreen) {
    screens_test::MainScreen screen;
    // A second floor and large balances put real rows and long numbers on the main screen, so its
    // labels are measured with something in them.
    screen.UnlockFloor("1_2");
    game::CurrencyMgr::Instance().SetGold(123456789);
    game::CurrencyMgr::Instance().SetDiamond(4321);
    screen.game.RunSeconds(1.0);

    // Switched in the settings, as a player would: every visible text changes at once.
    WindowMgr::Instance().OpenWindow<game::SettingsWindow>();
    screen.game.RunSeconds(0.5);
    ASSERT_TRUE(screen.click(game::SettingsWindow::Instance()->btnLanguage->gameObject()));
    // The rest of the test means nothing in Chinese, so it stops here if the click did not switch
    // the language.
    ASSERT_EQ(game::ShellSettings::Instance().language(), game::Language::English);
    screen.game.RunFrames(1);
    {
        SCOPED_TRACE("the settings and the main screen right after the switch");
        for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
    }
    // Shown directly instead of through the reset button, because only the labels of the question
    // matter here.
    game::SettingsWindow::Instance()->confirm->SetActive(true);
    screen.game.RunFrames(1);
    {
        SCOPED_TRACE("the reset question");
        for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
    }
    WindowMgr::Instance().CloseWindow<game::SettingsWindow>();
    // Lets the settings window finish closing, so its labels are not counted against the first
    // screen of the table.
    screen.game.RunSeconds(0.5);

    // The lambda for the rank up screen copies this pointer; the floor itself belongs to the
    // running game.
    game::FloorInfo* floor = &screen.floor(1);
    // Rows with data set it before the window opens, so the labels are filled when they are
    // measured. The offline time is 3 h 12 min, or 11520 s, which needs both hours and minutes in
    // its label. The toast is handed Chinese on purpose: its row passes only if the tip no longer
    // shows Chinese on the screen. Its close does nothing, as there is no window call to undo.
    const Screen screens[] = {
        Plain<game::MissionWindow>("missions"),
        Plain<game::ShopWindow>("shop"),
        Plain<game::CEOWindow>("CEOs"),
        Plain<game::SpinWindow>("wheel"),
        Plain<game::FusionWindow>("merge"),
        Plain<game::RateWindow>("rating"),
        {"CEO detail",
         [] {
             // The detail window shows one CEO, so it is given the first one before it opens.
             game::CEOUpgradeWindow::Instance()->SetData(game::CEOMgr::Instance().GetInfo(0));
             WindowMgr::Instance().OpenWindow<game::CEOUpgradeWindow>();
         },
         [] { WindowMgr::Instance().CloseWindow<game::CEOUpgradeWindow>(); }},
        {"offline", [] { game::OfflineWindow::Instance()->OpenWindow(3 * 3600 + 12 * 60); },
         [] { WindowMgr::Instance().CloseWindow<game::OfflineWindow>(); }},
        {"rank up",
         [floor] {
             game::ResetFloorWindow::Instance()->SetData(floor);
             WindowMgr::Instance().OpenWindow<game::ResetFloorWindow>();
         },
         [] { WindowMgr::Instance().CloseWindow<game::ResetFloorWindow>(); }},
        {"new animal",
         [] {
             game::NewFloorWindow::Instance()->SetData("1_2");
             WindowMgr::Instance().OpenWindow<game::NewFloorWindow>();
         },
         [] { WindowMgr::Instance().CloseWindow<game::NewFloorWindow>(); }},
        {"reveal", [] { game::ShowWindow::Instance()->SetData("1_2", true, false); },
         [] { WindowMgr::Instance().CloseWindow<game::ShowWindow>(); }},
        {"free cash",
         [] { game::FlyRewardWindow::Instance()->OpenWindow(game::FlyRewardType::Coin, 5000); },
         [] { WindowMgr::Instance().CloseWindow<game::FlyRewardWindow>(); }},
        {"double income",
         [] { game::FlyRewardWindow::Instance()->OpenWindow(game::FlyRewardType::Boost, 0); },
         [] { WindowMgr::Instance().CloseWindow<game::FlyRewardWindow>(); }},
        {"toast", [] { game::MsgTipWindow::ShowTip("钻石不多"); }, [] {}},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        s.open();
        // Long enough for the window to open, so that the labels are measured at rest.
        screen.game.RunSeconds(0.6);
        // The walk starts at the UI root, so the main screen behind the window is checked again
        // each time. ADD_FAILURE lets the loop go on, and one run lists the problems of all
        // screens.
        for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
        s.close();
        // The window must be gone before the next row opens, or its labels would be reported under
        // the wrong name.
        screen.game.RunSeconds(0.6);
    }
}

}  // namespace
