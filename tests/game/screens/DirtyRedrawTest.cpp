// Drawing only what changed leaves the same pixels as drawing everything: the real main
// screen with earn numbers rising, a window opening and closing and the floor list scrolled,
// each frame drawn over the last, against one whole redraw of the final frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "game/economy/FactoryMgr.h"
#include "game/screens/ShopWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

SDL_Surface* NewSurface() {
    return SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
}

engine::GameObject* FindPath(std::string_view root, std::string_view rest) {
    for (const auto& object : engine::Scene::roots())
        if (object->name() == root) return object->Find(rest);
    return nullptr;
}

int DifferentPixels(const SDL_Surface* a, const SDL_Surface* b) {
    int different = 0;
    for (int y = 0; y < kHeight; ++y) {
        const auto* ra =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        const auto* rb =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < kWidth; ++x) different += ra[x] != rb[x];
    }
    return different;
}

TEST(DirtyRedrawTest, DrawingOnlyTheChangesEndsAsAWholeRedraw) {
    engine::HostOptions options;
    options.drawRate = 60;
    testsupport::HeadlessGame game(options);
    engine::Clock::SetUnixSeconds(1.8e9);
    SDL_Surface* kept = NewSurface();
    auto keptRenderer = engine::SdlRenderer::ForSurface(kept);
    engine::SdlRenderer& drawn = *keptRenderer;
    game.host().UseRenderer(std::move(keptRenderer));
    ASSERT_TRUE(game.RunUntilMain());
    for (const char* pair : {"1_2", "1_3", "2_3", "1_4"})
        game::FactoryMgr::Instance().FloorUnlock(pair, true);

    int partial = 0;
    auto play = [&](double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game.RunFrames(1);
            const auto& areas = drawn.AreasDrawn();
            if (!areas.empty() && areas.front().w * areas.front().h < kWidth * kHeight) ++partial;
        }
    };
    play(3);  // earn numbers rise
    game::WindowMgr::Instance().OpenWindow<game::ShopWindow>();
    play(1);
    game::WindowMgr::Instance().CloseWindow<game::ShopWindow>();
    play(1);
    engine::GameObject* scroll = FindPath("UIRoot", "NormalPanel/Win_MainWindow/Root/Scroll");
    ASSERT_NE(scroll, nullptr);
    scroll->GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0, 0.4f});
    play(4);  // earn numbers of the scrolled rows come and go
    EXPECT_GT(partial, 60) << "most frames redraw only a part";

    // Copies made on first sight are drawn in later frames; both sides settle first.
    const engine::DrawList final = game.host().drawList();
    for (int i = 0; i < 2; ++i) drawn.Draw(final);
    SDL_Surface* whole = NewSurface();
    {
        auto fresh = engine::SdlRenderer::ForSurface(whole);
        for (int i = 0; i < 2; ++i) {
            fresh->Invalidate();
            fresh->Draw(final);
            ASSERT_EQ(fresh->AreasDrawn().size(), 1u);
        }
    }
    EXPECT_EQ(DifferentPixels(kept, whole), 0);

    game.host().UseRenderer(engine::CreateHeadlessRenderer(kWidth, kHeight));
    SDL_FreeSurface(whole);
    SDL_FreeSurface(kept);
}

}  // namespace
