// Every text of the main screen reads at 4.5:1 or better against what is drawn under it, in
// the states a floor row goes through (affordable or not, ready to rank up, at its top), with
// a boost running.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "tests/game/screens/ScreenTestSupport.h"
#include "tests/support/ImageChecks.h"
#include "tests/support/TextContrast.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using screens_test::MainScreen;
using testsupport::Contrast;
using testsupport::Over;

// Where `object`'s rect lies in the coordinates of its ancestor `top` (nothing scaled between).
engine::Rect RectIn(const GameObject& object, const GameObject& top) {
    engine::Rect rect = object.GetComponent<engine::RectTransform>()->rect();
    for (const GameObject* step = &object; step != &top; step = step->parent()) {
        rect.x += step->transform().localPosition().x;
        rect.y += step->transform().localPosition().y;
    }
    return rect;
}

Color TintOf(const GameObject& object) {
    for (const GameObject* step = &object; step; step = step->parent())
        if (const auto* button = step->GetComponent<engine::Button>()) return button->CurrentTint();
    return Color::White();
}

// The colour `image` shows at `point` (in `top`'s coordinates), its alpha included.
Color DrawnAt(const engine::UiImage& image, const GameObject& top, Vec2 point) {
    Color colour = engine::Modulate(image.color(), TintOf(image.gameObject()));
    if (const auto& sprite = image.sprite()) {
        const engine::Rect rect = RectIn(image.gameObject(), top);
        const float u = std::clamp((point.x - rect.x) / rect.width, 0.0f, 0.999f);
        const float v = std::clamp(1.0f - (point.y - rect.y) / rect.height, 0.0f, 0.999f);
        colour = engine::Modulate(
            testsupport::PixelAt(*sprite->image, sprite->source.x + int(u * sprite->source.w),
                                 sprite->source.y + int(v * sprite->source.h)),
            colour);
    }
    return colour;
}

void InDrawingOrder(const GameObject& object, std::vector<const GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    // Effects and the guide's finger fly over anything; they are not read as labels.
    if (object.name() == "coinCount" || object.name() == "Guide") return;
    out.push_back(&object);
    for (const auto& child : object.children()) InDrawingOrder(*child, out);
}

// Texts below `top` that read under 4.5:1, one line each.
std::vector<std::string> Unreadable(const GameObject& top) {
    std::vector<const GameObject*> drawn;
    InDrawingOrder(top, drawn);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const engine::Text* text = drawn[i]->GetComponent<engine::Text>();
        if (!text || text->text().empty() || text->color().a == 0) continue;
        const engine::Rect box = RectIn(*drawn[i], top);
        const Vec2 centre{box.x + box.width / 2, box.y + box.height / 2};
        Color under{0, 0, 0, 255};
        for (std::size_t j = 0; j < i; ++j) {
            const engine::UiImage* image = drawn[j]->GetComponent<engine::UiImage>();
            if (!image) continue;
            const engine::Rect rect = RectIn(*drawn[j], top);
            if (centre.x < rect.x || centre.x > rect.x + rect.width || centre.y < rect.y ||
                centre.y > rect.y + rect.height)
                continue;
            under = Over(DrawnAt(*image, top, centre), under);
        }
        const Color colour = engine::Modulate(text->color(), TintOf(*drawn[i]));
        const double ratio = Contrast(colour, under);
        if (ratio < 4.5) {
            char line[200];
            std::snprintf(line, sizeof line, "%s \"%s\" #%02X%02X%02X on #%02X%02X%02X: %.2f",
                          drawn[i]->name().c_str(), text->text().c_str(), colour.r, colour.g,
                          colour.b, under.r, under.g, under.b, ratio);
            found.push_back(line);
        }
    }
    return found;
}

TEST(MainScreenContrastTest, EveryTextReadsAtFourAndAHalfToOne) {
    MainScreen screen;
    for (const char* key : {"1_2", "1_3", "2_3"}) screen.UnlockFloor(key);
    screen.floor(2).SetLevel(25);
    screen.floor(3).SetLevel(25);
    screen.floor(3).SetPrestigeLv(3);
    // The double-income time and the boost multiplier on show as well.
    game::Send::SendMsg(game::SendType::OnDoubleIncomeOpen);
    game::BoostMgr::Instance().TotalMul = 2.0f;
    game::Send::SendMsg(game::SendType::TotalBoostMulChange);
    for (const double gold : {1e15, 0.0}) {
        SCOPED_TRACE(gold > 0 ? "rich" : "poor");
        game::CurrencyMgr::Instance().SetGold(gold);
        for (int floor : {1, 2, 3}) screen.row(floor)->Fresh();
        screen.game.RunFrames(2);
        for (const GameObject* top : {&screen.window().gameObject(), &screen.top().gameObject()}) {
            for (const std::string& line : Unreadable(*top)) ADD_FAILURE() << line;
        }
    }
}

}  // namespace
