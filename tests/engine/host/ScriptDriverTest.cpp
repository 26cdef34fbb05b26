#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/HostMain.h"
#include "engine/host/Input.h"
#include "engine/host/ScriptDriver.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "tests/engine/scene/RecorderComponent.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A counter screen: a label showing the clicks of a button, and a hidden panel.
class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearCapture();
        Log::StartCapture();
        KeyValueStore::ResetCurrentForTests();
        HostOptions options;
        options.headless = true;
        options.dt = 0.1f;
        host = Host::Create(options);
        UiFrame::Install(*host);
        GameObject& root = test::MakeCanvas({540, 960});
        label =
            &test::MakeRect(root, "label", test::Sized({300, 80}, {0, 300})).AddComponent<Text>();
        label->SetText("0");
        GameObject& add = test::MakeImage(root, "btnAdd", {200, 100});
        add.AddComponent<Button>().AddListener(
            [this] { label->SetText(std::to_string(++clicks)); });
        test::MakeImage(root, "panel", {100, 100}, {0, -300}).SetActive(false);
    }
    void TearDown() override {
        driver.reset();
        host.reset();
        Scene::ResetForTests();
        Input::ResetForTests();
        EventSystem::ResetForTests();
        Clock::UseSystemClock();
        KeyValueStore::ResetCurrentForTests();
        Time::Reset();
        Log::ClearCapture();
    }

    bool Play(std::string_view text, ScriptDriver::AtEnd atEnd = ScriptDriver::AtEnd::KeepRunning) {
        auto parsed = ParseScript(text, "test");
        EXPECT_TRUE(parsed.script) << parsed.error;
        driver.emplace(*host, std::move(*parsed.script), atEnd);
        return driver->RunToEnd();
    }

    std::unique_ptr<Host> host;
    std::optional<ScriptDriver> driver;
    Text* label = nullptr;
    int clicks = 0;
    std::vector<std::string> trace;  // outlives the scene's objects, which write to it
};

TEST_F(ScriptDriverTest, ClicksAndReadsTheScreen) {
    EXPECT_TRUE(
        Play("expect-text UIRoot/label 0\n"
             "click UIRoot/btnAdd\n"
             "click UIRoot/btnAdd\n"
             "expect-text UIRoot/label 2\n"
             "expect-active UIRoot/panel false\n"
             "expect-active UIRoot/btnAdd true\n"
             "hover UIRoot/btnAdd\n"))
        << driver->failure();
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(host->quitting()) << "kept running at the end";
}

TEST_F(ScriptDriverTest, TheFirstMismatchEndsTheScriptWithItsLine) {
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"click UIRoot/btnAdd\n\nexpect-text UIRoot/label 2\nclick UIRoot/btnAdd",
         "SCRIPT: test:3: expect-text: expected \"2\", found \"1\""},
        {"expect-active UIRoot/panel true",
         "SCRIPT: test:1: expect-active: UIRoot/panel is not active"},
        {"click UIRoot/panel",
         "SCRIPT: test:1: click: UIRoot/panel was not reached: it is not shown"},
        {"click UIRoot/nothing", "SCRIPT: test:1: click: there is no object at UIRoot/nothing"},
        {"expect-text UIRoot/btnAdd x", "SCRIPT: test:1: expect-text: UIRoot/btnAdd has no text"},
        {"expect-key Missing 1", "SCRIPT: test:1: expect-key: no value is stored under Missing"},
        {"frames 1\nscreenshot shot.png", "SCRIPT: test:2: screenshot: could not write shot.png"},
    };
    for (const auto& c : cases) {
        label->SetText("0");
        EXPECT_FALSE(Play(c.script)) << c.script;
        EXPECT_TRUE(driver->failure().starts_with(c.failure))
            << c.script << "\n  gives: " << driver->failure();
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, c.failure)) << c.script;
    }
    EXPECT_EQ(clicks, 1) << "the click after the first mismatch did not run";
}

TEST_F(ScriptDriverTest, WaitsForFramesGameTimeAndObjectsShown) {
    // Each wait counts from the frame its command is reached in, the first one of the run.
    const std::int64_t start = Time::frameCount();
    ASSERT_TRUE(Play("frames 3")) << driver->failure();
    EXPECT_EQ(Time::frameCount() - start, 1 + 3);

    Time::setTimeScale(2.0f);
    const double before = Time::time();
    ASSERT_TRUE(Play("seconds 1")) << driver->failure();
    EXPECT_NEAR(Time::time() - before, 0.2 + 1.0, 1e-4) << "game time, at twice the speed";

    GameObject* panel = ScriptDriver::FindByPath("UIRoot/panel");
    ASSERT_NE(panel, nullptr);
    int frames = 0;
    host->AddFrameHook("show", [&] {
        if (++frames == 4) panel->SetActive(true);
    });
    ASSERT_TRUE(Play("wait-active UIRoot/panel 5\nexpect-active UIRoot/panel true"))
        << driver->failure();
    EXPECT_EQ(frames, 4);

    panel->SetActive(false);
    EXPECT_FALSE(Play("wait-active UIRoot/panel 0.5"));
    EXPECT_EQ(driver->failure(),
              "SCRIPT: test:1: wait-active: UIRoot/panel was not shown within 0.5 s");

    Time::setTimeScale(0.0f);
    EXPECT_FALSE(Play("seconds 1"));
    EXPECT_EQ(driver->failure(),
              "SCRIPT: test:1: seconds: game time stands still (the time scale is 0)");
}

TEST_F(ScriptDriverTest, MovesTheClockAndSendsFocusAndQuit) {
    Scene::CreateGameObject("app").AddComponent<scene_test::Recorder>(trace, "app");
    ASSERT_TRUE(Play(
        "clock-set 1000\nclock-advance 3600.5\nfocus-lost\nfocus-gained\nframes 1\nquit\nclick x"))
        << driver->failure();
    EXPECT_EQ(Clock::NowUnixSeconds(), 4600.5);
    host->RunOneFrame();
    EXPECT_TRUE(host->quitting());
    std::vector<std::string> app;
    for (const std::string& hook : trace)
        if (hook.find("Focus") != std::string::npos || hook.ends_with("Quit")) app.push_back(hook);
    EXPECT_EQ(app, (std::vector<std::string>{"app.Focus(false)", "app.Focus(true)", "app.Quit"}));
}

TEST_F(ScriptDriverTest, ComparesStoredKeysByTheirValue) {
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt("Grade", 3);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Name", "农场 1");
    EXPECT_TRUE(Play("expect-key Grade 3\nexpect-key Volume 0.50\nexpect-key Name \"农场 1\""))
        << driver->failure();
    EXPECT_FALSE(Play("expect-key Grade 4"));
    EXPECT_EQ(driver->failure(), "SCRIPT: test:1: expect-key: Grade: expected \"4\", found \"3\"");
}

TEST_F(ScriptDriverTest, AScriptTheGameStopsEarlyFailsAtItsLine) {
    host->InjectQuit();
    EXPECT_FALSE(Play("frames 1\nframes 5"));
    EXPECT_EQ(driver->failure(),
              "SCRIPT: test:1: frames: the game stopped before this command was done");
}

TEST_F(ScriptDriverTest, AtItsEndTheScriptCanQuitTheGame) {
    EXPECT_TRUE(Play("click UIRoot/btnAdd", ScriptDriver::AtEnd::Quit));
    host->RunOneFrame();
    EXPECT_TRUE(host->quitting());
}

// The program's --script: read before start-up, played after boot, failing with exit code 1.
TEST(ScriptOptionTest, TheExitCodeTellsHowTheScriptWent) {
    testsupport::TempFolder folder;
    const struct {
        const char* script;
        int exitCode;
    } cases[] = {{"frames 2\nexpect-text Root/label ready\n", 0},
                 {"frames 2\nexpect-text Root/label other\n", 1},
                 {"frames two\n", 2}};
    for (const auto& c : cases) {
        const std::string file = folder.Write("play.txt", c.script).string();
        bool booted = false;
        std::vector<const char*> args{"barnstack", "--headless", "--memory-save", "--script",
                                      file.c_str()};
        const int exitCode = RunHostMain(static_cast<int>(args.size()), args.data(), [&](Host&) {
            booted = true;
            Scene::CreateGameObject("Root");
            test::MakeRect(*Scene::roots().back(), "label").AddComponent<Text>().SetText("ready");
            return true;
        });
        EXPECT_EQ(exitCode, c.exitCode) << c.script;
        EXPECT_EQ(booted, c.exitCode != 2) << c.script;
        Scene::ResetForTests();
        Time::Reset();
    }
}

}  // namespace
}  // namespace engine
