// A session played through the host's input (pointer, keys, focus, a clock move), recorded,
// then replayed on a fresh game: the replay ends with every stored key as the session did.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/host/Keys.h"
#include "engine/host/Recording.h"
#include "engine/host/SessionRecorder.h"
#include "engine/host/SessionReplay.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiWalker.h"
#include "game/app/BattleMgr.h"
#include "game/app/Boot.h"
#include "game/economy/CurrencyMgr.h"
#include "game/economy/FactoryMgr.h"
#include "game/features/SpinMgr.h"
#include "game/screens/BottomPanelProxy.h"
#include "game/screens/MainWindow.h"
#include "game/screens/NewFloorWindow.h"
#include "game/screens/OfflineWindow.h"
#include "game/screens/SpinWindow.h"
#include "game/ui/WindowMgr.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

// Both runs are pinned to this moment, since the date and time reach the game's logic and its
// save.
constexpr double kStartUnixSeconds = 1767225600.0;  // 2026-01-01 00:00 UTC
constexpr std::uint32_t kSeed = 20261224;

// Compares position by position, so both lists must hold their keys in the same order; a key that
// is missing or extra already shows in the size.
bool SameKeys(const std::vector<engine::StoredKey>& a, const std::vector<engine::StoredKey>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].key != b[i].key || !engine::SameStoreValue(a[i].value, b[i].value)) return false;
    return true;
}

// A new process, as far as the game can tell: a fresh store, no pointer state.
void FreshProcess() {
    testsupport::ResetGame();
    engine::EventSystem::ResetForTests();
    engine::Input::ResetForTests();
}

// The save a short earlier session left: the first floor open and earning.
std::vector<engine::StoredKey> EarlierSave() {
    // This game lives only inside the function, and its keys are returned as a copy of the store
    // taken after the quit, when the last save has been written.
    testsupport::HeadlessGame game;
    engine::Clock::SetUnixSeconds(kStartUnixSeconds);  // the same moment in every run
    EXPECT_TRUE(game.RunUntilMain());
    game::FactoryMgr::Instance().FloorUnlock("1_2", true);
    game::WindowMgr::Instance().CloseWindow<game::NewFloorWindow>();
    game.RunSeconds(2.0);
    game.Quit();
    return engine::StoredKeys(engine::KeyValueStore::Current());
}

// Owns a host and drives it with input alone, so that what it does can be recorded and played
// back.
class Session {
public:
    explicit Session(engine::HostOptions options) { host_ = engine::Host::Create(options); }
    engine::Host& host() { return *host_; }

    // Counts 60 frames to a second and rounds to the nearest frame: 0.5 gives 30.5, cut to 30
    // frames, and 12 gives 720.
    void Seconds(double seconds) { host_->RunFrames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // A press and release at the control's centre, in the window's pixels, as a mouse does.
    void Tap(engine::GameObject& control) {
        // The layout must be up to date before the control's rectangle is read, or the press could
        // land where the control used to be.
        engine::UiLayout::Ensure();
        const auto node = engine::UiWalker::NodeOf(control);
        // A fatal failure returns from Tap alone and the caller runs on; SetUp notices it later
        // through HasFatalFailure.
        ASSERT_TRUE(node) << control.name() << " is not shown";
        const engine::Rect r = node->rect->laidOutRect();
        // The centre is found in the control's own space, then taken through its world transform
        // and on to window pixels. A rectangle at x 10 with width 100 gives 60 before the
        // transforms.
        const engine::PointF at =
            node->ToWindow(node->world.Apply({r.x + r.width * 0.5f, r.y + r.height * 0.5f}));
        // Move, down and up each get a frame of their own, so the game sees three separate steps
        // as it would from a real mouse.
        engine::Input::Queue({engine::PointerEvent::Kind::Move, at.x, at.y});
        host_->RunOneFrame();
        engine::Input::Queue({engine::PointerEvent::Kind::Down, at.x, at.y});
        host_->RunOneFrame();
        engine::Input::Queue({engine::PointerEvent::Kind::Up, at.x, at.y});
        host_->RunOneFrame();
    }

private:
    std::unique_ptr<engine::Host> host_;
};

// Plays the session: the wheel, a focus loss over two hours, the offline window, gifts.
void PlaySession(Session& session) {
    engine::Host& host = session.host();
    // Waits at most 120 frames for play to begin; the assertion after the loop tells a timeout
    // from success.
    for (int i = 0; i < 120 && game::BattleMgr::Instance().state != game::BattleState::Game; ++i)
        host.RunOneFrame();
    ASSERT_EQ(game::BattleMgr::Instance().state, game::BattleState::Game);
    session.Seconds(0.5);

    game::MainWindow& main = *game::MainWindow::Instance();
    session.Tap(main.bottomPanelProxy->btnSpin->gameObject());
    session.Seconds(0.5);
    game::SpinWindow* wheel = game::SpinWindow::Instance();
    ASSERT_TRUE(wheel && wheel->hasOpen) << "the wheel button opens the wheel";
    // The prize is random, so both currencies are noted and a change in either counts.
    const double diamondsBefore = game::CurrencyMgr::Instance().Diamond();
    const double goldBefore = game::CurrencyMgr::Instance().Gold();
    session.Tap(*wheel->gameObject().Find("Root/BG/layout/btnHire"));
    session.Seconds(12.0);  // the advert, the turn of the wheel and its prize
    ASSERT_FALSE(wheel->Spinning());
    // Gold must rise by more than 1.0, while any change in diamonds is enough.
    ASSERT_TRUE(game::CurrencyMgr::Instance().Diamond() != diamondsBefore ||
                game::CurrencyMgr::Instance().Gold() > goldBefore + 1.0)
        << "the wheel paid a prize";
    engine::Keys::Queue({engine::Key::Escape});
    session.Seconds(0.5);

    engine::Input::Queue({engine::PointerEvent::Kind::Wheel, 270.0f, 600.0f, 0.0f, -2.0f});
    // The frame between the focus loss and the clock move matters: the game notices the loss at
    // the old time, and 7200 seconds then lie between leaving and coming back.
    host.InjectFocus(false);
    host.RunOneFrame();
    engine::Clock::AdvanceSeconds(2 * 3600.0);
    host.InjectFocus(true);
    session.Seconds(1.0);
    game::OfflineWindow* offline = game::OfflineWindow::Instance();
    ASSERT_TRUE(offline && offline->hasOpen) << "two hours away pay offline earnings";
    session.Tap(offline->btnClose->gameObject());
    // 2700 frames, long enough for random draws to take part in what the replay has to repeat.
    session.Seconds(45.0);  // gifts come and go at random
    host.InjectQuit();
    host.RunOneFrame();
    ASSERT_TRUE(host.quitting());
}

class SessionReplayTest : public testing::Test {
protected:
    // Prepares the earlier save, then records one session on top of it. The recorder starts after
    // the keys and the clock are in place but before StartGame, so the recording begins with the
    // save as the game first finds it.
    void SetUp() override {
        start_ = EarlierSave();
        // Clears what the earlier game left in memory; its save then comes back through the copied
        // keys.
        FreshProcess();
        engine::PutStoredKeys(engine::KeyValueStore::Current(), start_);
        engine::Clock::SetUnixSeconds(kStartUnixSeconds);
        engine::HostOptions options;
        options.headless = true;
        Session session(options);
        auto recorder = engine::SessionRecorder::Start(session.host(), file_, kSeed);
        ASSERT_TRUE(recorder) << recorder.error().message;
        game::StartGame(session.host());
        PlaySession(session);
        // An ASSERT inside PlaySession leaves only that function, so a failed session is caught
        // here before its recording is finished.
        if (HasFatalFailure()) return;
        ASSERT_TRUE((*recorder)->Finish());
        ended_ = engine::StoredKeys(engine::KeyValueStore::Current());
    }
    void TearDown() override { FreshProcess(); }

    // Plays a recording on a fresh process and returns the comparison. Nothing here puts start_
    // back into the store, as the recording carries its own start keys. The replay is made before
    // the host, whose options are derived from the same recording.
    engine::ReplayOutcome Replay(engine::Recording recording) {
        FreshProcess();
        engine::SessionReplay replay(recording);
        Session session(engine::SessionReplay::HostOptionsFor(recording, {}));
        game::StartGame(session.host());
        return replay.Play(session.host());
    }

    // Must stay above file_, whose initial value calls folder_.Path(); members are initialised in
    // the order they are declared.
    testsupport::TempFolder folder_;
    std::filesystem::path file_ = folder_.Path() / "session.txt";
    std::vector<engine::StoredKey> start_;
    std::vector<engine::StoredKey> ended_;
};

TEST_F(SessionReplayTest, TheReplayEndsWithEveryStoredKeyAsTheSessionLeftIt) {
    auto recording = engine::LoadRecording(file_);
    ASSERT_TRUE(recording) << recording.error().message;
    EXPECT_TRUE(SameKeys(recording->startKeys, start_)) << "the save it started from";
    ASSERT_TRUE(recording->end);
    EXPECT_TRUE(SameKeys(recording->end->keys, ended_)) << "the save it ended with";
    // Guards the test itself: had the session changed nothing, equal keys at the end would prove
    // nothing.
    EXPECT_FALSE(SameKeys(start_, ended_)) << "the session changed the save";
    EXPECT_EQ(recording->seed, kSeed);
    EXPECT_FALSE(recording->clockRuns) << "a pinned clock stands between its moves";

    const engine::ReplayOutcome outcome = Replay(*recording);
    EXPECT_TRUE(outcome.compared);
    EXPECT_TRUE(outcome.Matches()) << engine::DescribeReplay(outcome, file_.string());
    // Looks at the store directly, so the result does not rest on the replay's own comparison
    // alone.
    EXPECT_TRUE(SameKeys(engine::StoredKeys(engine::KeyValueStore::Current()), ended_));
}

// The comparison is no formality: without the clock move, or with another seed, the same
// input ends elsewhere, and the replay says where.
TEST_F(SessionReplayTest, AReplayThatLeavesTheSessionNamesTheKeysThatDiffer) {
    auto recording = engine::LoadRecording(file_);
    ASSERT_TRUE(recording) << recording.error().message;

    // Works on a copy, because the second half needs the recording unchanged.
    engine::Recording noClockMove = *recording;
    // Without the Clock events the two hours away never pass, so the earnings for that time are
    // missing from the save.
    std::erase_if(noClockMove.events, [](const engine::RecordedEvent& event) {
        return event.kind == engine::RecordedEvent::Kind::Clock;
    });
    const engine::ReplayOutcome stayed = Replay(noClockMove);
    EXPECT_FALSE(stayed.Matches());
    EXPECT_NE(engine::DescribeReplay(stayed, "f").find("recorded"), std::string::npos)
        << engine::DescribeReplay(stayed, "f");

    engine::Recording otherSeed = *recording;
    // Any other seed would do; the input and the clock moves stay the same, so only the random
    // draws can make the difference.
    otherSeed.seed = kSeed + 1;
    EXPECT_FALSE(Replay(otherSeed).Matches()) << "the session's random draws reach the save";
}

}  // namespace
