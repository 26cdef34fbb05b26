/*
 * Plays short text scripts against a headless host and checks both what they do to the scene and
 * the exact failure lines they give. Play() parses the text, builds a driver on the fixture's host
 * and runs it to its end; the driver then stays behind so that a test can read its failure().
 * Scene, clock, key store, input and log are shared by the whole process, so SetUp and TearDown
 * put them back around each fixture test. A derived fixture adds three rows of one name, for paths
 * that count copies and for checks of drawn colours. The last test goes through RunHostMain
 * instead and looks at exit codes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/HostMain.h"
#include "engine/host/Input.h"
#include "engine/host/Keys.h"
#include "engine/host/ScriptDriver.h"
#include "engine/host/ScriptPath.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HoldRepeat.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiResources.h"
#include "tests/engine/scene/RecorderComponent.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A counter screen: a label showing the clicks of a button, and a hidden panel.
class ScriptDriverTest : public ::testing::Test {
protected:
    // The order matters: capture starts and the key store is emptied before the host exists, and
    // the UI frame is installed on the host before any canvas is built for it.
    void SetUp() override {
        Log::ClearCapture();
        Log::StartCapture();
        KeyValueStore::ResetCurrentForTests();
        HostOptions options;
        options.headless = true;
        // A fixed step of 0.1 s per frame makes the times below exact: the frames a wait or a hold
        // takes follow from the script, not from the speed of the machine.
        options.dt = 0.1f;
        host = Host::Create(options);
        UiFrame::Install(*host);
        GameObject& root = test::MakeCanvas({540, 960});
        // Label, button and panel sit 300 units apart and are at most 100 high, so none covers
        // another and a click on the button's place can reach it.
        label =
            &test::MakeRect(root, "label", test::Sized({300, 80}, {0, 300})).AddComponent<Text>();
        label->SetText("0");
        GameObject& add = test::MakeImage(root, "btnAdd", {200, 100});
        // The count goes up before it is written, so the first click shows "1". The listener
        // writes to the label directly, which lets a script read the result with expect-text.
        addClicks = add.AddComponent<Button>().AddListener(
            [this] { label->SetText(std::to_string(++clicks)); });
        // Hidden from the start, yet it can still be found by its path: the tests need an object
        // that exists but is not shown, as distinct from one that is missing.
        test::MakeImage(root, "panel", {100, 100}, {0, -300}).SetActive(false);
    }
    // The driver was built on *host, so it goes before the host, and the scene's objects go while
    // the fixture's trace and counters still live. The rest undoes what scripts change for the
    // whole process: clock-set replaces the clock, set-key fills the store, and one test ends with
    // a time scale of 0.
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

    // Returns whether the script ran through. A text that does not parse is recorded as a test
    // failure as well as returned as false, so a typo cannot pass for the mismatch that an
    // EXPECT_FALSE(Play(...)) waits for. Each call replaces the driver, so failure() speaks of the
    // latest script, while the host, the scene and the stored keys carry over from one call to the
    // next.
    bool Play(std::string_view text, ScriptDriver::AtEnd atEnd = ScriptDriver::AtEnd::KeepRunning) {
        auto parsed = ParseScript(text, "test");
        if (!parsed.script) {
            ADD_FAILURE() << parsed.error;
            return false;
        }
        driver.emplace(*host, std::move(*parsed.script), atEnd);
        return driver->RunToEnd();
    }

    std::unique_ptr<Host> host;
    // Empty until the first script has parsed; emplace() then destroys the old driver before it
    // builds the next.
    std::optional<ScriptDriver> driver;
    // Owned by the scene, so it is valid only until TearDown resets the scene.
    Text* label = nullptr;
    int clicks = 0;
    engine::ButtonConnection addClicks;
    std::vector<std::string> trace;  // outlives the scene's objects, which write to it
};

// Reads the label before and after the clicks, so the 2 must come from the script's own two
// clicks. The hover at the end must succeed without counting as a third.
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

// A held button repeats while the hold lasts and is released at its end; a key reaches the
// game in the next frame, and a key coming up queues nothing.
TEST_F(ScriptDriverTest, HoldsAButtonAndPressesKeys) {
    GameObject* add = FindObjectByPath("UIRoot/btnAdd");
    ASSERT_NE(add, nullptr);
    // Put on the same object as the Button: the repeats must arrive as clicks of that button,
    // which the clicks counter sees.
    HoldRepeat& hold = add->AddComponent<HoldRepeat>();
    std::vector<KeyPress> heard;
    auto listen = [&] {
        for (const KeyPress& press : Keys::presses()) heard.push_back(press);
    };
    // Collects the presses of each frame as the game would see them. The script's closing "frames
    // 2" leaves frames for this hook to hear the last keys in, and would also show a press wrongly
    // queued by "key escape up".
    host->AddFrameHook("keys", listen);
    EXPECT_TRUE(
        Play("hold UIRoot/btnAdd 1.05\n"
             "key shift+tab\n"
             "key escape down\n"
             "key escape up\n"
             "frames 2\n"))
        << driver->failure();
    // 0.4 s before the first repeat, then every 0.15 s: 0.4, 0.55, 0.7, 0.85, 1.0.
    EXPECT_EQ(clicks, 5) << "a hold that repeated does not click again on release";
    EXPECT_FALSE(hold.held()) << "released at the end of the hold";
    // The second field of a press is the shift state: shift+tab gives {Tab, true}. Escape appears
    // once, for its way down.
    EXPECT_EQ(heard, (std::vector<KeyPress>{{Key::Tab, true}, {Key::Escape, false}}));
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
        // Compared as a prefix, so a message may go on with details after the part given here.
        EXPECT_TRUE(driver->failure().starts_with(c.failure))
            << c.script << "\n  gives: " << driver->failure();
        // The capture is not cleared between the cases. This still proves that each case logged
        // its own error, because no two of the expected texts are alike.
        EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, c.failure)) << c.script;
    }
    EXPECT_EQ(clicks, 1) << "the click after the first mismatch did not run";
}

// The waits share one host, so the order of the steps counts: the time scale set for one wait
// still holds for those after it.
TEST_F(ScriptDriverTest, WaitsForFramesGameTimeAndObjectsShown) {
    // Each wait counts from the frame its command is reached in, the first one of the run.
    const std::int64_t start = Time::frameCount();
    ASSERT_TRUE(Play("frames 3")) << driver->failure();
    // One frame to reach the command and three to wait: "frames 3" takes four in all.
    EXPECT_EQ(Time::frameCount() - start, 1 + 3);

    Time::setTimeScale(2.0f);
    const double before = Time::time();
    ASSERT_TRUE(Play("seconds 1")) << driver->failure();
    // At scale 2 a frame of 0.1 s adds 0.2 s of game time. The frame that reaches the command adds
    // 0.2, then five more make up the 1.0 asked for, 1.2 in total. The tolerance takes up float
    // rounding.
    EXPECT_NEAR(Time::time() - before, 0.2 + 1.0, 1e-4) << "game time, at twice the speed";

    GameObject* panel = FindObjectByPath("UIRoot/panel");
    ASSERT_NE(panel, nullptr);
    int frames = 0;
    // Shows the panel in the fourth frame and at no other time. The count runs on past 4, so the
    // panel stays hidden once the test hides it again below.
    host->AddFrameHook("show", [&] {
        if (++frames == 4) panel->SetActive(true);
    });
    ASSERT_TRUE(Play("wait-active UIRoot/panel 5\nexpect-active UIRoot/panel true"))
        << driver->failure();
    // Still 4 after the script's end: the wait noticed the panel in the very frame that showed it,
    // and the expect-active after it needed no frame of its own.
    EXPECT_EQ(frames, 4);

    panel->SetActive(false);
    EXPECT_FALSE(Play("wait-active UIRoot/panel 0.5"));
    EXPECT_EQ(driver->failure(),
              "SCRIPT: test:1: wait-active: UIRoot/panel was not shown within 0.5 s");

    // With the scale at 0 a wait for game time could never end. The script must fail with the
    // reason instead of running frames for ever.
    Time::setTimeScale(0.0f);
    EXPECT_FALSE(Play("seconds 1"));
    EXPECT_EQ(driver->failure(),
              "SCRIPT: test:1: seconds: game time stands still (the time scale is 0)");
}

// Notes each focus change and the quit with the wall clock they came at.
class ClockRecorder final : public CopyableComponent<ClockRecorder> {
public:
    // Held as a pointer rather than a reference, which keeps the component assignable. The vector
    // belongs to the fixture and has to outlive the component.
    explicit ClockRecorder(std::vector<std::string>& trace) : trace_(&trace) {}

protected:
    void OnApplicationFocus(bool hasFocus) override {
        Note(hasFocus ? "Focus(true)" : "Focus(false)");
    }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    // Writes entries such as "Focus(true)@1600 frame 7". The cast drops the fraction, so a clock
    // at 1600.5 is noted as 1600.
    void Note(const std::string& what) {
        trace_->push_back(what + "@" + std::to_string(static_cast<long>(Clock::NowUnixSeconds())) +
                          " frame " + std::to_string(Time::frameCount()));
    }
    std::vector<std::string>* trace_;
};

// The last command clicks an object that does not exist. Play() can return true only if the script
// ends at quit and never reaches that click.
TEST_F(ScriptDriverTest, FocusQuitAndTheClockTakeEffectInTheFrameTheyAreGiven) {
    Scene::CreateGameObject("app").AddComponent<ClockRecorder>(trace);
    // Away for ten minutes, back, and quit, all in the script's first frame.
    ASSERT_TRUE(
        Play("clock-set 1000\nfocus-lost\nclock-advance 600.5\nfocus-gained\nquit\nclick x"))
        << driver->failure();
    // Exactly 1000 + 600.5: a clock the script has set must not pick up any real time that passes
    // while the test runs.
    EXPECT_EQ(Clock::NowUnixSeconds(), 1600.5);
    EXPECT_TRUE(host->quitting()) << "no other frame is needed for the quit";
    const std::string frame = " frame " + std::to_string(Time::frameCount());
    // One frame number serves all three entries, so the events must have come within a single
    // frame, in the order of the script and each at the clock time set just before it.
    EXPECT_EQ(trace, (std::vector<std::string>{"Focus(false)@1000" + frame,
                                               "Focus(true)@1600" + frame, "Quit@1600" + frame}));
}

TEST_F(ScriptDriverTest, ComparesStoredKeysByTheirValue) {
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt("Grade", 3);
    store.SetFloat("Volume", 0.5f);
    store.SetString("Name", "农场 1");
    // The stored 0.5 matches "0.50", so a float is compared as a number and not by its spelling.
    // The quoted name shows that spaces and text beyond ASCII come through.
    EXPECT_TRUE(Play("expect-key Grade 3\nexpect-key Volume 0.50\nexpect-key Name \"农场 1\""))
        << driver->failure();
    EXPECT_FALSE(Play("expect-key Grade 4"));
    EXPECT_EQ(driver->failure(), "SCRIPT: test:1: expect-key: Grade: expected \"4\", found \"3\"");
}

TEST_F(ScriptDriverTest, SetsKeysAndMeasuresThemNearAValueOrSinceARememberedOne) {
    KeyValueStore& store = KeyValueStore::Current();
    // One key of each kind. Cash is a number kept as text, which the near and delta checks must
    // still be able to measure.
    store.SetInt("Grade", 3);
    store.SetString("Cash", "1000.5");
    store.SetFloat("Volume", 0.25f);
    // Cash goes from 1000.5 to 1250.5, a change of 250. Volume at 0.75 is 0.05 away from 0.7,
    // within 0.06. The second "remember before" replaces the mark on Cash with Grade's 7, so
    // setting Grade to 4 is a change of -3.
    ASSERT_TRUE(
        Play("set-key Grade 7\n"  // keeps the key's kind
             "set-key Volume 0.75\n"
             "set-key Fresh 12 int\n"
             "set-key Ratio 1.5 float\n"
             "set-key Name \"farm 2\" string\n"
             "set-key Code 0042 string\n"
             "remember before Cash\n"
             "set-key Cash 1250.5\n"
             "expect-key-delta Cash before 250\n"
             "expect-key-near Volume 0.7 0.06\n"
             "expect-key-near Grade 7 0\n"
             "remember before Grade\n"  // remembering again moves the mark
             "set-key Grade 4\n"
             "expect-key-delta Grade before -3\n"))
        << driver->failure();
    // Comparing StoreValue checks the kind along with the value: Grade must still be an int,
    // though the script named no kind. Code keeps its leading zeros because it was written as a
    // string.
    EXPECT_EQ(store.Get("Grade"), StoreValue{std::int32_t{4}});
    EXPECT_EQ(store.Get("Volume"), StoreValue{0.75f});
    EXPECT_EQ(store.Get("Fresh"), StoreValue{std::int32_t{12}});
    EXPECT_EQ(store.Get("Ratio"), StoreValue{1.5f});
    EXPECT_EQ(store.Get("Name"), StoreValue{std::string("farm 2")});
    EXPECT_EQ(store.Get("Code"), StoreValue{std::string("0042")});
    EXPECT_EQ(store.Get("Cash"), StoreValue{std::string("1250.5")});

    // These run on the values left by the script above: Cash is 1250.5, which misses 1250 by 0.5,
    // more than the 0.25 allowed. The last case raises it to 1300.5, a change of 50 that lies
    // outside 40 ± 5.
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"set-key Grade 2.5",
         "SCRIPT: test:1: set-key: Grade holds an int, and \"2.5\" is not one"},
        {"set-key Unknown 5",
         "SCRIPT: test:1: set-key: nothing is stored under Unknown yet: name its kind (set-key "
         "Unknown \"5\" int|float|string)"},
        {"set-key Volume loud",
         "SCRIPT: test:1: set-key: Volume holds a float, and \"loud\" is not one"},
        {"expect-key-near Cash 1250 0.25",
         "SCRIPT: test:1: expect-key-near: Cash: expected 1250 ± 0.25, found 1250.5"},
        {"expect-key-near Name 1 1",
         "SCRIPT: test:1: expect-key-near: Name holds \"farm 2\", not a number"},
        {"expect-key-near Missing 1 1",
         "SCRIPT: test:1: expect-key-near: no value is stored under Missing"},
        {"remember a Missing\nexpect-key-delta Cash a 0",
         "SCRIPT: test:1: remember: no value is stored under Missing"},
        {"remember a Cash\nset-key Cash 1300.5\nexpect-key-delta Cash a 40 5",
         "SCRIPT: test:3: expect-key-delta: Cash: expected a change since a (1250.5) of 40 ± 5, "
         "found 50"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Play(c.script)) << c.script;
        EXPECT_EQ(driver->failure(), c.failure) << c.script;
    }
}

TEST_F(ScriptDriverTest, OpeningSetKeysAreWrittenBeforeTheFirstFrame) {
    std::optional<StoreValue> seen;
    // The recorder keeps only what its first Update reads. Were the opening set-key played inside
    // the first frame, that Update could run before it and find nothing.
    Scene::CreateGameObject("game").AddComponent<scene_test::Recorder>(trace, "game").onUpdate =
        [&] {
            if (!seen) seen = KeyValueStore::Current().Get("Guide");
        };
    // The commands ahead of "frames 1" are the opening ones. The second set-key comes after a
    // wait, so it runs during play and leaves 6 in the store at the end.
    ASSERT_TRUE(Play("set-key Guide 5 int\nclock-set 2000\nframes 1\nset-key Guide 6"))
        << driver->failure();
    EXPECT_EQ(seen, StoreValue{std::int32_t{5}}) << "the first Update saw the seeded value";
    EXPECT_EQ(KeyValueStore::Current().GetInt("Guide"), 6);
}

// Copies of one template under one name, each with a level label and an upgrade button.
class ScriptDriverCopiesTest : public ScriptDriverTest {
protected:
    void SetUp() override {
        // Comes first because the list below is hung under the UIRoot that the base fixture
        // builds.
        ScriptDriverTest::SetUp();
        // Every name is the same shipped picture.
        sprites.SetFileResolver([](std::string_view) {
            return std::optional<std::filesystem::path>(
                std::filesystem::path(BARNSTACK_SOURCE_ASSETS) / "Atlas/UI/Bonus_5B.svg");
        });
        // Must be in place before the buttons below ask for their sprites by name. Only a pointer
        // is handed over, so TearDown takes it back before the store is destroyed.
        UiResources::Set(nullptr, &sprites);
        GameObject& list =
            test::MakeRect(*FindObjectByPath("UIRoot"), "list", test::Sized({540, 300}, {0, -150}));
        // The rows are 100 high and stand at 0, -100 and -200, so they touch without overlapping.
        // They share one name, and only the order in which they were added tells #1, #2 and #3
        // apart.
        for (int i = 1; i <= 3; ++i) {
            GameObject& row = test::MakeRect(list, "Photo(Clone)",
                                             test::Sized({540, 100}, {0, 100.0f - 100 * i}));
            test::MakeRect(row, "txtLevel", test::Sized({100, 100}, {-200, 0}))
                .AddComponent<Text>()
                .SetText("Lv." + std::to_string(i));
            GameObject& up = test::MakeImage(row, "btnUp", {200, 100}, {150, 0});
            // This is #C86432. With the tint of 128 for a disabled button each channel is about
            // halved: 200 * 128 / 255 gives 100, 100 gives 50 and 50 gives 25, which is the
            // #643219 expected of the second row.
            up.GetComponent<UiImage>()->SetColor({200, 100, 50, 255});
            // The picture is the same for each row but the name differs, so expect-sprite can tell
            // the copies apart by name.
            up.GetComponent<UiImage>()->SetSpriteByName("test/up" + std::to_string(i));
            up.AddComponent<Button>().SetDisabledTint(Color{128, 128, 128, 255});
        }
        // The second cannot be afforded; the third fades in.
        FindObjectByPath("UIRoot/list/Photo(Clone)#2/btnUp")
            ->GetComponent<Button>()
            ->SetInteractable(false);
        // Set on the row, so it fades both the level text and the button beneath it: an alpha of
        // 255 * 0.5 rounds to 128, the 80 at the end of #C8643280.
        FindObjectByPath("UIRoot/list/Photo(Clone)#3")->AddComponent<CanvasGroup>().SetAlpha(0.5f);
    }
    void TearDown() override {
        UiResources::Set(nullptr, nullptr);
        ScriptDriverTest::TearDown();
    }

    SpriteStore sprites;
};

TEST_F(ScriptDriverCopiesTest, ReachesEachCopyAndChecksWhatItShows) {
    // A step without a number means the first copy, the same as #1. expect-absent holds for a copy
    // that does not exist (#4) as well as for an object that exists but is hidden (the panel).
    ASSERT_TRUE(
        Play("expect-text UIRoot/list/Photo(Clone)/txtLevel Lv.1\n"
             "expect-text UIRoot/list/Photo(Clone)#1/txtLevel Lv.1\n"
             "expect-text UIRoot/list/Photo(Clone)#3/txtLevel Lv.3\n"
             "expect-absent UIRoot/list/Photo(Clone)#4\n"
             "expect-absent UIRoot/panel\n"
             "expect-sprite UIRoot/list/Photo(Clone)#2/btnUp test/up2\n"
             "expect-color UIRoot/list/Photo(Clone)#1/btnUp #C86432\n"
             "expect-color UIRoot/list/Photo(Clone)#2/btnUp #643219\n"
             "expect-color UIRoot/list/Photo(Clone)#2/btnUp #643219FF\n"
             "expect-color UIRoot/list/Photo(Clone)#3/btnUp #c8643280\n"
             "expect-color UIRoot/label #FFFFFF\n"))
        << driver->failure();

    // The drawn colour is what gets compared, not the one set: the disabled second button fails
    // against its own base colour, and the faded third fails as soon as full alpha is asked for.
    const struct {
        const char* script;
        const char* failure;
    } cases[] = {
        {"expect-absent UIRoot/list/Photo(Clone)#3/btnUp",
         "SCRIPT: test:1: expect-absent: UIRoot/list/Photo(Clone)#3/btnUp is shown"},
        {"expect-text UIRoot/list/Photo(Clone)#4/txtLevel Lv.4",
         "SCRIPT: test:1: expect-text: there is no object at UIRoot/list/Photo(Clone)#4/txtLevel"},
        {"expect-sprite UIRoot/list/Photo(Clone)#1/btnUp test/up2",
         "SCRIPT: test:1: expect-sprite: expected the sprite \"test/up2\", found \"test/up1\""},
        {"expect-sprite UIRoot/label test/up1",
         "SCRIPT: test:1: expect-sprite: UIRoot/label has no image"},
        {"expect-color UIRoot/list/Photo(Clone)#2/btnUp #C86432",
         "SCRIPT: test:1: expect-color: expected #C86432, drawn #643219"},
        {"expect-color UIRoot/list/Photo(Clone)#3/btnUp #C86432FF",
         "SCRIPT: test:1: expect-color: expected #C86432FF, drawn #C8643280"},
        {"expect-color UIRoot/panel #FFFFFF",
         "SCRIPT: test:1: expect-color: UIRoot/panel is not shown"},
        {"expect-color UIRoot/list #FFFFFF",
         "SCRIPT: test:1: expect-color: UIRoot/list shows no image or text"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Play(c.script)) << c.script;
        EXPECT_EQ(driver->failure(), c.failure) << c.script;
    }
}

TEST_F(ScriptDriverCopiesTest, DumpsEveryShownObjectWithAPathThatFindsItAgain) {
    testsupport::TempFolder folder;
    const std::string file = (folder.Path() / "shown.txt").string();
    ASSERT_TRUE(Play("dump " + file)) << driver->failure();
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Parents come before their children, and siblings in the order they were added. A name that
    // occurs once has no number, while copies are numbered from #1. Fields are set apart by tabs,
    // and an object that draws nothing has its path alone.
    const std::vector<std::string> expected{
        "UIRoot",
        "UIRoot/label\ttext \"0\"\tcolor #FFFFFF",
        "UIRoot/btnAdd\tcolor #FFFFFF",
        "UIRoot/list",
        "UIRoot/list/Photo(Clone)#1",
        "UIRoot/list/Photo(Clone)#1/txtLevel\ttext \"Lv.1\"\tcolor #FFFFFF",
        "UIRoot/list/Photo(Clone)#1/btnUp\tsprite \"test/up1\"\tcolor #C86432",
        "UIRoot/list/Photo(Clone)#2",
        "UIRoot/list/Photo(Clone)#2/txtLevel\ttext \"Lv.2\"\tcolor #FFFFFF",
        "UIRoot/list/Photo(Clone)#2/btnUp\tsprite \"test/up2\"\tcolor #643219",
        "UIRoot/list/Photo(Clone)#3",
        "UIRoot/list/Photo(Clone)#3/txtLevel\ttext \"Lv.3\"\tcolor #FFFFFF80",
        "UIRoot/list/Photo(Clone)#3/btnUp\tsprite \"test/up3\"\tcolor #C8643280",
    };
    EXPECT_EQ(lines, expected) << "the hidden panel is left out";
    for (const std::string& line : lines) {
        // The path ends at the first tab. On a line without one, find() gives npos and substr()
        // takes the whole line.
        const std::string path = line.substr(0, line.find('\t'));
        const GameObject* found = FindObjectByPath(path);
        ASSERT_NE(found, nullptr) << path;
        // Checks the way back too: the path made from the object found must be spelled just as the
        // dump wrote it.
        EXPECT_EQ(ObjectPathOf(*found), path);
    }
    EXPECT_FALSE(Play("dump /nonexistent/shown.txt"));
    EXPECT_EQ(driver->failure(), "SCRIPT: test:1: dump: could not write /nonexistent/shown.txt");
}

TEST_F(ScriptDriverTest, AScriptTheGameStopsEarlyFailsAtItsLine) {
    host->InjectQuit();
    EXPECT_FALSE(Play("frames 1\nframes 5"));
    EXPECT_EQ(driver->failure(),
              "SCRIPT: test:1: frames: the game stopped before this command was done");
}

TEST_F(ScriptDriverTest, AtItsEndTheScriptCanQuitTheGame) {
    EXPECT_TRUE(Play("click UIRoot/btnAdd", ScriptDriver::AtEnd::Quit));
    // Gives the quit asked for at the script's end a frame to take effect in before quitting() is
    // read.
    host->RunOneFrame();
    EXPECT_TRUE(host->quitting());
}

// The program's --script: read before start-up, played after boot, failing with exit code 1.
TEST(ScriptOptionTest, TheExitCodeTellsHowTheScriptWent) {
    testsupport::TempFolder folder;
    // 0 is a script that ran through, 1 a check that failed during play, and 2 a text that does
    // not parse. In the last case the boot callback must not have run at all.
    const struct {
        const char* script;
        int exitCode;
    } cases[] = {{"frames 2\nexpect-text Root/label ready\n", 0},
                 {"frames 2\nexpect-text Root/label other\n", 1},
                 {"frames two\n", 2}};
    for (const auto& c : cases) {
        const std::string file = folder.Write("play.txt", c.script).string();
        bool booted = false;
        // Holds bare pointers into file, which therefore has to live until RunHostMain returns.
        std::vector<const char*> args{"barnstack", "--headless", "--memory-save", "--script",
                                      file.c_str()};
        const int exitCode = RunHostMain(static_cast<int>(args.size()), args.data(), [&](Host&) {
            booted = true;
            Scene::CreateGameObject("Root");
            // The object just created is the last of the roots, so this hangs the label under
            // Root, where the script looks for Root/label.
            test::MakeRect(*Scene::roots().back(), "label").AddComponent<Text>().SetText("ready");
            return true;
        });
        EXPECT_EQ(exitCode, c.exitCode) << c.script;
        EXPECT_EQ(booted, c.exitCode != 2) << c.script;
        // There is no fixture here to clean up. A Root left over from one round would still be in
        // the scene when the next one adds its own.
        Scene::ResetForTests();
        Time::Reset();
    }
}

}  // namespace
}  // namespace engine
