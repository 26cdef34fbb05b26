// Buttons the code paints: the colour the player sees is the picture times its tints, so a
// tinted control needs a picture that adds no colour of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/SpriteStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiResources.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FusionInfo.h"
#include "game/screens/FusionPanel.h"
#include "game/screens/FusionWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/ScreenTestSupport.h"
#include "tests/support/ImageChecks.h"

namespace {

using screens_test::MainScreen;

// The colour of the middle of the button's face as drawn.
engine::Color DrawnFace(const engine::UiImage& image) {
    const engine::Sprite& sprite = image.sprite().value();
    const engine::Color picture =
        testsupport::PixelAt(*sprite.image, sprite.source.x + sprite.source.w / 2,
                             sprite.source.y + sprite.source.h / 2);
    const engine::Button* button = image.gameObject().GetComponent<engine::Button>();
    const engine::Color tint = button ? button->CurrentTint() : engine::Color::White();
    return engine::Modulate(engine::Modulate(picture, image.color()), tint);
}

engine::Color Hex(const std::string& hex) {
    return engine::ParseHexColor(hex).value();
}

// How strongly coloured a picture is: the mean saturation of its opaque pixels, 0 to 1.
double MeanSaturation(const engine::Sprite& sprite) {
    double sum = 0;
    int count = 0;
    for (int y = sprite.source.y; y < sprite.source.y + sprite.source.h; ++y)
        for (int x = sprite.source.x; x < sprite.source.x + sprite.source.w; ++x) {
            const engine::Color c = testsupport::PixelAt(*sprite.image, x, y);
            if (c.a < 128) continue;
            const int high = std::max({c.r, c.g, c.b});
            const int low = std::min({c.r, c.g, c.b});
            sum += high == 0 ? 0.0 : double(high - low) / high;
            ++count;
        }
    return count ? sum / count : 0.0;
}

TEST(ButtonColourTest, MergeAndBuyButtonsShowTheirColoursForAffordableAndNot) {
    MainScreen screen;
    game::WindowMgr::Instance().OpenWindow<game::FusionWindow>();
    screen.game.RunSeconds(0.3);
    game::FusionWindow& window = *game::FusionWindow::Instance();
    game::FusionPanel* locked = nullptr;
    for (const auto& panel : window.fusionList)
        if (panel->fusionInfo && !panel->fusionInfo->IsUnlock() && panel->fusionInfo->isCanUnlock)
            locked = panel.get();
    ASSERT_NE(locked, nullptr);
    for (const bool rich : {true, false}) {
        SCOPED_TRACE(rich ? "affordable" : "not affordable");
        game::CurrencyMgr::Instance().SetGold(rich ? 1e15 : 0);
        screen.game.RunFrames(1);
        EXPECT_TRUE(testsupport::Near(DrawnFace(*locked->imgUnlock),
                                      Hex(rich ? locked->lightColor : locked->greyColor), 4));
    }

    // The merge button lights once two animals are picked (the first merge is free).
    std::vector<engine::GameObject*> unlocked;
    for (const auto& panel : window.fusionList)
        if (panel->fusionInfo && panel->fusionInfo->IsUnlock())
            unlocked.push_back(panel->go->Find("content"));
    ASSERT_GE(unlocked.size(), 2u);
    EXPECT_TRUE(testsupport::Near(DrawnFace(*window.imgMerge), Hex(window.greyColor), 4));
    ASSERT_TRUE(screen.click(*unlocked[0]));
    ASSERT_TRUE(screen.click(*unlocked[1]));
    EXPECT_TRUE(testsupport::Near(DrawnFace(*window.imgMerge), Hex(window.lightColor), 4));
}

TEST(ButtonColourTest, EveryTintedPictureOfTheTemplatesIsNearlyColourless) {
    MainScreen screen;  // the real sprites
    const std::filesystem::path& assets = engine::AssetRoot::Folder();
    int checked = 0;
    for (const char* folder : {"ui", "ui/Prefab", "Prefab"}) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            auto root = engine::TemplateLibrary::Load(name);
            ASSERT_NE(root, nullptr) << name;
            std::vector<std::pair<const engine::TemplateNode*, std::string>> stack{
                {root.get(), name}};
            while (!stack.empty()) {
                auto [node, path] = stack.back();
                stack.pop_back();
                for (const auto& child : node->children)
                    stack.emplace_back(&child, path + "/" + child.name);
                for (const engine::TemplateComponent& component : node->components) {
                    if (component.type != "Image" || !component.fields.contains("sprite") ||
                        !component.fields.contains("color"))
                        continue;
                    const engine::Color tint =
                        engine::ParseHexColor(component.fields["color"].get<std::string>())
                            .value_or(engine::Color::White());
                    if (tint.r == 255 && tint.g == 255 && tint.b == 255) continue;
                    const std::string sprite = component.fields["sprite"].get<std::string>();
                    const auto found = engine::UiResources::sprites()->Find(sprite);
                    ASSERT_TRUE(found) << sprite;
                    ++checked;
                    // Light washes over the panels are fine; a coloured button picture is not.
                    EXPECT_LT(MeanSaturation(*found), 0.3) << path << " tints " << sprite;
                }
            }
        }
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
