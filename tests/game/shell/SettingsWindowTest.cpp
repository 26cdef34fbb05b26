/*
 * Drives the settings window through key presses and clicks, then checks the shown labels, the
 * settings behind them and what is left after a restart. A typical test starts a ShellGame,
 * presses Escape to open the window and clicks its buttons. Restart stands for closing and
 * starting the game, so singletons and the window are fetched again after it instead of being
 * kept. Tests of export and import first call SaveIn, because those features work with files
 * beside the save. Reset and import share one confirm panel and only request a restart, which the
 * test then carries out.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <utility>
#include <vector>

#include "engine/host/ScriptDump.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/economy/ToolMgr.h"
#include "game/screens/MainWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/SettingsWindow.h"
#include "game/services/SettingsMgr.h"
#include "game/services/SoundMgr.h"
#include "game/shell/SaveText.h"
#include "game/shell/SaveTransfer.h"
#include "game/shell/ShellSettings.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/Util.h"
#include "tests/game/shell/ShellTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using game::Language;
using game::ShellSettings;

// The running game goes on in a save file in the folder (the harness starts in memory).
void SaveIn(const testsupport::TempFolder& folder) {
    // The ASSERT here leaves only this helper, so the calling test would go on with the store it
    // had. Call it before setting the values a test relies on, since they have to land in the new
    // store.
    auto opened = engine::KeyValueStore::OpenFile(folder.Path() / "save.db");
    ASSERT_TRUE(opened);
    engine::KeyValueStore::SetCurrent(std::move(opened).value());
}

// A fresh game has music and sound on, so one click turns each off. Every setting is moved away
// from its starting value, as one that was lost in the restart would otherwise look kept.
TEST(SettingsWindow, EveryChoiceIsStoredAndSurvivesARestart) {
    shell_test::ShellGame shell;
    shell.Key(engine::Key::Escape);
    game::SettingsWindow& window = shell.settings();
    ASSERT_TRUE(shell.Click(window.btnMusic));
    ASSERT_TRUE(shell.Click(window.btnSound));
    ASSERT_TRUE(shell.Click(window.btnVolDown));
    // Each click takes off a tenth: 100%, 90%, 80%.
    ASSERT_TRUE(shell.Click(window.btnVolDown));
    ASSERT_TRUE(shell.Click(window.btnLanguage));
    ASSERT_TRUE(shell.Click(window.btnNotation));
    ASSERT_TRUE(shell.Click(window.btnTextSize));
    // Checked before the restart as well as after it, since applying a size and storing it are
    // separate duties.
    EXPECT_FLOAT_EQ(engine::Text::SizeScale(), 1.15f) << "applied at once";
    EXPECT_EQ(window.txtVolume->text(), "80%");

    ASSERT_TRUE(shell.game.Restart());
    const ShellSettings& settings = ShellSettings::Instance();
    EXPECT_FALSE(game::SettingsMgr::Instance().OpenMusic());
    EXPECT_FALSE(settings.OpenSound());
    EXPECT_FLOAT_EQ(settings.Volume(), 0.8f);
    EXPECT_EQ(settings.language(), Language::English);
    EXPECT_EQ(settings.notation(), game::Notation::Scientific);
    EXPECT_EQ(game::ToolMgr::Instance().ACNum(1.234e15), "1.23e15");
    EXPECT_EQ(settings.TextSizePercent(), 115);
    EXPECT_FLOAT_EQ(engine::Text::SizeScale(), 1.15f);

    shell.Key(engine::Key::Escape);
    EXPECT_EQ(shell.LabelOf(shell.settings().btnTextSize), "115%");
    EXPECT_EQ(shell.LabelOf(shell.settings().btnLanguage), "English");
    EXPECT_EQ(shell.LabelOf(shell.settings().btnNotation), "1.23e15");
    EXPECT_EQ(shell.settings().txtVolume->text(), "80%");
}

TEST(SettingsWindow, TheTextSizeButtonGoesRoundThreeSizes) {
    shell_test::ShellGame shell;
    shell.Key(engine::Key::Escape);
    EXPECT_EQ(shell.LabelOf(shell.settings().btnTextSize), "100%");
    // The third click has to wrap from the largest size back to 100%, where the round began.
    for (const auto& [label, scale] : {std::pair{"115%", 1.15f}, {"130%", 1.3f}, {"100%", 1.0f}}) {
        ASSERT_TRUE(shell.Click(shell.settings().btnTextSize));
        EXPECT_EQ(shell.LabelOf(shell.settings().btnTextSize), label);
        EXPECT_FLOAT_EQ(engine::Text::SizeScale(), scale);
    }
}

TEST(SettingsWindow, AStoredTextSizeNotOfferedReadsAsTheAuthoredSize) {
    shell_test::ShellGame shell;
    // 400 is none of the offered 100, 115 and 130. It is written straight to the store, and the
    // restart makes the settings read it. The result is 100, not the nearest offered size.
    engine::KeyValueStore::Current().SetInt(ShellSettings::TEXT_SIZE_KEY, 400);
    ASSERT_TRUE(shell.game.Restart());
    EXPECT_EQ(ShellSettings::Instance().TextSizePercent(), 100);
    EXPECT_FLOAT_EQ(engine::Text::SizeScale(), 1.0f);
}

TEST(SettingsWindow, TheNotationButtonGoesRoundThreeNotations) {
    shell_test::ShellGame shell;
    shell.Key(engine::Key::Escape);
    // Each pair holds the button's label after a click and the text for 1.234e17. The second
    // notation keeps exponents at multiples of three, so the amount is 123.4e15, shown as 123e15.
    // The third click returns to suffixes, where aa stands for 1e15 and the same amount reads
    // 123.4aa.
    const std::pair<const char*, const char*> steps[] = {
        {"1.23e15", "1.23e17"}, {"123e15", "123e15"}, {"1.23K", "123.4aa"}};
    for (const auto& [label, amount] : steps) {
        ASSERT_TRUE(shell.Click(shell.settings().btnNotation));
        EXPECT_EQ(shell.LabelOf(shell.settings().btnNotation), label);
        EXPECT_EQ(game::ToolMgr::Instance().ACNum(1.234e17), amount);
    }
}

// The shown texts of every object on screen that hold an amount in the notation named.
std::vector<std::string> AmountsIn(game::Notation notation) {
    // Suffix amounts end in a unit (2.00K, 1.5aa); scientific ones carry an exponent (2.00e3).
    const std::regex suffix(R"(\d(K|M|B|T|[a-z]{2})\b)");
    // The two patterns cannot both match one plain amount: in 2.00e3 the e is followed by a digit,
    // so it is no two-letter unit, and 1.5aa has no digit after its letters.
    const std::regex scientific(R"(\de\d)");
    std::vector<std::string> found;
    std::istringstream dump(engine::DumpShownObjects());
    for (std::string line; std::getline(dump, line);) {
        // The search starts at the text column, so digits and letters in the columns before it
        // cannot pass for an amount. Objects without text are skipped.
        const std::size_t text = line.find("\ttext \"");
        if (text == std::string::npos) continue;
        const std::string shown = line.substr(text);
        // Any notation other than Suffix is looked for as scientific. The whole dump line is kept,
        // so that a failure shows which object it was.
        if (std::regex_search(shown, notation == game::Notation::Suffix ? suffix : scientific))
            found.push_back(line);
    }
    return found;
}

// Every amount on screen follows a change of notation at once, whichever way it goes.
TEST(SettingsWindow, ANotationChangeRedrawsEveryShownAmount) {
    shell_test::ShellGame shell;
    // Two floors: the next merge costs more than a thousand.
    game::FactoryMgr::Instance().FloorUnlock("1_2", true);
    game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
    game::MainWindow::Instance()->FreshMerge();
    game::CurrencyMgr::Instance().SetGold(5.0e6);
    shell.game.RunFrames(2);
    // Guards the test itself: AmountsIn sees only amounts with a unit or an exponent, so with
    // small numbers the loop below could pass without testing anything.
    ASSERT_GE(game::FactoryMgr::Instance().GetMergeCost(), 1000.0);
    ShellSettings& settings = ShellSettings::Instance();
    // A fresh game starts with suffixes, so the first turn is a real change and the second goes
    // back the other way.
    for (const auto& [to, from] : {std::pair{game::Notation::Scientific, game::Notation::Suffix},
                                   std::pair{game::Notation::Suffix, game::Notation::Scientific}}) {
        settings.SetNotation(to);
        shell.game.RunFrames(1);
        // Comparing with an empty list instead of testing for emptiness makes a failure print the
        // lines that were not redrawn.
        EXPECT_EQ(AmountsIn(from), std::vector<std::string>{})
            << "still in the old notation after the change to " << static_cast<int>(to);
    }
}

// On and Off differ in words and in colour, for music and for effects alike.
TEST(SettingsWindow, EachSwitchSaysItsStateInWordsAndColour) {
    shell_test::ShellGame shell;
    shell.Key(engine::Key::Escape);
    game::SettingsWindow& window = shell.settings();
    for (const engine::Ref<engine::Button>* button : {&window.btnMusic, &window.btnSound}) {
        // Reads the colour anew on each call, so one lambda serves before and after a click.
        const auto colour = [&] {
            return (*button)->gameObject().GetComponent<engine::UiImage>()->color();
        };
        EXPECT_EQ(shell.LabelOf(*button), "开");
        const engine::Color on = colour();
        ASSERT_TRUE(shell.Click(*button));
        EXPECT_EQ(shell.LabelOf(*button), "关");
        EXPECT_NE(colour(), on) << "off looks unlike on";
        ASSERT_TRUE(shell.Click(*button));
        // The second click must restore the very same colour, not merely another one that differs
        // from off.
        EXPECT_EQ(colour(), on);
    }
}

TEST(SettingsWindow, VolumeStopsAtItsEnds) {
    shell_test::ShellGame shell;
    shell.Key(engine::Key::Escape);
    game::SettingsWindow& window = shell.settings();
    EXPECT_FALSE(window.btnVolUp->interactable()) << "a fresh game plays at full volume";
    // Ten steps of a tenth lead from full volume to silence. The clicks are not checked one by
    // one; the end state is what counts.
    for (int i = 0; i < 10; ++i) shell.Click(window.btnVolDown);
    // This comparison allows only a few units in the last place, which near zero is next to
    // nothing. A remainder of 1e-7 from repeated subtraction would fail it.
    EXPECT_FLOAT_EQ(ShellSettings::Instance().Volume(), 0.0f);
    EXPECT_FALSE(window.btnVolDown->interactable());
    EXPECT_EQ(window.txtVolume->text(), "0%");
}

TEST(SettingsWindow, ResetAsksFirstThenStartsOverKeepingTheSettings) {
    shell_test::ShellGame shell;
    game::CurrencyMgr::Instance().SetGold(5000);
    // Neither 0.3 nor the 130 below is a starting value, so finding them after the reset proves
    // they were kept.
    ShellSettings::Instance().SetVolume(0.3f);
    ShellSettings::Instance().SetTextSizePercent(130);
    shell.Key(engine::Key::Escape);
    game::SettingsWindow& window = shell.settings();

    ASSERT_TRUE(shell.Click(window.btnReset));
    ASSERT_TRUE(window.confirm->activeSelf());
    // The panel is shared with import, so its question and its yes label have to be set for the
    // action that opened it.
    auto* question = game::Util::GetChildControl<engine::Text>(*window.confirm, "txtConfirm");
    EXPECT_NE(question->text().find("现金"), std::string::npos) << "it says what is lost";
    EXPECT_EQ(shell.LabelOf(window.btnConfirmYes), "重置");
    ASSERT_TRUE(shell.Click(window.btnConfirmNo));
    EXPECT_FALSE(window.confirm->activeSelf());
    // Answering no must hide the panel and leave the running game alone, without even a pending
    // restart.
    EXPECT_FALSE(shell.game.host().restartRequested());

    ASSERT_TRUE(shell.Click(window.btnReset));
    ASSERT_TRUE(shell.Click(window.btnConfirmYes));
    // Yes asks the host to quit and start again. The fresh game appears only once Restart has run
    // below.
    EXPECT_TRUE(shell.game.host().restartRequested());
    EXPECT_TRUE(shell.game.host().quitting());

    ASSERT_TRUE(shell.game.Restart());
    EXPECT_EQ(game::CurrencyMgr::Instance().Gold(), 0.0);
    EXPECT_FLOAT_EQ(ShellSettings::Instance().Volume(), 0.3f);
    EXPECT_EQ(ShellSettings::Instance().TextSizePercent(), 130);
}

TEST(SettingsWindow, ExportThenImportBringsTheSaveBack) {
    testsupport::TempFolder folder;
    shell_test::ShellGame shell;
    SaveIn(folder);
    game::CurrencyMgr::Instance().SetGold(1234);
    shell.Key(engine::Key::Escape);
    ASSERT_TRUE(shell.Click(shell.settings().btnExport));
    // Export writes to a fixed name beside the save file, and the import further down picks up the
    // same file.
    const std::filesystem::path exported = folder.Path() / "barnstack-save.txt";
    ASSERT_TRUE(std::filesystem::exists(exported));

    // A second amount tells the outcomes apart: 99 means the running game was kept, 1234 that the
    // exported one came back.
    game::CurrencyMgr::Instance().SetGold(99);
    shell.game.RunSeconds(2.5);  // the export's tip goes
    game::SettingsWindow& window = shell.settings();
    // Looks the text up by child name at each call, so it gives what the panel says at that
    // moment.
    auto question = [&](std::string_view name) {
        return game::Util::GetChildControl<engine::Text>(*window.confirm, name)->text();
    };
    // Asked first, saying what is replaced; no keeps the game as it is.
    ASSERT_TRUE(shell.Click(window.btnImport));
    ASSERT_TRUE(window.confirm->activeSelf());
    EXPECT_EQ(question("txtTitle"), "导入存档？");
    EXPECT_NE(question("txtConfirm").find("替换当前的全部进度"), std::string::npos);
    EXPECT_EQ(shell.LabelOf(window.btnConfirmYes), "导入");
    ASSERT_TRUE(shell.Click(window.btnConfirmNo));
    EXPECT_FALSE(shell.game.host().restartRequested());
    // Still 99, so choosing the import has changed nothing before the answer.
    EXPECT_EQ(game::CurrencyMgr::Instance().Gold(), 99.0);

    ASSERT_TRUE(shell.Click(window.btnImport));
    ASSERT_TRUE(shell.Click(window.btnConfirmYes));
    // The imported save takes effect through a restart, so the old game's state in memory is not
    // carried on.
    ASSERT_TRUE(shell.game.host().restartRequested());
    ASSERT_TRUE(shell.game.Restart());
    EXPECT_EQ(game::CurrencyMgr::Instance().Gold(), 1234.0);
    // After the restart the game says what happened, and only once.
    ASSERT_NE(game::MsgTipWindow::Instance(), nullptr);
    ASSERT_TRUE(game::MsgTipWindow::Instance()->hasOpen);
    const std::string said = game::MsgTipWindow::Instance()->txtTitle->text();
    // The notice goes on to name a place in the save's folder, so the player can find the copy of
    // the replaced save.
    EXPECT_TRUE(said.starts_with("存档已导入。\n" + folder.Path().string())) << said;
    // The notice crosses the restart as a key in the store. It must be gone once shown, or the
    // next start would repeat it.
    EXPECT_FALSE(engine::KeyValueStore::Current().HasKey("RestartNotice"));
    // It sounds like the success it was.
    shell.game.RunFrames(3);
    EXPECT_EQ(game::MsgTipWindow::Instance()->tone(), game::ToastTone::Success);
    EXPECT_TRUE(game::SoundMgr::Instance().playRecord.contains("success"));
    EXPECT_FALSE(game::SoundMgr::Instance().playRecord.contains("refuse"));

    // The save it replaced is kept beside it, as a save text.
    int copies = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        // The folder also holds the save itself and the exported text, which are passed over.
        if (!entry.path().filename().string().starts_with("save-before-import-")) continue;
        ++copies;
        std::ifstream in(entry.path());
        // The empty braces make a default iterator, which marks the end of the stream, so the
        // whole file is read.
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_TRUE(game::ReadSaveText(text).entries);
    }
    // One copy for two clicks on import: the attempt answered with no must not leave one.
    EXPECT_EQ(copies, 1);
}

TEST(SettingsWindow, ADamagedImportChangesNothing) {
    testsupport::TempFolder folder;
    shell_test::ShellGame shell;
    SaveIn(folder);
    game::CurrencyMgr::Instance().SetGold(777);
    // The first and last lines have the right shape and the body between them does not. The name
    // is the one export uses, as import looks for it there.
    folder.Write("barnstack-save.txt", "BARNSTACK SAVE 1\nnot a save at all\nCRC32 00000000\n");
    shell.Key(engine::Key::Escape);
    ASSERT_TRUE(shell.Click(shell.settings().btnImport));
    EXPECT_FALSE(shell.game.host().restartRequested());
    EXPECT_EQ(game::CurrencyMgr::Instance().Gold(), 777.0);
}

}  // namespace
