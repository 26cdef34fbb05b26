// Drawing only what changed leaves the same pixels as drawing everything, frame by frame: the
// real main screen with earn numbers and bars moving, the pointer crossing buttons, a window
// opening and closing and the floor list scrolled, each frame drawn over the last, against a
// second renderer that redraws the same lists whole.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/host/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollRect.h"
#include "game/app/BattleMgr.h"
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

TEST(DirtyRedrawTest, EveryFrameDrawnOnlyWhereItChangedEqualsAWholeRedraw) {
    engine::HostOptions options;
    options.drawRate = 60;
    testsupport::HeadlessGame game(options);
    engine::Clock::SetUnixSeconds(1.8e9);
    SDL_Surface* kept = NewSurface();
    auto keptRenderer = engine::SdlRenderer::ForSurface(kept);
    engine::SdlRenderer& drawn = *keptRenderer;
    game.host().UseRenderer(std::move(keptRenderer));
    // The whole side sees every list the kept side draws, from the first, so both make their
    // fitted copies in the same frames.
    SDL_Surface* whole = NewSurface();
    auto wholeRenderer = engine::SdlRenderer::ForSurface(whole);

    int partial = 0, compared = 0, differing = 0;
    std::uint64_t draws = drawn.FramesDrawn();
    auto frame = [&](const char* what) {
        game.RunFrames(1);
        if (drawn.FramesDrawn() == draws) return;
        draws = drawn.FramesDrawn();
        wholeRenderer->Invalidate();
        wholeRenderer->Draw(game.host().drawList());
        const auto& areas = drawn.AreasDrawn();
        if (!areas.empty() && areas.front().w * areas.front().h < kWidth * kHeight) ++partial;
        ++compared;
        const int different = DifferentPixels(kept, whole);
        if (different > 0 && differing++ == 0)
            ADD_FAILURE() << different << " pixels differ in draw " << draws << " (" << what << ")";
    };
    auto play = [&](double seconds, const char* what) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) frame(what);
    };
    for (int i = 0; i < 120 && game::BattleMgr::Instance().state != game::BattleState::Game; ++i)
        frame("start-up");
    ASSERT_EQ(game::BattleMgr::Instance().state, game::BattleState::Game);
    for (const char* pair : {"1_2", "1_3", "2_3", "1_4"})
        game::FactoryMgr::Instance().FloorUnlock(pair, true);
    play(3, "earn numbers and bars");
    // Across the floor rows and the buttons below, a few frames on each.
    for (int step = 0; step < 12; ++step) {
        engine::Input::Queue(
            {engine::PointerEvent::Kind::Move, 40.0f + 40.0f * step, 300.0f + 50.0f * step});
        play(0.1, "pointer over buttons");
    }
    game::WindowMgr::Instance().OpenWindow<game::ShopWindow>();
    play(1, "a window opening");
    game::WindowMgr::Instance().CloseWindow<game::ShopWindow>();
    play(1, "a window closing");
    engine::GameObject* scroll = FindPath("UIRoot", "NormalPanel/Win_MainWindow/Root/Scroll");
    ASSERT_NE(scroll, nullptr);
    scroll->GetComponent<engine::ScrollRect>()->SetNormalizedPosition({0, 0.4f});
    play(2, "the list scrolled");
    EXPECT_GT(partial, compared / 2) << "most draws redraw only a part";
    EXPECT_EQ(differing, 0) << "of " << compared << " draws";

    game.host().UseRenderer(engine::CreateHeadlessRenderer(kWidth, kHeight));
    wholeRenderer.reset();
    SDL_FreeSurface(whole);
    SDL_FreeSurface(kept);
}

}  // namespace
