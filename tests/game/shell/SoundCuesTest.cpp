#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdsHandler.h"
#include "game/economy/CurrencyMgr.h"
#include "game/refdata/LocalAssetMgr.h"
#include "game/services/SoundMgr.h"
#include "game/shell/ShellSettings.h"
#include "game/shell/SoundCues.h"
#include "game/ui/MsgTipWindow.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

bool Played(std::string_view name) {
    return game::SoundMgr::Instance().playRecord.contains(name);
}

TEST(SoundCues, EveryClipTheCuesPlayIsShipped) {
    testsupport::HeadlessGame game;
    for (std::string_view name : game::SoundCues::kClips) {
        SCOPED_TRACE(name);
        const auto asset = game::LocalAssetMgr::Instance().Load_Music(name);
        ASSERT_TRUE(asset);
        EXPECT_TRUE(engine::AudioSystem::LoadClip(asset->file)) << "decodes";
    }
}

TEST(SoundCues, TheGamePlaysItsEffectsAtTheirMoments) {
    screens_test::MainScreen screen;
    EXPECT_GT(game::SoundMgr::Instance().GetMusicLength(), 1.0f) << "the farm tune is on";
    game::SoundMgr::Instance().playRecord.clear();

    screen.UnlockFloor("1_2");
    game::CurrencyMgr::Instance().SetGold(1e9);
    screen.game.RunFrames(2);
    game::FloorView* row = screen.row(1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(screen.click(row->btnUpgrade->gameObject()));
    EXPECT_TRUE(Played("tap")) << "every button press";
    EXPECT_TRUE(Played("upgrade"));

    game::MsgTipWindow::ShowTip("请等待");
    screen.game.RunFrames(2);
    EXPECT_TRUE(Played("refuse"));
}

// The cues end their press sound and their bus messages themselves when their object is freed.
TEST(SoundCues, FreedTheyPlayNothingMore) {
    screens_test::MainScreen screen;
    auto* cues = engine::Scene::FindObjectOfType<game::SoundCues>();
    ASSERT_NE(cues, nullptr);
    engine::Scene::Destroy(&cues->gameObject());
    screen.UnlockFloor("1_2");
    game::CurrencyMgr::Instance().SetGold(1e9);
    screen.game.RunFrames(2);
    game::SoundMgr::Instance().playRecord.clear();

    game::FloorView* row = screen.row(1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(screen.click(row->btnUpgrade->gameObject()));
    EXPECT_FALSE(Played("tap"));
    EXPECT_FALSE(Played("upgrade"));
    game::AdsHandler::Instance().OnRVRewardUserEvent.Raise();
    EXPECT_FALSE(Played("reward"));
}

TEST(SoundCues, TheSettingsSetTheChannelVolumes) {
    testsupport::HeadlessGame game;
    ASSERT_TRUE(game.RunUntilMain());
    game::ShellSettings& settings = game::ShellSettings::Instance();
    game::SoundMgr& sound = game::SoundMgr::Instance();
    settings.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(sound.bgSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(sound.soundSource->volume(), 0.5f);
    settings.SetOpenSound(false);
    EXPECT_FLOAT_EQ(sound.soundSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(sound.bgSource->volume(), 0.5f) << "music stays";
    settings.ToggleMute();
    EXPECT_FLOAT_EQ(sound.bgSource->volume(), 0.0f);
}

}  // namespace
