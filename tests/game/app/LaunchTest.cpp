/*
 * Runs the real start-up without a screen and judges it by its traces: captured log lines, the
 * state singletons, the scene and the key-value store. The fixture starts capturing before a test
 * makes its game, so the table loads and state switches of the start-up are on record. The last
 * two tests use neither fixture nor a running game; they reset the game and start the capture
 * themselves, and reset again at the end because the singletons they touch outlive a single test.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/app/BattleMgr.h"
#include "game/app/GameStateMgr.h"
#include "game/app/Launch.h"
#include "game/base/CoDelegator.h"
#include "game/base/Subscriptions.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Log;
using engine::LogLevel;
using game::GameState;

// Matches on the text alone, whatever the level, and keeps the order of logging, which the
// start-up test relies on.
std::vector<std::string> InfoLinesStartingWith(std::string_view prefix) {
    std::vector<std::string> lines;
    for (const engine::LogLine& line : Log::Captured())
        if (line.text.starts_with(prefix)) lines.push_back(line.text);
    return lines;
}

class LaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearCapture();
        Log::StartCapture();
    }
    void TearDown() override { Log::ClearCapture(); }
};

TEST_F(LaunchTest, StartUpLoadsTablesInOrderThenEntersMain) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Info, " Factory Version:1.2.2"));
    EXPECT_EQ(
        InfoLinesStartingWith("SwitchState"),
        (std::vector<std::string>{"SwitchState None -> Loading", "SwitchState Loading -> Main"}));
    std::vector<std::string> tables = InfoLinesStartingWith("LoadTable:<");
    // The count is exact: loading one more table at start-up, or one fewer, changes it. The first
    // and last names pin the order.
    ASSERT_EQ(tables.size(), 15u);
    EXPECT_TRUE(tables.front().starts_with("LoadTable:<floor> end !!! cnt:"));
    EXPECT_TRUE(tables.back().starts_with("LoadTable:<achievement> end !!! cnt:"));
    EXPECT_EQ(game::GameStateMgr::Instance().preState, GameState::Loading);
    for (const engine::LogLine& line : Log::Captured())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

TEST_F(LaunchTest, LoadingFramesRunAtOnceAndTheMainScreenIsPacedAgain) {
    testsupport::HeadlessGame game;
    int loadingFrames = 0;
    // The limit of 120 frames stops a start-up that never reaches Game from looping for ever; the
    // assertion after the loop then reports it.
    while (game::BattleMgr::Instance().state != game::BattleState::Game && loadingFrames < 120) {
        game.RunFrames(1);
        ++loadingFrames;
        // The state is read again because the frame just run may have been the one that reached
        // Game, and that frame is not held to the rule for loading frames.
        if (game::BattleMgr::Instance().state != game::BattleState::Game) {
            EXPECT_TRUE(game.host().nextFrameAtOnce()) << "loading frame " << loadingFrames;
        }
    }
    ASSERT_EQ(game::BattleMgr::Instance().state, game::BattleState::Game);
    game.RunFrames(1);
    EXPECT_FALSE(game.host().nextFrameAtOnce());
}

TEST_F(LaunchTest, TheRoutineHostAndTheLaunchObjectAreKeptTogether) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    engine::GameObject& launchObject = game::Launch::Instance().gameObject();
    EXPECT_EQ(&game::CoDelegator::Instance().gameObject(), &launchObject);
    // The object has to outlive a scene load. A frame follows the load so that a destruction
    // carried out only during a frame would show as well.
    engine::Scene::LoadScene();
    game.RunFrames(1);
    EXPECT_FALSE(launchObject.IsDestroyed());
}

struct SaveGameCounter {
    int heard = 0;
    void OnSaveGame(const game::Payload&) { ++heard; }
};

TEST_F(LaunchTest, EachFocusLossAndTheQuitSendSaveGame) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    // Declared before subs, so it is destroyed after the subscriptions that point to it.
    SaveGameCounter counter;
    game::Subscriptions subs;
    subs.Add(game::SendType::SaveGame, &counter, &SaveGameCounter::OnSaveGame);
    game.LoseFocus();
    game.LoseFocus();
    EXPECT_EQ(counter.heard, 2);
    game.host().InjectFocus(true);
    game.RunFrames(1);
    EXPECT_EQ(counter.heard, 2);
    game.Quit();
    EXPECT_EQ(counter.heard, 3);
}

TEST_F(LaunchTest, ARestartOnTheSameSaveFileKeepsWhatWasStored) {
    testsupport::TempFolder folder;
    auto opened = engine::KeyValueStore::OpenFile(folder.Path() / "save.db");
    ASSERT_TRUE(opened) << opened.error().message;
    testsupport::HeadlessGame game;
    // The file becomes the current store before the first frame runs, so the start-up already
    // works on it.
    engine::KeyValueStore::SetCurrent(std::move(opened).value());
    ASSERT_TRUE(game.RunUntilMain());
    engine::KeyValueStore::Current().SetInt("CountMinute", 9);
    ASSERT_TRUE(game.Restart());
    // The path shows that the restart came back to the same file, and the 9 that neither closing
    // nor starting up replaced the value.
    EXPECT_EQ(engine::KeyValueStore::Current().Path(), folder.Path() / "save.db");
    EXPECT_EQ(engine::KeyValueStore::Current().GetInt("CountMinute", 0), 9);
}

TEST(GameStateMgr, SwitchingToTheCurrentStateIsLoggedAndRepeated) {
    testsupport::ResetGame();
    Log::StartCapture();
    game::GameStateMgr& states = game::GameStateMgr::Instance();
    states.SwitchState(GameState::Main);
    // Moved away from Game on purpose: only if the second switch to Main does its work again,
    // besides logging the error, does the state return to Game.
    game::BattleMgr::Instance().state = game::BattleState::Wait;
    states.SwitchState(GameState::Main);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "The Same State, Please Check Code"));
    EXPECT_EQ(states.preState, GameState::Main);
    EXPECT_EQ(game::BattleMgr::Instance().state, game::BattleState::Game);
    states.SwitchState(GameState::Battle);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "Undefined:Battle"));
    testsupport::ResetGame();
}

struct Probe : game::SingletonComponent<Probe> {};

TEST(SingletonComponent, IsCreatedOnAnObjectNamedAfterItsTypeAndRefusesASecond) {
    testsupport::ResetGame();
    Log::StartCapture();
    Probe& first = Probe::Instance();
    EXPECT_EQ(first.gameObject().name(), "Probe");
    engine::GameObject& other = engine::Scene::CreateGameObject("Other");
    other.AddComponent<Probe>();
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning, "has instance destory Probe"));
    // The whole second object goes, not just the component added to it, and Instance() still gives
    // the first.
    EXPECT_TRUE(other.IsDestroyed());
    EXPECT_EQ(&Probe::Instance(), &first);
    testsupport::ResetGame();
}

}  // namespace
