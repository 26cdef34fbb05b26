/*
 * Tests the row of portraits for hired CEOs, from the hire in CEOMgr to the icons on screen and
 * the window a tap opens. The fixture builds a row from the shipped button template and puts a
 * CEOPanelProxy on it. SetData fills the row and makes it follow later hires, and ClearData ends
 * that.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UiImage.h"
#include "game/modifiers/CEOMgr.h"
#include "game/screens/CEOPanelProxy.h"
#include "game/screens/CEOUpgradeWindow.h"
#include "game/ui/UIRootTwoD.h"
#include "tests/game/screens/PopupTestSupport.h"

using game::CEOMgr;
using game::CEOPanelProxy;

namespace {

// A hired-CEO row on the normal layer, with the shipped button template inside.
class CEOPanelProxyTest : public popup_test::PopupTest {
protected:
    // The template has to be inside the panel before the proxy is made from it.
    void SetUp() override {
        PopupTest::SetUp();
        ASSERT_NE(game::UIRootTwoD::Instance(), nullptr);
        panel = &engine::Scene::CreateGameObject("CEO", game::UIRootTwoD::Instance()->normalCanvas);
        panel->AddComponent<engine::RectTransform>();
        ASSERT_NE(engine::TemplateLibrary::Instantiate("ui/Prefab/CEOPanelBtn", panel), nullptr);
        proxy = std::make_unique<CEOPanelProxy>(panel);
    }
    void TearDown() override {
        // The proxy works on objects of the scene, so it goes before the base class takes the game
        // down.
        proxy.reset();
        PopupTest::TearDown();
    }
    // Icons of the shown buttons, in order.
    std::vector<std::string> ShownIcons() const {
        std::vector<std::string> icons;
        for (const auto& button : proxy->buttons()) {
            // Hidden buttons stay in the list and are skipped, so the result matches what the
            // player sees.
            if (!button->gameObject().activeSelf()) continue;
            icons.push_back(button->gameObject()
                                .Find("BtnCeo/Image")
                                ->GetComponent<engine::UiImage>()
                                ->spriteName());
        }
        return icons;
    }
    static void Hire(int index) { CEOMgr::Instance().GetInfo(index)->Upgrade(true); }

    engine::GameObject* panel = nullptr;
    std::unique_ptr<CEOPanelProxy> proxy;
};

TEST_F(CEOPanelProxyTest, ShowsHiredCEOsInTableOrderAndFollowsHires) {
    Hire(3);
    proxy->SetData();
    EXPECT_EQ(ShownIcons(), std::vector<std::string>{"Atlas/UI/ceo_03"});
    EXPECT_FALSE(panel->Find("Ceo00 (1)")->activeSelf());

    // CEO 1 is hired after CEO 3 yet must come first, and without a new SetData call.
    Hire(1);
    EXPECT_EQ(ShownIcons(), (std::vector<std::string>{"Atlas/UI/ceo_01", "Atlas/UI/ceo_03"}));
}

TEST_F(CEOPanelProxyTest, AfterClearDataHiresNoLongerReachTheRow) {
    proxy->SetData();
    proxy->ClearData();
    Hire(2);
    EXPECT_TRUE(ShownIcons().empty());
}

TEST_F(CEOPanelProxyTest, TappingAPortraitOpensThatCEOsDetailWindow) {
    Hire(2);
    proxy->SetData();
    game->RunFrames(1);

    // CEO 2 is the one hired, so the first button must be theirs although their table index is 2.
    popup_test::Click(proxy->buttons().at(0)->gameObject(), "BtnCeo");
    game->RunSeconds(0.5);

    game::CEOUpgradeWindow* window = game::CEOUpgradeWindow::Instance();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hasOpen);
    EXPECT_EQ(window->info(), CEOMgr::Instance().GetInfo(2));
    EXPECT_EQ(popup_test::TextAt(window->gameObject(), "Root/BG/title"), "李阿姨");
}

}  // namespace
