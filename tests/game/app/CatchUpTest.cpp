// The simulation runs in fixed steps, so how often the loop wakes changes nothing the game
// stores: a screen that rests and plays half a second of steps on each wake ends an hour with
// the very values of one drawn every frame, or of the headless game without a screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/ScreenRest.h"
#include "engine/host/Input.h"
#include "engine/host/Recording.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/UiFrame.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/modifiers/BoostMgr.h"
#include "game/modifiers/CEOMgr.h"
#include "tests/support/GameHarness.h"

namespace {

using game::BoostMgr;
using game::FactoryMgr;

// Off the 1/60 s grid, so that no step's moment lands on a half second the game's clocks
// round either way.
constexpr double kStart = 1'700'000'000.0123;
constexpr std::uint32_t kSeed = 11;

struct Mode {
    const char* name;
    float frameSeconds;
    bool rests;      // the screen rests in every frame without input
    bool withUi;     // the screen is built, updated and drawn
    float drawRate;  // draws a second, at most
};

game::FloorInfo* Floor(int id) {
    return FactoryMgr::Instance().GetFacotryInfoFromID(1)->GetFloorInfoFromID(id);
}

// A tap: the pointer goes down and up on the background (input ends a rest) and the player
// buys what the moment allows.
void Tap() {
    engine::Input::Queue({engine::PointerEvent::Kind::Down, 5.0f, 5.0f});
    engine::Input::Queue({engine::PointerEvent::Kind::Up, 5.0f, 5.0f});
    for (const char* pair : {"1_3", "2_3", "1_4"})
        if (FactoryMgr::Instance().MergeCheck(pair) &&
            game::CurrencyMgr::Instance().Gold() >= FactoryMgr::Instance().GetMergeCost())
            FactoryMgr::Instance().FloorUnlock(pair, false);
    for (int id = 1; id <= 3; ++id)
        if (game::FloorInfo* floor = Floor(id)) floor->TryUpgrade();
}

std::map<std::string, std::string> StoredValues() {
    std::map<std::string, std::string> values;
    for (const engine::StoredKey& stored : engine::StoredKeys(engine::KeyValueStore::Current())) {
        values[stored.key] = std::visit(
            [](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                    return "s:" + v;
                } else {
                    // Bit for bit: two floats that print alike may still differ.
                    return "n:" + std::to_string(v) + "/" +
                           std::to_string(std::bit_cast<std::uint32_t>(v));
                }
            },
            stored.value);
    }
    return values;
}

// An hour of play from a fresh save: a boost that ends a quarter of an hour in, a CEO, a tap
// every three minutes, twenty minutes away half-way through, and another boost after it.
std::map<std::string, std::string> PlayAnHour(const Mode& mode) {
    engine::HostOptions options;
    options.dt = mode.frameSeconds;
    options.drawRate = mode.drawRate;
    if (mode.rests) options.restAfter = 0.0;
    testsupport::HeadlessGame game(options);
    engine::Random::Seed(kSeed);
    engine::Clock::SetUnixSeconds(kStart);
    EXPECT_TRUE(game.RunUntilMain());
    if (!mode.withUi) game.host().RemoveFrameHook(engine::UiFrame::kHookName);

    FactoryMgr::Instance().FloorUnlock("1_2", false);
    game::CEOMgr::Instance().RandomHire();
    BoostMgr::Instance().AddBoost(4, true);  // x10 for 900 s

    double played = 0.0;
    bool sawRest = false;
    // One frame, the clock moving with it.
    auto frame = [&](float seconds) {
        game.host().SetFrameSeconds(seconds);
        engine::Clock::AdvanceSeconds(seconds);
        game.RunFrames(1);
        sawRest = sawRest || engine::ScreenRest::IsResting();
        played += seconds;
    };
    // Frames up to `until` seconds of play, the last one shorter if need be.
    auto playUntil = [&](double until) {
        while (played < until - 1e-9)
            frame(static_cast<float>(std::min<double>(mode.frameSeconds, until - played)));
    };
    for (int minute = 3; minute <= 60; minute += 3) {
        playUntil(minute * 60.0);
        Tap();
        if (minute == 30) {
            // An event wakes a resting loop at once: its frame is short.
            game.host().InjectFocus(false);
            frame(1.0f / 60.0f);
            engine::Clock::AdvanceSeconds(20 * 60.0);
            game.host().InjectFocus(true);
            frame(1.0f / 60.0f);
            BoostMgr::Instance().AddBoost(1, true);  // x2 for an hour
        }
    }
    EXPECT_EQ(sawRest, mode.rests) << mode.name;
    game.host().SetFrameSeconds(1.0f / 60.0f);  // the quit, too, wakes the loop at once
    game.Quit();
    return StoredValues();
}

#if defined(__SANITIZE_ADDRESS__)
// Sixty draw lists a second for an hour take minutes under the sanitizers; drawing only reads
// the screen, so there the screen runs every frame and is drawn twice a second.
constexpr float kEveryFrame = 2.0f;
#else
constexpr float kEveryFrame = 60.0f;
#endif

TEST(CatchUpTest, AnHourEndsWithTheSameStoredValuesHoweverOftenTheLoopWakes) {
    const Mode headless{"headless, no screen", 1.0f / 60.0f, false, false, 0.0f};
    const std::map<std::string, std::string> expected = PlayAnHour(headless);
    ASSERT_GT(std::stod(expected.at("Gold").substr(2)), 0.0);
    const Mode others[] = {
        {"drawn every frame", 1.0f / 60.0f, false, true, kEveryFrame},
        {"resting, woken twice a second", 0.5f, true, true, 30.0f},
    };
    for (const Mode& mode : others) {
        SCOPED_TRACE(mode.name);
        const std::map<std::string, std::string> got = PlayAnHour(mode);
        for (const auto& [key, value] : expected) {
            auto found = got.find(key);
            EXPECT_TRUE(found != got.end() && found->second == value)
                << key << ": " << value << " headless, "
                << (found == got.end() ? "absent" : found->second);
        }
        EXPECT_EQ(got.size(), expected.size());
    }
}

// One floor paying 20 every 4 s (241 steps), a x2 boost that ends about 5.5 s in, and 20 s
// played in one wake, in waits of half a second, or frame by frame: four cycles fall due, the
// first within the boost (40), the other three after it (20 each).
TEST(CatchUpTest, AWokenLoopPaysTheCyclesThatFellDueWhileItSleptAtTheirOwnBoost) {
    const struct {
        const char* what;
        float frameSeconds;
    } cases[] = {{"one wake after 20 s", 20.0f},
                 {"a wake every 0.5 s", 0.5f},
                 {"every frame", 1.0f / 60.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::HostOptions options;
        options.restAfter = 0.0;
        testsupport::HeadlessGame game(options);
        engine::Clock::SetUnixSeconds(kStart);
        ASSERT_TRUE(game.RunUntilMain());
        FactoryMgr::Instance().FloorUnlock("1_2", false);
        BoostMgr::Instance().AddTime(game::BoostType::Boost_x2, 6);
        ASSERT_EQ(BoostMgr::Instance().GetTotalMul(), 2.0f);
        const double before = game::CurrencyMgr::Instance().Gold();

        game.host().SetFrameSeconds(c.frameSeconds);
        for (double played = 0.0; played < 20.0 - 1e-9; played += c.frameSeconds) {
            engine::Clock::AdvanceSeconds(c.frameSeconds);
            game.RunFrames(1);
            EXPECT_TRUE(engine::ScreenRest::IsResting());
        }
        EXPECT_EQ(game::CurrencyMgr::Instance().Gold() - before, 40.0 + 3 * 20.0);
        EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1.0f);
    }
}

}  // namespace
