#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "game/shell/ShellSettings.h"
#include "game/ui/SaveBanner.h"
#include "tests/engine/platform/KeyValueStoreTestFiles.h"
#include "tests/engine/platform/SmallDisk.h"
#include "tests/support/GameHarness.h"

namespace {

// The store flushes by the wall clock: frames run with short pauses until `done` holds or
// `seconds` of real time have passed.
template <typename Done>
bool RunUntil(testsupport::HeadlessGame& game, Done done, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        game.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

// The disk fills during play: the banner stays for as long as saves fail, and goes once
// the save takes writes again.
TEST(SaveBannerTest, ShowsWhileTheDiskIsFullAndGoesWhenSavesWorkAgain) {
    storetest::TempFolder folder;
    storetest::SmallDisk disk(8 << 20);
    {
        testsupport::HeadlessGame game;
        engine::KeyValueStore::SetCurrent(storetest::OpenOrFail(folder / "save.db"));
        ASSERT_TRUE(game.RunUntilMain());
        game.RunSeconds(2);
        auto* banner = engine::Scene::FindObjectOfType<game::SaveBanner>();
        ASSERT_TRUE(banner);
        EXPECT_FALSE(banner->Showing());

        // More than the log file has room for already.
        disk.SetFree(0);
        engine::KeyValueStore::Current().SetString("filler", std::string(1 << 20, 'x'));
        ASSERT_TRUE(RunUntil(
            game, [&] { return banner->Showing(); }, 5));
        EXPECT_EQ(banner->Message(), "无法保存进度：磁盘已满");
        game.RunSeconds(30);
        EXPECT_TRUE(banner->Showing()) << "it lasts, unlike a toast";
        game::ShellSettings::Instance().SetLanguage(game::Language::English);
        game.RunFrames(1);
        EXPECT_EQ(banner->Message(), "Progress cannot be saved: disk full");

        disk.SetFree(8 << 20);
        EXPECT_TRUE(RunUntil(
            game, [&] { return !banner->Showing(); }, 5));
    }
    testsupport::ResetGame();
}

}  // namespace
