// A real window; needs a display (CI runs the tests under a virtual one) and skips without.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/host/WindowPlacement.h"
#include "engine/scene/Scene.h"
#include "support/IgnoreLeaks.h"

// The desktop-bus library SDL's video uses keeps a buffer for the life of the process; the
// leak checker of the sanitizer build reads this list and leaves that one alone.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

TEST(HostWindow, OpensAPortraitWindowAndTurnsItsEventsIntoInputAndQuit) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    engine::HostOptions options;
    options.dt = 0.01f;
    // The display and GL libraries keep what they allocate while a window lives.
    const testsupport::IgnoreLeaks displayLibraries;
    std::unique_ptr<engine::Host> host = engine::Host::Create(options);
    ASSERT_TRUE(host);
    ASSERT_NE(host->window(), nullptr);
    // Without a size on the command line: the largest portrait window the display holds.
    const engine::WindowRect placed = engine::PlacementOf(host->window());
    EXPECT_NEAR(placed.width * 16.0 / placed.height, 9.0, 0.1);
    const auto display = engine::DisplayHolding(placed, engine::UsableAreas());
    ASSERT_TRUE(display);
    EXPECT_EQ(engine::ShrinkInto(placed, *display), placed) << "inside its display";

    std::size_t pointerEvents = 0;
    // Only the pushed press counts: other tests' windows on the shared virtual display may
    // move the pointer over this one meanwhile.
    host->AddFrameHook("ui", [&] {
        for (const engine::PointerEvent& event : engine::Input::pointerEvents())
            if (event.kind == engine::PointerEvent::Kind::Down) ++pointerEvents;
    });
    host->RunOneFrame();  // let the window settle
    pointerEvents = 0;
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 20;
    SDL_PushEvent(&click);
    host->RunOneFrame();
    EXPECT_EQ(pointerEvents, 1u);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host->RunFrames(3);
    EXPECT_TRUE(host->quitting());
    host.reset();
    engine::Scene::ResetForTests();
}

TEST(HostWindow, TakesItsIconFromAnAssetAndReportsAMissingOne) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    const testsupport::IgnoreLeaks displayLibraries;
    engine::HostOptions options;
    options.sizeGiven = true;
    std::unique_ptr<engine::Host> host = engine::Host::Create(options);
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->SetWindowIcon("Atlas/UI/app_icon"));
    engine::Log::StartCapture();
    EXPECT_FALSE(host->SetWindowIcon("Atlas/UI/no_such_icon"));
    EXPECT_TRUE(engine::Log::CapturedContains(engine::LogLevel::Error, "no_such_icon"));
    engine::Log::StopCapture();
}

engine::Routine WaitThenNote(float seconds, std::int64_t& resumedAtFrame) {
    co_await engine::WaitRealSeconds{seconds};
    resumedAtFrame = engine::Time::frameCount();
}

// With nothing else due the window sleeps until the routine is due, wakes in time for it and
// counts the whole wait as frame time; an event ends a wait at once.
TEST(HostWindow, WaitsForEventsUntilTheNextMomentDue) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    const testsupport::IgnoreLeaks displayLibraries;
    engine::HostOptions options;
    options.sizeGiven = true;
    std::unique_ptr<engine::Host> host = engine::Host::Create(options);
    ASSERT_TRUE(host);
    host->RunFrames(2);  // let the window settle

    std::int64_t resumedAt = 0;
    const double startedAt = engine::Time::realtimeSinceStartup();
    const Uint64 wallStart = SDL_GetPerformanceCounter();
    engine::RoutineRunner::Main().Start(WaitThenNote(0.6f, resumedAt), "WaitThenNote");
    double longestPlanned = 0.0;
    for (int frame = 0; frame < 100 && resumedAt == 0; ++frame) {
        host->RunOneFrame();
        longestPlanned = std::max(longestPlanned, host->idleWaitSeconds());
    }
    const double wall = static_cast<double>(SDL_GetPerformanceCounter() - wallStart) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
    ASSERT_NE(resumedAt, 0);
    // After its quiet frames the loop meant to sleep until the routine is due. Other windows
    // on a shared display may wake it early, so the frames it took are not counted.
    EXPECT_GT(longestPlanned, 0.3);
    // The game's clock covered the wait and never ran ahead of the wall clock; a slow frame on
    // a loaded machine may leave it behind by the frame still being measured.
    const double gameSeconds = engine::Time::realtimeSinceStartup() - startedAt;
    EXPECT_GE(gameSeconds, 0.6);
    EXPECT_LE(gameSeconds, wall + 0.1);

    // A press during a wait ends it at once; the frame after has it.
    int presses = 0;
    host->AddFrameHook("ui", [&] {
        for (const engine::PointerEvent& event : engine::Input::pointerEvents())
            if (event.kind == engine::PointerEvent::Kind::Down) ++presses;
    });
    std::thread presser([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&click);
    });
    for (int frame = 0; frame < 100 && presses == 0; ++frame) host->RunOneFrame();
    presser.join();
    EXPECT_EQ(presses, 1);
    EXPECT_LT(engine::Time::unscaledDeltaTime(), engine::Host::kLongestWait / 2);
    engine::RoutineRunner::Main().StopAll();
    host.reset();
    engine::Scene::ResetForTests();
}

}  // namespace
