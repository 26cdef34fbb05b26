/*
 * Exercises the static helpers of Util on a small object tree, Root/Panel/btnClose, that SetUp
 * rebuilds for each test: finding controls by path, setting sprites, filling texts and switching
 * objects. The tests share root and image from the fixture, and read failed sprite loads from the
 * captured log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/Util.h"
#include "tests/game/ui/WindowTestSupport.h"

namespace {

using engine::GameObject;
using engine::Log;
using engine::LogLevel;
using game::Util;

class UtilTest : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The fixture's asset folder gets a copy of the shipped coin picture, so that one sprite
        // can load while a made-up name fails.
        std::ifstream coin(std::filesystem::path(BARNSTACK_SOURCE_ASSETS) / "Atlas/UI/coin.svg");
        std::stringstream text;
        text << coin.rdbuf();
        Write("Atlas/UI/coin.svg", text.str());
        root = &engine::Scene::CreateGameObject("Root");
        GameObject& button = engine::Scene::CreateGameObject(
            "btnClose", &engine::Scene::CreateGameObject("Panel", root));
        button.AddComponent<engine::Button>();
        image = &button.AddComponent<engine::UiImage>();
        button.AddComponent<engine::RectTransform>().SetSizeDelta({10, 10});
    }

    GameObject* root = nullptr;
    engine::UiImage* image = nullptr;
};

TEST_F(UtilTest, FindsAControlByItsChildPath) {
    EXPECT_NE(Util::GetChildControl<engine::Button>(*root, "Panel/btnClose"), nullptr);
    EXPECT_EQ(Util::GetChildControl<engine::Text>(*root, "Panel/btnClose"), nullptr)
        << "no such component";
    EXPECT_EQ(Util::GetChildControl<engine::Button>(*root, "Panel/btnOK"), nullptr)
        << "no such child";
    EXPECT_EQ(Util::GetChildControl<engine::Button>(*root, "btnClose"), nullptr)
        << "paths start below the object";
}

TEST_F(UtilTest, SetsSpritesFromAnAtlasAndReportsMissingOnes) {
    Util::SetSprite(image, "coin", "UI", true);
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->spriteName(), "Atlas/UI/coin");
    // The last argument, true, asks for the picture's own size, so the 10 by 10 from SetUp must
    // give way to it.
    const engine::Vec2 native{image->sprite()->nativeSize.w, image->sprite()->nativeSize.h};
    EXPECT_EQ(image->gameObject().GetComponent<engine::RectTransform>()->sizeDelta(), native);

    // Emptied first, so that both errors come from this call: one from loading, one from SetSprite
    // finding no sprite.
    Log::ClearCapture();
    Util::SetSprite(image, "nothing", "UI", false);
    EXPECT_FALSE(image->sprite());
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error,
                                      "Load_UISprite: sprite = Atlas/UI/nothing, failed!"));
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "Sprite is null UI/nothing"));
    // A null image must be tolerated; getting past the call is the check.
    Util::SetSprite(nullptr, "coin", "UI", false);
}

TEST_F(UtilTest, FillsTextsFromCompositeFormats) {
    engine::Text& text = root->AddComponent<engine::Text>();
    Util::SetTextFormat(&text, "{0} x{1}", "金币", 3);
    EXPECT_EQ(text.text(), "金币 x3");
    // Doubled braces stand for literal ones and take no argument.
    Util::SetTextFormat(&text, "{{braces}}");
    EXPECT_EQ(text.text(), "{braces}");
    Util::SetTextFormat(nullptr, "{0}", 1);
}

TEST_F(UtilTest, SetExpandActiveTouchesOnlyTheObjectsOwnFlag) {
    GameObject& panel = *root->Find("Panel");
    // With its parent off, the panel can have its own flag on and still be inactive in the
    // hierarchy, which tells the two apart.
    root->SetActive(false);
    Util::SetExpandActive(&panel, true);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_FALSE(panel.activeInHierarchy());
    Util::SetExpandActive(&panel, false);
    EXPECT_FALSE(panel.activeSelf());
}

}  // namespace
