// Drawing is decoration: an hour of play through the real start-up earns the same cash whether
// every frame is drawn, only some are, or none, since floors pay per simulated frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/render/SdlRenderer.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "tests/support/GameHarness.h"

namespace {

using game::CurrencyMgr;
using game::FactoryMgr;

struct Played {
    double gold = 0;
    long framesDrawn = 0;
};

// Six floors merged for free, a few upgrades along the way, an hour of two-second frames.
Played PlayAnHour(float drawRate) {
    engine::HostOptions options;
    options.dt = 2.0f;
    options.drawRate = drawRate;
    testsupport::HeadlessGame game(options);
    engine::Clock::SetUnixSeconds(1.8e9);
    // A small surface keeps the drawing quick; the same one for every run.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 180, 320, 32, SDL_PIXELFORMAT_ARGB8888);
    game.host().UseRenderer(engine::SdlRenderer::ForSurface(surface));
    Played played;
    if (game.RunUntilMain()) {
        FactoryMgr& mgr = FactoryMgr::Instance();
        for (const char* pair : {"1_2", "1_3", "2_3", "1_4", "2_4", "3_4"})
            mgr.FloorUnlock(pair, true);
        for (int quarter = 0; quarter < 4; ++quarter) {
            game.RunSeconds(900);
            for (int id = 1; id <= 6; ++id)
                mgr.GetFacotryInfoFromID(1)->GetFloorInfoFromID(id)->TryUpgrade();
        }
        played = {CurrencyMgr::Instance().Gold(), game.host().framesDrawn()};
    }
    game.host().UseRenderer(engine::CreateHeadlessRenderer(180, 320));
    SDL_FreeSurface(surface);
    return played;
}

TEST(EarningsWhileDrawingTest, AnHourEarnsTheSameDrawnAtAnyRateOrNotAtAll) {
    const Played everyFrame = PlayAnHour(60.0f);
    const Played someFrames = PlayAnHour(0.125f);
    const Played none = PlayAnHour(0.0f);
    EXPECT_GT(everyFrame.gold, 1000.0);
    EXPECT_EQ(someFrames.gold, everyFrame.gold);
    EXPECT_EQ(none.gold, everyFrame.gold);
    EXPECT_GT(everyFrame.framesDrawn, 1800);
    EXPECT_LT(someFrames.framesDrawn, everyFrame.framesDrawn / 3);
    EXPECT_GT(someFrames.framesDrawn, 0);
    EXPECT_EQ(none.framesDrawn, 0);
}

}  // namespace
