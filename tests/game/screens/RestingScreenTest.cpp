// A resting screen spawns no earn numbers and holds its decoration still, but the first frame
// after it shows what a screen that never rested shows at that moment.
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenRest.h"
#include "engine/host/Input.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "game/base/LocalSave.h"
#include "game/economy/FactoryMgr.h"
#include "tests/support/GameHarness.h"
#include "tests/support/ImageChecks.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// One floor paying every 4 s (the last pay 16.07 s in, its earn number gone by 19.5 s), then
// 19.5 s of play in frames of `frameSeconds`, the last with the pointer moving over the sky.
std::shared_ptr<engine::Image> DrawnAfterPlay(float frameSeconds, bool rests) {
    engine::HostOptions options;
    options.dt = frameSeconds;
    options.drawRate = 2;  // the frame with input draws whatever the rate
    if (rests) options.restAfter = 0.0;
    testsupport::HeadlessGame game(options);
    engine::Random::Seed(5);
    engine::Clock::SetUnixSeconds(1.8e9);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    game.host().UseRenderer(engine::SdlRenderer::ForSurface(surface));
    EXPECT_TRUE(game.RunUntilMain());
    game::FactoryMgr::Instance().FloorUnlock("1_2", false);
    const int frames = static_cast<int>(19.5 / frameSeconds + 0.5);
    game.RunFrames(frames - 1);
    EXPECT_EQ(engine::ScreenRest::IsResting(), rests);
    engine::Input::Queue({engine::PointerEvent::Kind::Move, 270.0f, 5.0f});
    game.RunFrames(1);
    EXPECT_FALSE(engine::ScreenRest::IsResting());
    game.host().UseRenderer(engine::CreateHeadlessRenderer(kWidth, kHeight));
    return engine::Image::Adopt(surface);
}

TEST(RestingScreenTest, OnceWokenItDrawsWhatAScreenThatNeverRestedDraws) {
    const auto neverRested = DrawnAfterPlay(1.0f / 60.0f, false);
    const auto rested = DrawnAfterPlay(0.5f, true);
    EXPECT_GT(testsupport::NonWhitePixels(*rested), kWidth * kHeight / 2);
    EXPECT_EQ(testsupport::DifferentPixels(*rested, *neverRested), 0);
}

// Whatever the main screen holds (earning floors, their bars, effects waiting for their next
// play), at rest nothing asks the loop for a frame sooner than the next refresh.
TEST(RestingScreenTest, ARestingMainScreenLetsTheLoopSleepUntilItsNextRefresh) {
    engine::HostOptions options;
    options.restAfter = 0.0;
    testsupport::HeadlessGame game(options);
    // A late game: the first factory's ten floors at level 25, each with its animal.
    const char* pairs[] = {"1_2", "1_3", "2_3", "1_4", "2_4", "3_4", "1_5", "2_5", "3_5", "4_5"};
    for (int floor = 1; floor <= 10; ++floor) {
        const std::string at = std::to_string(floor) + "_1";
        game::LocalSave::SetInt("FLOOR_LEVEL_" + at, 25);
        game::LocalSave::SetString("AnimalKey_" + at, pairs[floor - 1]);
    }
    ASSERT_TRUE(game.RunUntilMain());
    game.host().SetFrameSeconds(engine::ScreenRest::kRefreshSeconds);
    game.RunFrames(20);  // ten seconds: the opening animations are over
    for (int i = 0; i < 6; ++i) {
        game.RunFrames(1);
        EXPECT_TRUE(engine::ScreenRest::IsResting());
        EXPECT_GT(game.host().idleWaitSeconds(), 0.25) << "frame " << i;
    }
}

}  // namespace
