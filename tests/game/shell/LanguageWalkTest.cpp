// Every window and every toast the game shows, in each language at the smallest and largest
// text size: no text of the other language is left, no label is wider or taller than its box,
// and none lies outside what it sits on or off the screen, at the default window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/host/Keys.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "game/ads/AdsHandler.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/FlyRewardType.h"
#include "game/features/ShopItemInfo.h"
#include "game/features/ShopMgr.h"
#include "game/features/TipMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/AchievementWindow.h"
#include "game/screens/AdCardWindow.h"
#include "game/screens/CEOUpgradeWindow.h"
#include "game/screens/CEOWindow.h"
#include "game/screens/FlyRewardWindow.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/GoldItemWindow.h"
#include "game/screens/LoadingWindow.h"
#include "game/screens/MissionWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/OfflineWindow.h"
#include "game/screens/RateWindow.h"
#include "game/screens/ResetFloorWindow.h"
#include "game/screens/ScreenTexts.h"
#include "game/screens/SettingsWindow.h"
#include "game/screens/ShopWindow.h"
#include "game/screens/ShowWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/screens/StatsWindow.h"
#include "game/screens/TipGiftWindow.h"
#include "game/screens/TipGuideWindow.h"
#include "game/shell/SaveText.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/TextTable.h"
#include "game/ui/MsgTipWindow.h"
#include "game/ui/UIRootTwoD.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/ScreenTestSupport.h"
#include "tests/support/TempFolder.h"

namespace {

using game::WindowMgr;

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* o = object.parent(); o; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}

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

// A word of two or more Latin letters that is not part of a number: "2.5aa", "1.23e15" and
// "x2" are amounts, "Max" and "Get" are English. "CEO" is the Chinese texts' own loanword.
bool HasEnglishWord(const std::string& text) {
    static const std::regex word(R"((^|[^0-9.A-Za-z])([A-Za-z]{2,}))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), word);
         it != std::sregex_iterator(); ++it) {
        if ((*it)[2] != "CEO") return true;
    }
    return false;
}

// A file's path (the export toast names the file) is in no language.
bool OfTheOtherLanguage(const std::string& text, game::Language language) {
    if (language == game::Language::English) return game::HasChinese(text);
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word.find('/') == std::string::npos && HasEnglishWord(word)) return true;
    }
    return false;
}

// The rect in window pixels (y up), corners taken through the transforms.
engine::Rect WorldRect(const engine::GameObject& object) {
    const engine::Rect r = object.GetComponent<engine::RectTransform>()->laidOutRect();
    const engine::Vec3 a = object.transform().TransformPoint({r.x, r.y, 0});
    const engine::Vec3 b = object.transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// A few pixels either way are no overflow: labels are nudged for their shadow or stand on a hop.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    const float slack = std::clamp(0.1f * inner.height, 0.5f, 3.0f);
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string Describe(const engine::Rect& r) {
    return std::to_string(r.width) + "x" + std::to_string(r.height) + " at " + std::to_string(r.x) +
           "," + std::to_string(r.y);
}

// The picture a text sits on (a button, a card, a panel): its nearest ancestor with an image.
// None for a text in a scroll view's own picture, which cuts it off and scrolls to it.
const engine::GameObject* Backing(const engine::GameObject& object) {
    for (const engine::GameObject* o = object.parent(); o; o = o->parent()) {
        if (o->GetComponent<engine::UiImage>() && o->GetComponent<engine::RectTransform>())
            return o->GetComponent<engine::ScrollRect>() ? nullptr : o;
    }
    return nullptr;
}

// A lone sign (a pointing hand, a plus) is a picture set beside what it stands for.
bool IsLoneSign(const std::string& text) {
    const auto codePoints = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return codePoints == 1;
}

// Inside a scroll view a text may lie beyond the screen: the view cuts it off and scrolls to it.
bool Scrolls(const engine::GameObject& object) {
    for (const engine::GameObject* o = object.parent(); o; o = o->parent()) {
        if (o->GetComponent<engine::ScrollRect>()) return true;
    }
    return false;
}

// What is wrong with the shown labels: the other language, a text larger than its rect, or a
// rect outside what it sits on or outside the screen.
std::vector<std::string> Problems(game::Language language) {
    engine::UiLayout::Ensure();
    const engine::Rect screen = WorldRect(UiRoot());
    std::vector<std::string> problems;
    ForEachShownText(UiRoot(), [&](engine::GameObject& object, engine::Text& text) {
        if (OfTheOtherLanguage(text.text(), language)) {
            problems.push_back("Other language: " + PathOf(object) + " \"" + text.text() + "\"");
            return;
        }
        const auto* rect = object.GetComponent<engine::RectTransform>();
        if (!rect) return;
        const engine::Rect box = rect->laidOutRect();
        // A line may stand a little taller than its box (the font's line gap), as the Chinese
        // labels do; a line too long, or a wrapped line more, is an overflow.
        const float size = text.fontSize() * engine::Text::SizeScale();
        const engine::Vec2 need = text.PreferredSize(text.wrap() ? box.width : 1e6f);
        const bool tooWide = !text.wrap() && need.x > box.width + 1.0f;
        const bool tooTall = text.wrap() && need.y > box.height + 0.3f * size;
        if (tooWide || tooTall) {
            problems.push_back("Overflow: " + PathOf(object) + " \"" + text.text() + "\" needs " +
                               std::to_string(need.x) + "x" + std::to_string(need.y) + " in " +
                               std::to_string(box.width) + "x" + std::to_string(box.height));
        }
        const engine::Rect world = WorldRect(object);
        if (const engine::GameObject* backing = Backing(object);
            backing && !IsLoneSign(text.text()) && !Inside(world, WorldRect(*backing))) {
            problems.push_back("Outside " + PathOf(*backing) + ": " + PathOf(object) + " \"" +
                               text.text() + "\" " + Describe(world) + " in " +
                               Describe(WorldRect(*backing)));
        }
        if (!Scrolls(object) && !Inside(world, screen)) {
            problems.push_back("Off screen: " + PathOf(object) + " \"" + text.text() + "\" " +
                               Describe(world) + " in " + Describe(screen));
        }
    });
    return problems;
}

struct Screen {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
};

template <typename T>
Screen Plain(const char* name) {
    return {name, [] { WindowMgr::Instance().OpenWindow<T>(); },
            [] { WindowMgr::Instance().CloseWindow<T>(); }};
}

struct Walk {
    game::Language language;
    int textSizePercent;
};

class LanguageWalk : public ::testing::TestWithParam<Walk> {
protected:
    // The text size is a process-wide factor: the next test starts at the authored sizes.
    void TearDown() override { engine::Text::SetSizeScale(1.0f); }

    void Check(const std::string& screenName) {
        SCOPED_TRACE(screenName);
        for (const std::string& problem : Problems(GetParam().language)) ADD_FAILURE() << problem;
    }
};

TEST_P(LanguageWalk, NoTextOfTheOtherLanguageAndNoTextOutsideItsBox) {
    const game::Language language = GetParam().language;
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    game::CurrencyMgr::Instance().SetGold(123456789);
    game::CurrencyMgr::Instance().SetDiamond(4321);
    game::FactoryMgr::Instance().FactorysPerSecondIncome = 1234.0;
    screen.game.RunSeconds(3.0);  // the first floor's achievement toast has come and gone

    // Switched in the settings, as a player would: every visible text changes at once.
    WindowMgr::Instance().OpenWindow<game::SettingsWindow>();
    screen.game.RunSeconds(0.5);
    if (game::ShellSettings::Instance().language() != language) {
        ASSERT_TRUE(screen.click(game::SettingsWindow::Instance()->btnLanguage->gameObject()));
    }
    ASSERT_EQ(game::ShellSettings::Instance().language(), language);
    for (int tries = 0;
         game::ShellSettings::Instance().TextSizePercent() != GetParam().textSizePercent &&
         tries < 3;
         ++tries) {
        ASSERT_TRUE(screen.click(game::SettingsWindow::Instance()->btnTextSize->gameObject()));
    }
    ASSERT_EQ(game::ShellSettings::Instance().TextSizePercent(), GetParam().textSizePercent);
    screen.game.RunFrames(1);
    Check("the settings and the main screen right after the switch");
    {
        // The import question needs a save to import beside the save file.
        testsupport::TempFolder folder;
        engine::KeyValueStore& store = engine::KeyValueStore::Current();
        folder.Write("barnstack-save.txt", game::WriteSaveText(game::EntriesOf(store)));
        auto opened = engine::KeyValueStore::OpenFile(folder.Path() / "save.db");
        ASSERT_TRUE(opened);
        game::ReplaceEntries(**opened, game::EntriesOf(store));
        engine::KeyValueStore::SetCurrent(std::move(opened).value());
        game::SettingsWindow& settings = *game::SettingsWindow::Instance();
        for (const auto& [question, button] :
             {std::pair{"the reset question", settings.btnReset},
              std::pair{"the import question", settings.btnImport}}) {
            ASSERT_TRUE(screen.click(button->gameObject())) << question;
            screen.game.RunFrames(1);
            ASSERT_TRUE(settings.confirm->activeSelf()) << question;
            Check(question);
            ASSERT_TRUE(screen.click(settings.btnConfirmNo->gameObject())) << question;
        }
        auto inMemory = engine::KeyValueStore::OpenInMemory();
        game::ReplaceEntries(*inMemory, game::EntriesOf(engine::KeyValueStore::Current()));
        engine::KeyValueStore::SetCurrent(std::move(inMemory));
    }
    WindowMgr::Instance().CloseWindow<game::SettingsWindow>();
    screen.game.RunSeconds(0.5);

    game::FloorInfo* floor = &screen.floor(1);
    game::TipMgr& tips = game::TipMgr::Instance();
    const Screen screens[] = {
        Plain<game::MissionWindow>("missions"),
        Plain<game::ShopWindow>("shop"),
        Plain<game::CEOWindow>("CEOs"),
        Plain<game::SpinWindow>("wheel"),
        Plain<game::FusionWindow>("merge"),
        Plain<game::RateWindow>("rating"),
        Plain<game::AchievementWindow>("achievements"),
        Plain<game::StatsWindow>("statistics"),
        {"CEO detail",
         [] {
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
        {"gift",
         [&tips] { game::TipGiftWindow::Instance()->OpenWindow(tips.tipGift.infoList[0].get()); },
         [] { WindowMgr::Instance().CloseWindow<game::TipGiftWindow>(); }},
        {"chest", [] { game::GoldItemWindow::Instance()->OpenWindow(nullptr, 1); },
         [] { WindowMgr::Instance().CloseWindow<game::GoldItemWindow>(); }},
        {"advert card", [] { game::AdCardWindow::Show(game::AdFormat::Rewarded, 3.0f); },
         [] { game::AdCardWindow::Hide(); }},
    };
    for (const Screen& s : screens) {
        s.open();
        screen.game.RunSeconds(0.6);
        Check(s.name);
        s.close();
        screen.game.RunSeconds(0.6);
    }
    for (std::size_t i = 0; i < tips.tipGuide.infoList.size(); ++i) {
        game::TipGuideWindow::Instance()->SetData(tips.tipGuide.infoList[i].get());
        WindowMgr::Instance().OpenWindow<game::TipGuideWindow>();
        screen.game.RunSeconds(0.6);
        Check("hint " + std::to_string(i + 1));
        WindowMgr::Instance().CloseWindow<game::TipGuideWindow>();
        screen.game.RunSeconds(0.6);
    }

    // Every toast, from what makes it.
    const testsupport::TempFolder folder;
    game::ShopMgr& shop = game::ShopMgr::Instance();
    const Screen toasts[] = {
        {"toast: too few diamonds", [] { game::ShowNotEnoughDiamonds(); }, [] {}},
        {"toast: an advert is not ready", [] { game::MsgTipWindow::ShowTip("请等待"); }, [] {}},
        {"toast: M mutes",
         [&] {
             engine::Keys::Queue({engine::Key::M, false});
             screen.game.RunFrames(2);
         },
         [] {}},
        {"toast: a boost bought", [&shop] { shop.GetItemInfo(201)->TryBuy({}); }, [] {}},
        {"toast: a time warp bought", [&shop] { shop.GetItemInfo(101)->TryBuy({}); }, [] {}},
        {"toast: a boost ended",
         [&] {
             shop.GetItemInfo(209)->TryBuy({});
             engine::Clock::AdvanceSeconds(24 * 3600.0);
             screen.game.RunSeconds(1.2);
         },
         [] {}},
        {"toast: an achievement earned",
         [&] {
             for (int i = 0; i < 5; ++i)  // the first missions' achievement
                 game::Send::SendMsg(game::SendType::MissionComplete, {game::Payload::Int(0)});
             screen.game.RunSeconds(0.3);  // the toast looks for a free screen four times a second
         },
         [] {}},
        {"toast: save exported",
         [&folder] {
             // The export goes beside the save: a save in the test's own folder.
             auto opened = engine::KeyValueStore::OpenFile(folder.Path() / "save.db");
             ASSERT_TRUE(opened);
             engine::KeyValueStore::SetCurrent(std::move(opened).value());
             WindowMgr::Instance().OpenWindow<game::SettingsWindow>();
             game::SettingsWindow::Instance()->btnExport->OnPointerClick({});
         },
         [] { WindowMgr::Instance().CloseWindow<game::SettingsWindow>(); }},
    };
    for (const Screen& s : toasts) {
        s.open();
        screen.game.RunSeconds(0.3);
        ASSERT_TRUE(game::MsgTipWindow::Instance()->hasOpen) << s.name;
        Check(s.name);
        s.close();
        screen.game.RunSeconds(2.5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguagesAtTheSmallestAndLargestTextSize, LanguageWalk,
    ::testing::Values(Walk{game::Language::Chinese, 100}, Walk{game::Language::English, 100},
                      Walk{game::Language::Chinese, 130}, Walk{game::Language::English, 130}),
    [](const ::testing::TestParamInfo<Walk>& param) {
        return std::string(param.param.language == game::Language::English ? "English"
                                                                           : "Chinese") +
               std::to_string(param.param.textSizePercent);
    });

}  // namespace
