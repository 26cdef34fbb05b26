// Buttons the code paints: the colour the player sees is the picture times its tints, so a
// tinted control needs a picture that adds no colour of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/SpriteStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiResources.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FusionInfo.h"
#include "game/features/MissionMgr.h"
#include "game/screens/FusionPanel.h"
#include "game/screens/FusionWindow.h"
#include "game/screens/MissionView.h"
#include "game/screens/MissionWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/game/screens/ScreenTestSupport.h"
#include "tests/support/ImageChecks.h"

namespace {

using screens_test::MainScreen;

// The colour of the middle of the button's face as drawn.
engine::Color DrawnFace(const engine::UiImage& image) {
    // value() throws when the image has no sprite, so this is only for images that show a picture.
    const engine::Sprite& sprite = image.sprite().value();
    // The source rectangle places the sprite within its image, so its offset is added: with x 10
    // and w 40 the sampled column is 30.
    const engine::Color picture =
        testsupport::PixelAt(*sprite.image, sprite.source.x + sprite.source.w / 2,
                             sprite.source.y + sprite.source.h / 2);
    // The button's tint for its current state comes on top of the image's own colour. An image
    // without a button gets white, which leaves the product unchanged.
    const engine::Button* button = image.gameObject().GetComponent<engine::Button>();
    const engine::Color tint = button ? button->CurrentTint() : engine::Color::White();
    return engine::Modulate(engine::Modulate(picture, image.color()), tint);
}

// WCAG contrast ratio of two opaque colours, 1 to 21.
double Contrast(engine::Color a, engine::Color b) {
    // Each channel is turned from its stored value into linear light before the three are
    // weighted; weighting the raw bytes would give wrong ratios for mid tones.
    const auto luminance = [](engine::Color c) {
        const auto channel = [](std::uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The centre of `object` in the coordinates of its ancestor `top` (no scaling in between).
engine::Vec2 CentreIn(const engine::GameObject& object, const engine::GameObject& top) {
    // Starts from the middle of the object's own rectangle and adds the local position of each
    // step up to, but not including, `top`. A rectangle from -50 with width 100 has its middle at
    // 0; placed at 20 in a parent placed at 5, it ends at 25. `top` must be the object itself or
    // an ancestor, as the walk stops nowhere else.
    const engine::Rect& rect = object.GetComponent<engine::RectTransform>()->rect();
    engine::Vec2 at{rect.x + rect.width / 2, rect.y + rect.height / 2};
    for (const engine::GameObject* step = &object; step != &top; step = step->parent()) {
        at.x += step->transform().localPosition().x;
        at.y += step->transform().localPosition().y;
    }
    return at;
}

// Tests the point against half the size on either side of the centre, edges included: a width of
// 100 centred at 10 covers -40 to 60.
bool Covers(const engine::GameObject& image, const engine::GameObject& top, engine::Vec2 point) {
    const engine::Rect& rect = image.GetComponent<engine::RectTransform>()->rect();
    const engine::Vec2 centre = CentreIn(image, top);
    return std::abs(point.x - centre.x) <= rect.width / 2 &&
           std::abs(point.y - centre.y) <= rect.height / 2;
}

// Shown objects of the subtree in drawing order (each before its children).
void InDrawingOrder(const engine::GameObject& object, std::vector<const engine::GameObject*>& out) {
    // A hidden object ends the walk for its whole subtree. If the starting object is hidden, or
    // lies under a hidden one, the list stays empty.
    if (!object.activeInHierarchy()) return;
    out.push_back(&object);
    for (const auto& child : object.children()) InDrawingOrder(*child, out);
}

// A string that does not parse throws here, so a broken colour constant fails the test instead of
// being compared as some other colour.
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
            // Pixels less than about half opaque are left out of both the sum and the count, so
            // transparent margins do not dilute the mean.
            if (c.a < 128) continue;
            const int high = std::max({c.r, c.g, c.b});
            const int low = std::min({c.r, c.g, c.b});
            // (200, 150, 100) gives (200 - 100) / 200 = 0.5 and any grey gives 0. Black is handled
            // apart because its highest channel would be the divisor.
            sum += high == 0 ? 0.0 : double(high - low) / high;
            ++count;
        }
    // A picture without a single counted pixel is treated as colourless.
    return count ? sum / count : 0.0;
}

TEST(ButtonColourTest, MergeAndBuyButtonsShowTheirColoursForAffordableAndNot) {
    MainScreen screen;
    game::WindowMgr::Instance().OpenWindow<game::FusionWindow>();
    screen.game.RunSeconds(0.3);
    game::FusionWindow& window = *game::FusionWindow::Instance();
    game::FusionPanel* locked = nullptr;
    // Looks for a panel that is still locked but may be unlocked, the state in which only the
    // price decides the colour. With several matches the last one is used.
    for (const auto& panel : window.fusionList)
        if (panel->fusionInfo && !panel->fusionInfo->IsUnlock() && panel->fusionInfo->isCanUnlock)
            locked = panel.get();
    ASSERT_NE(locked, nullptr);
    // The poor pass comes last and leaves the gold at 0, which the merge check further down builds
    // on.
    for (const bool rich : {true, false}) {
        SCOPED_TRACE(rich ? "affordable" : "not affordable");
        game::CurrencyMgr::Instance().SetGold(rich ? 1e15 : 0);
        screen.game.RunFrames(1);
        EXPECT_TRUE(testsupport::Near(DrawnFace(*locked->imgUnlock),
                                      Hex(rich ? locked->lightColor : locked->greyColor), 4));
        // Not by colour alone.
        EXPECT_EQ(locked->imgUnlockLock->activeSelf(), !rich);
    }

    // The merge button lights once two animals are picked (the first merge is free).
    std::vector<engine::GameObject*> unlocked;
    // Collects the parts of the unlocked panels that take the click, not the panels themselves.
    for (const auto& panel : window.fusionList)
        if (panel->fusionInfo && panel->fusionInfo->IsUnlock())
            unlocked.push_back(panel->go->Find("content"));
    ASSERT_GE(unlocked.size(), 2u);
    // Grey before anything is picked, so the light colour after the two clicks is a real change.
    EXPECT_TRUE(testsupport::Near(DrawnFace(*window.imgMerge), Hex(window.greyColor), 4));
    EXPECT_EQ(window.imgMergeCoin->spriteName(), "Atlas/UI/lock");
    ASSERT_TRUE(screen.click(*unlocked[0]));
    ASSERT_TRUE(screen.click(*unlocked[1]));
    // Gold is still 0 from the loop above, so the two picks alone light the button.
    EXPECT_TRUE(testsupport::Near(DrawnFace(*window.imgMerge), Hex(window.lightColor), 4));
    EXPECT_EQ(window.imgMergeCoin->spriteName(), "Atlas/UI/coin");
}

TEST(ButtonColourTest, TheMissionCollectButtonIsLabelledAndReadableDoneOrNot) {
    MainScreen screen;
    game::WindowMgr::Instance().OpenWindow<game::MissionWindow>();
    screen.game.RunSeconds(0.5);
    const engine::GameObject& button =
        *game::MissionWindow::Instance()->GetView(0)->gameObject().Find("BG/btnCollect");
    // Not done has to come first: the second pass completes the mission and nothing here takes
    // that back.
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done ? "done" : "not done");
        if (done) {
            // Progress is reported by message, as a running game would do it, and one frame then
            // lets the view redraw.
            game::Send::SendMsg(game::SendType::MissionValueAdd,
                                {game::Payload::Enum(game::MissionType::UnlockFactory),
                                 game::Payload::Double(2), game::Payload::Int(1)});
            screen.game.RunFrames(1);
        }
        // Collected anew in each pass, since finishing the mission may change which children are
        // shown.
        std::vector<const engine::GameObject*> drawn;
        InDrawingOrder(button, drawn);
        int texts = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const engine::Text* text = drawn[i]->GetComponent<engine::Text>();
            if (!text) continue;
            SCOPED_TRACE(drawn[i]->name() + " \"" + text->text() + "\"");
            ++texts;
            EXPECT_FALSE(text->text().empty());
            const engine::Vec2 centre = CentreIn(*drawn[i], button);
            const engine::UiImage* under = nullptr;
            // Goes through every image that covers the middle of the text. The last one drawn
            // before the text is what the letters are read against, so `under` is overwritten as j
            // grows. With a frame at 0, a face at 1 and the label at 2, it ends as the face. An
            // image drawn later would hide the text and fails at once.
            for (std::size_t j = 0; j < drawn.size(); ++j) {
                const engine::UiImage* image = drawn[j]->GetComponent<engine::UiImage>();
                if (!image || !Covers(*drawn[j], button, centre)) continue;
                EXPECT_LT(j, i) << drawn[j]->name() << " is drawn over the text";
                if (j < i) under = image;
            }
            ASSERT_NE(under, nullptr);
            // 4.5 is the WCAG AA minimum for text of normal size. The background is taken with its
            // tints, as the player sees it.
            EXPECT_GE(Contrast(text->color(), DrawnFace(*under)), 4.5)
                << "on " << under->gameObject().name();
        }
        // Without this count a button with no visible text would pass, as the loop would have
        // checked nothing.
        EXPECT_GE(texts, 2) << "a label and the reward";
    }
}

TEST(ButtonColourTest, EveryTintedPictureOfTheTemplatesIsNearlyColourless) {
    MainScreen screen;  // the real sprites
    const std::filesystem::path& assets = engine::AssetRoot::Folder();
    int checked = 0;
    // directory_iterator does not descend into subfolders, which is why ui/Prefab is listed beside
    // ui.
    for (const char* folder : {"ui", "ui/Prefab", "Prefab"}) {
        for (const auto& entry : std::filesystem::directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            // The name is the path below the asset folder without its extension, so a file a.json
            // in ui is loaded as ui/a.
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            auto root = engine::TemplateLibrary::Load(name);
            ASSERT_NE(root, nullptr) << name;
            // A stack of nodes still to visit takes the place of recursion. The pointers lead into
            // the tree held by `root`, which outlives the loop, and the path travels along only to
            // name the node in a failure.
            std::vector<std::pair<const engine::TemplateNode*, std::string>> stack{
                {root.get(), name}};
            while (!stack.empty()) {
                // Copies the entry before it is popped; a reference would dangle after pop_back.
                auto [node, path] = stack.back();
                stack.pop_back();
                for (const auto& child : node->children)
                    stack.emplace_back(&child, path + "/" + child.name);
                for (const engine::TemplateComponent& component : node->components) {
                    // Only an image with both a picture and a colour can mix the two, so all other
                    // components are passed over.
                    if (component.type != "Image" || !component.fields.contains("sprite") ||
                        !component.fields.contains("color"))
                        continue;
                    const engine::Color tint =
                        engine::ParseHexColor(component.fields["color"].get<std::string>())
                            .value_or(engine::Color::White());
                    // White leaves the picture as it is. A colour that does not parse has become
                    // white above and is skipped here as well.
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
    // Guards against a scan that matched nothing, for which all the checks above would pass
    // unseen.
    EXPECT_GT(checked, 0);
}

}  // namespace
