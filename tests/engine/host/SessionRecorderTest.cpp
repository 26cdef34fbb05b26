// Recording and replay on a bare host: every frame of the replay sees what the recorded frame
// saw from outside (pointer, keys, clock, renderer size), and what the game does itself is
// left out of the recording.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/host/Keys.h"
#include "engine/host/SessionRecorder.h"
#include "engine/host/SessionReplay.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "support/IgnoreLeaks.h"
#include "tests/support/TempFolder.h"

namespace {

// What one frame saw, written so that two runs compare as texts.
std::string Seen(engine::Host& host) {
    std::ostringstream line;
    // Seventeen significant digits tell any two different doubles apart, so even a clock that is
    // off in its last bit makes the texts differ.
    line.precision(17);
    line << engine::Time::frameCount() << " clock " << engine::Clock::NowUnixSeconds() << " size "
         << host.renderer().Width() << "x" << host.renderer().Height();
    // Kinds and keys are written as their enum numbers, which is enough since both texts come from
    // the same build. A frame without input adds nothing after the size.
    for (const engine::PointerEvent& e : engine::Input::pointerEvents())
        line << " pointer " << static_cast<int>(e.kind) << " " << e.x << "," << e.y << " "
             << e.wheelY << " #" << e.pointerId;
    for (const engine::KeyPress& k : engine::Keys::presses())
        line << " key " << static_cast<int>(k.key) << (k.shift ? "+shift" : "");
    return line.str() + "\n";
}

// Input, keys, time, clock, key store and scene are process-wide, so whatever one run leaves there
// would leak into the next. The fixture calls this around each test, and Replayed calls it again
// between recording and replay.
void Fresh() {
    engine::Input::ResetForTests();
    engine::Keys::ResetForTests();
    engine::Time::Reset();
    engine::Clock::UseSystemClock();
    engine::KeyValueStore::ResetCurrentForTests();
    engine::Scene::ResetForTests();
}

// A headless renderer the test resizes, as a player resizes the window.
class ResizableRenderer final : public engine::Renderer {
public:
    // Reads the public field at each call, so a size set between two frames is what the next frame
    // sees, with no resize event involved.
    int Width() const override { return width; }
    int Height() const override { return height; }
    void Draw(const engine::DrawList&) override {}
    void Invalidate() override {}
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    int width = 540;
    int height = 960;
};

// Returns the whole file as one string, or an empty one if it cannot be opened; the searches for
// expected lines then fail.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class SessionRecorderTest : public testing::Test {
protected:
    void SetUp() override { Fresh(); }
    void TearDown() override { Fresh(); }

    // Replays the recording on a fresh host; what its frames saw.
    std::string Replayed(engine::ReplayOutcome* outcome = nullptr) {
        // Wipes what the recorded run left behind, so stored keys such as Gold can reach the
        // replay only through the recording.
        Fresh();
        auto recording = engine::LoadRecording(file);
        // ASSERT cannot be used in a function that returns a value, so the failure is noted here
        // and the next line leaves before the missing recording is read.
        EXPECT_TRUE(recording) << recording.error().message;
        if (!recording) return {};
        engine::SessionReplay replay(*recording);
        // The options come from the recording, not from the test, so the replay host is set up to
        // match the recorded one.
        auto host = engine::Host::Create(engine::SessionReplay::HostOptionsFor(*recording, {}));
        std::string seen;
        // The same hook as in the recorded run, so both texts are built alike. It refers to locals
        // of this function, which outlive Play.
        host->AddFrameHook("log", [&] { seen += Seen(*host); });
        const engine::ReplayOutcome played = replay.Play(*host);
        if (outcome) *outcome = played;
        return seen;
    }

    // Must stay declared before file, whose initializer asks it for its path; members are
    // initialized in order of declaration.
    testsupport::TempFolder folder;
    std::filesystem::path file = folder.Path() / "r.txt";
};

// Records a session with pointer, key, wheel, size and clock changes, then replays it and compares
// the text each run built frame by frame.
TEST_F(SessionRecorderTest, EveryReplayedFrameSeesWhatTheRecordedFrameSaw) {
    engine::HostOptions options;
    options.headless = true;
    auto host = engine::Host::Create(options);
    auto renderer = std::make_unique<ResizableRenderer>();
    // Taken before ownership moves to the host, so the test can still resize the renderer. It is
    // valid only while the host keeps that renderer.
    ResizableRenderer& window = *renderer;
    host->UseRenderer(std::move(renderer));
    // Set before the recorder starts, so it counts as starting state and is written as a start-key
    // line, not as a change.
    engine::KeyValueStore::Current().SetString("Gold", "12");
    auto recorder = engine::SessionRecorder::Start(*host, file);
    ASSERT_TRUE(recorder) << recorder.error().message;
    std::string seen;
    host->AddFrameHook("log", [&] { seen += Seen(*host); });

    // The clock follows the system clock here: it runs with the frames, and jumps back to the
    // system's when the frames (much faster than real time headless) get a second ahead.
    host->RunFrames(3);
    // Queued after three frames have run, so these events are recorded under 3, the number of
    // frames already finished. They reach the game in the next frame.
    engine::Input::Queue({engine::PointerEvent::Kind::Down, 100.25f, 200.5f});
    engine::Input::Queue({engine::PointerEvent::Kind::Up, 100.25f, 200.5f, 0.0f, 0.0f, 2});
    engine::Keys::Queue({engine::Key::Tab, true});
    host->RunOneFrame();
    engine::Input::Queue({engine::PointerEvent::Kind::Wheel, 5.0f, 6.0f, 0.0f, -1.0f});
    // Nothing announces the new size; the recorder has to notice it and write it under frame 4,
    // where the check below expects it ahead of the wheel.
    window.width = 720;
    window.height = 1280;
    engine::Clock::AdvanceSeconds(3600.0);  // moved from outside between frames
    host->RunFrames(200);
    // A write no input explains (what nondeterminism looks like): the replay cannot repeat it.
    engine::KeyValueStore::Current().SetString("Gold", "99");
    // The quit comes after 3 + 1 + 200 = 204 frames. The call below lets the host act on it, and
    // the recording still ends at 204.
    host->InjectQuit();
    host->RunOneFrame();
    ASSERT_TRUE((*recorder)->Finish());
    // The recorder was started on this host, so it goes first; the host follows before the replay
    // creates its own.
    recorder->reset();
    host.reset();

    const std::string recorded = Text(file);
    // 100.25 and 200.5 are exact in binary, so their decimal text is predictable. The last number
    // is the pointer id: 0 when none was given, 2 for the release.
    EXPECT_NE(recorded.find("\n3 down 100.25 200.5 0\n3 up 100.25 200.5 2\n3 key tab shift\n"),
              std::string::npos)
        << recorded;
    EXPECT_NE(recorded.find("\n4 size 720 1280\n4 wheel 5 6 0 -1 0\n"), std::string::npos);
    EXPECT_NE(recorded.find("\nstart-key \"Gold\" string \"12\"\n"), std::string::npos);
    EXPECT_NE(recorded.find("\n204 quit\nend 204 quit\nend-key \"Gold\" string \"99\"\n"),
              std::string::npos)
        << recorded;

    engine::ReplayOutcome outcome;
    // The texts agree although Gold ends up different, because Seen does not look at the key
    // store. That mismatch shows only in the outcome's differences.
    EXPECT_EQ(Replayed(&outcome), seen);
    EXPECT_EQ(outcome.frames, 204);
    EXPECT_TRUE(outcome.compared);
    EXPECT_EQ(outcome.divergence, "");
    // The replay starts from the recorded "12", and the later write of "99" came from the test
    // rather than from an input, so nothing repeats it.
    EXPECT_EQ(outcome.differences,
              std::vector<std::string>{"Gold: recorded string \"99\", replayed string \"12\""});
}

TEST_F(SessionRecorderTest, WhatTheGameDoesItselfIsLeftOutAndALimitEndsWithStop) {
    // Set after the fixture's reset, which would otherwise put the clock back on system time.
    // Pinned, it gives exact values to search for.
    engine::Clock::SetUnixSeconds(1767225600.0);  // pinned: it stands between recorded moves
    engine::HostOptions options;
    options.headless = true;
    // Run ends at this limit rather than by a quit, which is why the recording closes with "stop"
    // instead of "quit".
    options.frames = 30;
    auto host = engine::Host::Create(options);
    auto recorder = engine::SessionRecorder::Start(*host, file, 5);
    ASSERT_TRUE(recorder);
    // During a frame: the game's own doing, which its replay does again.
    host->AddFrameHook("game", [&] {
        // Raised while frame 10 is running, so it counts as the game's own. The same kind of call
        // between frames, further down, is recorded.
        if (engine::Time::frameCount() == 10) host->InjectFocus(false);
    });
    host->RunFrames(20);
    host->InjectFocus(true);  // from outside
    engine::Clock::AdvanceSeconds(0.5);
    // The frames already run count toward the limit: Run goes on from 20 to 30 and returns 0.
    EXPECT_EQ(host->Run(), 0);
    ASSERT_TRUE((*recorder)->Finish());
    recorder->reset();
    host.reset();

    const std::string recorded = Text(file);
    EXPECT_NE(recorded.find("\nseed 5\n"), std::string::npos);
    EXPECT_NE(recorded.find("\nclock 1767225600 stands\n"), std::string::npos);
    // The clock line stands before the focus line although the focus was injected first, so lines
    // under one frame number do not simply follow call order.
    EXPECT_NE(recorded.find("\n20 clock 1767225600.5\n20 focus gained\nend 30 stop\n"),
              std::string::npos)
        << recorded;
    EXPECT_EQ(recorded.find("focus lost"), std::string::npos) << recorded;
}

TEST(SessionRecorderWindow, TheWindowsEventsAreRecordedInTheRenderersPixels) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display";
    Fresh();
    testsupport::TempFolder folder;
    const auto file = folder.Path() / "r.txt";
    engine::HostOptions options;
    options.dt = 0.01f;
    options.sizeGiven = true;
    const testsupport::IgnoreLeaks displayLibraries;
    auto host = engine::Host::Create(options);
    ASSERT_TRUE(host && host->window());
    auto recorder = engine::SessionRecorder::Start(*host, file, 1);
    ASSERT_TRUE(recorder);
    host->RunOneFrame();
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 20;
    SDL_PushEvent(&click);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    host->RunFrames(3);
    ASSERT_TRUE(host->quitting());
    ASSERT_TRUE((*recorder)->Finish());
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(host->window(), &windowWidth, &windowHeight);
    const float scale = static_cast<float>(host->renderer().Width()) / windowWidth;
    recorder->reset();
    host.reset();
    Fresh();

    const std::string recorded = Text(file);
    std::ostringstream down;
    down << "\n1 down " << 10 * scale << " " << 20 * scale << " 0\n";
    EXPECT_NE(recorded.find(down.str()), std::string::npos) << recorded;
    // Other tests' windows on the shared display may take the focus meanwhile: that is recorded
    // too, as the platform reported it.
    std::string withoutFocus;
    std::istringstream lines(recorded);
    for (std::string line; std::getline(lines, line);)
        if (line.find(" focus ") == std::string::npos) withoutFocus += line + "\n";
    EXPECT_NE(withoutFocus.find("\n1 quit\nend 1 quit\n"), std::string::npos) << recorded;
}

}  // namespace
