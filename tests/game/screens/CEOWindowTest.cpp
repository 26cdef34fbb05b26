/*
 * Opens the CEO list in a running game and checks its rows, the hire panel, the level-up buttons
 * and the layout of the cards. Most tests open the window, set a diamond balance, click, and then
 * compare the row texts with the records in CEOMgr, which the window and the tests share. The
 * first hire is free and falls on the first row, so tests that need a hired CEO click once and
 * then use row 0. The layout test measures the cards as drawn, for each language and text size it
 * lists.
 */
#include <gtest/gtest.h>

#include "engine/assets/TextSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiWalker.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/CEOWindow.h"
#include "game/shell/ShellSettings.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/PopupTestSupport.h"

using game::CEOMgr;
using game::CEOWindow;
using game::CurrencyMgr;
using game::WindowMgr;
using popup_test::Box;
using popup_test::Click;
using popup_test::OpenToast;
using popup_test::Overlap;
using popup_test::ShownAt;
using popup_test::TextAt;
using popup_test::WindowBox;

namespace {

class CEOWindowTest : public popup_test::PopupTest {
protected:
    CEOWindow& Open() {
        WindowMgr::Instance().OpenWindow<CEOWindow>();
        CEOWindow* window = CEOWindow::Instance();
        EXPECT_NE(window, nullptr);
        game->RunSeconds(0.5);  // past the opening animation
        return *window;
    }
    // at() throws for an index beyond the rows, so a list that is too short fails clearly.
    static engine::GameObject& Row(CEOWindow& window, std::size_t i) {
        return window.views().at(i)->gameObject();
    }
};

TEST_F(CEOWindowTest, ListsEveryCEOInTableOrderLockedUntilHired) {
    CEOWindow& window = Open();
    const auto& infos = CEOMgr::Instance().infoList;
    // Asserted because the loop uses the index of one list in the other.
    ASSERT_EQ(window.views().size(), infos.size());
    for (std::size_t i = 0; i < infos.size(); ++i) {
        engine::GameObject& row = Row(window, i);
        EXPECT_TRUE(row.activeInHierarchy());
        EXPECT_EQ(TextAt(row, "BG/Text (1)"), infos[i]->GetName());
        EXPECT_EQ(TextAt(row, "BG/Text"), "等级 0");
        // A CEO at level 0 has the locked cover shown and the level-up button hidden; hiring swaps
        // the two.
        EXPECT_TRUE(ShownAt(row, "unactive"));
        EXPECT_FALSE(ShownAt(row, "BG/btnCollect"));
        // Only the heading is compared, since the skills below it differ from CEO to CEO.
        EXPECT_TRUE(TextAt(row, "BG/Text (2)").starts_with("招募可得：\n")) << "what hiring gives";
    }
    // The template itself is not a row.
    EXPECT_FALSE(window.gameObject().Find("Root/BG/CEOBG/CEOS/CEO")->activeSelf());
}

// The lines the label draws, in units, laid out as they are drawn in this window at the full
// text size.
float DrawnHeight(engine::GameObject& label) {
    // Gives 0 when the object has no text, has not been laid out, or no text system is set up.
    auto* text = label.GetComponent<engine::Text>();
    const auto node = engine::UiWalker::NodeOf(label);
    if (!text || !node || !node->rect || !engine::UiResources::text()) return 0.0f;
    // Repeats the label's own settings so that lines break where the drawn ones do. The size is
    // multiplied by the global scale: a label of 30 at a scale of 1.3 is measured as 39.
    const engine::TextStyle style{.size = text->fontSize() * engine::Text::SizeScale(),
                                  .horizontal = text->horizontalAlignment(),
                                  .vertical = text->verticalAlignment(),
                                  .wrap = text->wrap(),
                                  .lineSpacing = text->lineSpacing()};
    // The width is that of the label, but the height limit is practically endless, so the result
    // can exceed the label's box. That excess is what the caller looks for.
    return engine::UiResources::text()
        ->Measure(text->text(), style, {node->rect->laidOutRect().width, 1e6f}, node->canvasScale)
        .h;
}

TEST_F(CEOWindowTest, ACardKeepsItsTextsClearOfTheFrameAndOfOneAnother) {
    // The card's picture draws its frame and shadow over the outer 16 units of its bottom; the
    // last line of skills keeps a few units more from it.
    constexpr float kFrame = 16.0f;
    constexpr float kClear = 8.0f;
    for (const auto& [language, textSize] : {std::pair{game::Language::Chinese, 100},
                                             {game::Language::English, 100},
                                             {game::Language::Chinese, 130},
                                             {game::Language::English, 130}}) {
        SCOPED_TRACE(language == game::Language::English ? "English" : "Chinese");
        SCOPED_TRACE(textSize);
        // Language and text size are set before the window opens, so it is filled and laid out
        // with them.
        game::ShellSettings::Instance().SetLanguage(language);
        game::ShellSettings::Instance().SetTextSizePercent(textSize);
        CEOWindow& window = Open();
        // The hire is kept from pass to pass, so only the first pass clicks. After it the list
        // holds both kinds of card, the hired one with its button and the others with their lock.
        if (CEOMgr::Instance().HireCount() == 0)
            Click(window.gameObject(), "Root/BG/hire/btnHire");  // one hired, the others not
        game->RunFrames(1);
        for (const auto& view : window.views()) {
            engine::GameObject& row = view->gameObject();
            SCOPED_TRACE(TextAt(row, "BG/Text (1)"));
            engine::GameObject& card = *row.Find("BG");
            const Box cardBox = WindowBox(card);
            // Pixels per layout unit, from the height of the card as drawn and as laid out: 90
            // pixels for 120 units give 0.75, and the frame of 16 units then takes 12 pixels.
            const float unit = (cardBox.bottom - cardBox.top) /
                               card.GetComponent<engine::RectTransform>()->laidOutRect().height;
            const Box level = WindowBox(*row.Find("BG/Text"));
            const Box skills = WindowBox(*row.Find("BG/Text (2)"));
            EXPECT_LE(level.bottom, cardBox.bottom - kFrame * unit) << "the level";
            EXPECT_LE(skills.bottom, cardBox.bottom - kFrame * unit) << "the skills";
            // Measured in units, so it is scaled before it is compared with the boxes, which are
            // in pixels.
            const float lines = DrawnHeight(*row.Find("BG/Text (2)")) * unit;
            // Half a pixel of slack absorbs rounding in the layout.
            EXPECT_LE(lines, skills.bottom - skills.top + 0.5f) << "the skills overflow their box";
            // Uses the height of the lines and not of their box, which may reach lower than the
            // text does. At 0.75 pixels a unit the last line must end (16 + 8) x 0.75 = 18 pixels
            // above the card's bottom.
            EXPECT_LE(skills.top + lines, cardBox.bottom - (kFrame + kClear) * unit)
                << "the last line of skills touches the frame";
            // What stands to the right of the skills depends on the level: the lock for a CEO not
            // hired, the button for a hired one. The other is hidden, so its box says nothing.
            const char* right = view->info()->Lv() == 0 ? "unactive/lock" : "BG/btnCollect";
            EXPECT_FALSE(Overlap(skills, WindowBox(*row.Find(right)))) << right;
            // On a 1366 x 768 screen the window is 417 pixels wide; this one is 540.
            const float onLaptop =
                row.Find("BG/Text (2)")->GetComponent<engine::Text>()->fontSize() * unit * 417.0f /
                540.0f;
            // A size of 28 at 0.6 pixels a unit comes to 28 x 0.6 x 417 / 540, about 13 pixels.
            // The text scale is left out, so this holds for the letters at their normal size.
            EXPECT_GE(onLaptop, 12.0f) << "the skills' letters in pixels";
        }
        // Closed and given time to finish, so that the next pass opens the window afresh under its
        // own settings.
        WindowMgr::Instance().CloseWindow<CEOWindow>();
        game->RunSeconds(0.5);
    }
    // The settings are shared by the whole process, and other tests compare Chinese texts.
    game::ShellSettings::Instance().SetLanguage(game::Language::Chinese);
    game::ShellSettings::Instance().SetTextSizePercent(100);
}

TEST_F(CEOWindowTest, FirstHireIsFreeAndShowsTheFirstCEOWithItsSkills) {
    CEOWindow& window = Open();
    const engine::GameObject& root = window.gameObject();
    EXPECT_EQ(TextAt(root, "Root/BG/hire/btnHire/txtCount"), "免费");

    Click(root, "Root/BG/hire/btnHire");

    // The free hire is expected to give the first CEO of the table and not a drawn one; the tests
    // that use row 0 after one click depend on it.
    EXPECT_EQ(CEOMgr::Instance().infoList.front()->Lv(), 1);
    engine::GameObject& row = Row(window, 0);
    EXPECT_EQ(TextAt(row, "BG/Text"), "等级 1");
    EXPECT_EQ(TextAt(row, "BG/Text (2)"), "所有楼层收益+4%\n离线收益时间上限+6分钟");
    EXPECT_FALSE(ShownAt(row, "unactive"));
    EXPECT_TRUE(ShownAt(row, "BG/btnCollect"));
    EXPECT_EQ(TextAt(row, "BG/btnCollect/txtCount"), "10");
    EXPECT_EQ(TextAt(root, "Root/BG/hire/btnHire/txtCount"), "20");
}

TEST_F(CEOWindowTest, HireWithTooFewDiamondsShowsTheToastAndChangesNothing) {
    CEOWindow& window = Open();
    Click(window.gameObject(), "Root/BG/hire/btnHire");  // the free one
    // One short of the second hire's price of 20. The balance is set after the free hire, so
    // nothing but the refused click could change it.
    CurrencyMgr::Instance().SetDiamond(19);

    Click(window.gameObject(), "Root/BG/hire/btnHire");

    EXPECT_EQ(OpenToast(), "钻石不多");
    EXPECT_EQ(CEOMgr::Instance().HireCount(), 1);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 19);
}

TEST_F(CEOWindowTest, PaidHireAddsTheDrawnCEOToTheList) {
    CEOWindow& window = Open();
    Click(window.gameObject(), "Root/BG/hire/btnHire");
    // The price of 20 leaves 5.
    CurrencyMgr::Instance().SetDiamond(25);

    Click(window.gameObject(), "Root/BG/hire/btnHire");

    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 5);
    int hired = 0;
    // The second CEO is drawn, so no row can be named in advance and the rows at level 1 are
    // counted instead. Two of them also show that the draw gave a CEO who was not yet hired.
    for (const auto& view : window.views()) {
        if (view->info()->Lv() == 1) {
            ++hired;
            EXPECT_FALSE(ShownAt(view->gameObject(), "unactive"));
        }
    }
    EXPECT_EQ(hired, 2);
    EXPECT_EQ(TextAt(window.gameObject(), "Root/BG/hire/btnHire/txtCount"), "40");
}

TEST_F(CEOWindowTest, RowLevelUpPaysTheLevelPriceOrShowsTheToast) {
    CEOWindow& window = Open();
    Click(window.gameObject(), "Root/BG/hire/btnHire");
    engine::GameObject& row = Row(window, 0);

    // First one diamond short of the price of 10, then exactly 10, so both sides of the limit are
    // covered and the balance ends at 0.
    CurrencyMgr::Instance().SetDiamond(9);
    Click(row, "BG/btnCollect");
    EXPECT_EQ(OpenToast(), "钻石不多");
    EXPECT_EQ(CEOMgr::Instance().infoList.front()->Lv(), 1);

    CurrencyMgr::Instance().SetDiamond(10);
    Click(row, "BG/btnCollect");
    EXPECT_EQ(CEOMgr::Instance().infoList.front()->Lv(), 2);
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
    // The row is the same object as before the click, so its texts must be refreshed in place.
    EXPECT_EQ(TextAt(row, "BG/Text"), "等级 2");
    EXPECT_EQ(TextAt(row, "BG/Text (2)"), "所有楼层收益+8%\n离线收益时间上限+12分钟");
    EXPECT_EQ(TextAt(row, "BG/btnCollect/txtCount"), "12");
}

TEST_F(CEOWindowTest, TopLevelHidesTheButtonAndAllHiredHidesTheHirePanel) {
    CEOWindow& window = Open();
    // Setting the levels directly goes round the click that would normally announce the change, so
    // the test calls RefreshAddition and sends CEOUpgrade itself before it looks at the window.
    for (const auto& info : CEOMgr::Instance().infoList) info->SetLv(5);
    CEOMgr::Instance().RefreshAddition();
    game::Send::SendMsg(game::SendType::CEOUpgrade);

    // With every CEO hired there is nobody left to offer, so the whole panel goes and not just its
    // button.
    EXPECT_FALSE(ShownAt(window.gameObject(), "Root/BG/hire"));
    for (const auto& view : window.views()) {
        EXPECT_EQ(TextAt(view->gameObject(), "BG/Text"), "等级 5");
        EXPECT_FALSE(ShownAt(view->gameObject(), "BG/btnCollect"));
    }
}

TEST_F(CEOWindowTest, CloseButtonClosesTheWindow) {
    CEOWindow& window = Open();
    Click(window.gameObject(), "Root/BG/btnClose");
    // Gives the closing time to finish. The window is hidden and not destroyed, so the reference
    // can still be read.
    game->RunSeconds(0.5);
    EXPECT_FALSE(window.hasOpen);
    EXPECT_FALSE(window.gameObject().activeSelf());
}

}  // namespace
