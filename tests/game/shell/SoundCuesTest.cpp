/*
 * Drives a headless game through clicks, purchases, toasts, payouts and settings changes, and
 * checks which clips sound. The evidence is playRecord in SoundMgr, which maps a clip name to the
 * time it last played: a test clears it, acts, runs a few frames and looks for names in it. Toasts
 * and floor payouts go on by themselves, so the order of waiting, clearing and acting matters.
 * Other tests decode the clips or read the source volumes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "game/ads/AdsHandler.h"
#include "game/base/Send.h"
#include "game/economy/CurrencyMgr.h"
#include "game/features/MissionInfo.h"
#include "game/features/MissionMgr.h"
#include "game/features/ShopItemInfo.h"
#include "game/features/ShopMgr.h"
#include "game/features/SpinMgr.h"
#include "game/refdata/LocalAssetMgr.h"
#include "game/screens/ScreenTexts.h"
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
        // The asset must be found first, since its file is read next; decoding it then also
        // catches a file that is there but unreadable as sound.
        const auto asset = game::LocalAssetMgr::Instance().Load_Music(name);
        ASSERT_TRUE(asset);
        EXPECT_TRUE(engine::AudioSystem::LoadClip(asset->file)) << "decodes";
    }
}

TEST(SoundCues, TheGamePlaysItsEffectsAtTheirMoments) {
    screens_test::MainScreen screen;
    EXPECT_GT(game::SoundMgr::Instance().GetMusicLength(), 1.0f) << "the farm tune is on";
    // Drops what starting the game recorded, so that the checks below rest on what follows.
    game::SoundMgr::Instance().playRecord.clear();

    screen.UnlockFloor("1_2");
    game::CurrencyMgr::Instance().SetGold(1e9);
    screen.game.RunFrames(2);
    game::FloorView* row = screen.row(1);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(screen.click(row->btnUpgrade->gameObject()));
    EXPECT_TRUE(Played("tap")) << "every button press";
    EXPECT_TRUE(Played("upgrade"));

    game::MsgTipWindow::ShowTip("请等待", {}, game::ToastTone::Refusal);
    screen.game.RunFrames(2);
    EXPECT_TRUE(Played("refuse"));
}

// The moments that used to pass in silence, and a success that sounded like a refusal.
TEST(SoundCues, EachMomentHasItsOwnSound) {
    screens_test::MainScreen screen;
    screen.UnlockFloor("1_2");
    screen.game.RunSeconds(3.0);
    game::CurrencyMgr::Instance().SetDiamond(1000);
    // The cases share one game and run in order: the first purchase draws on the 1000 diamonds set
    // above, and the next sets them to 0 so that it is refused. A null notClip skips the second
    // check.
    const struct {
        const char* moment;
        std::function<void()> act;
        const char* clip;
        const char* notClip;
    } cases[] = {
        {"a floor pays out", [&] { screen.game.RunSeconds(3.0); }, "payout", nullptr},
        {"a boost bought", [] { game::ShopMgr::Instance().GetItemInfo(201)->TryBuy({}); },
         "success", "refuse"},
        {"too few diamonds",
         [] {
             game::CurrencyMgr::Instance().SetDiamond(0);
             game::ShopMgr::Instance().GetItemInfo(202)->TryBuy({});
         },
         "refuse", "success"},
        {"a mission collected",
         [] {
             game::MissionInfo& mission = *game::MissionMgr::Instance().CurMissionList[0];
             mission.SetCurValue(mission.TargetValue());
             mission.CompleteMission();
         },
         "collect", nullptr},
        {"the wheel pays",
         [] { game::SpinMgr::Instance().PaySpin(game::SpinMgr::Instance().GetSpinIndex(), {}); },
         "coins", nullptr},
        {"a toast that names no tone", [] { game::MsgTipWindow::ShowTip("收入{0}加成已结束"); },
         "notice", "refuse"},
        {"too few diamonds in a window", [] { game::ShowNotEnoughDiamonds(); }, "refuse", "notice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        screen.game.RunSeconds(2.5);  // the last toast has gone
        // Cleared after the wait, because floors go on paying during it and would leave a payout
        // record that the first case could pass on.
        game::SoundMgr::Instance().playRecord.clear();
        c.act();
        screen.game.RunFrames(3);
        EXPECT_TRUE(Played(c.clip));
        if (c.notClip) {
            EXPECT_FALSE(Played(c.notClip));
        }
    }
}

// A toast shown while another is still up replaces its text, and is heard as well: two
// purchases in a row both chime, and a refusal after a success still buzzes.
TEST(SoundCues, AToastOverOneStillShowingIsHeardToo) {
    using game::ToastTone;
    screens_test::MainScreen screen;
    const struct {
        ToastTone first, second;
        const char* heard;
    } cases[] = {
        {ToastTone::Success, ToastTone::Success, "success"},
        {ToastTone::Success, ToastTone::Refusal, "refuse"},
        {ToastTone::Refusal, ToastTone::Success, "success"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heard);
        screen.game.RunSeconds(2.5);  // the last toast has gone
        game::MsgTipWindow::ShowTip("获得{0}加成！", {}, c.first);
        // Half a second leaves the first toast open, which the assertion below confirms; otherwise
        // the second would not be replacing anything.
        screen.game.RunSeconds(0.5);
        ASSERT_TRUE(game::MsgTipWindow::Instance()->hasOpen);
        // Needed above all for two successes in a row: they share a clip, so the first one's
        // record would satisfy the check by itself.
        game::SoundMgr::Instance().playRecord.clear();
        game::MsgTipWindow::ShowTip("获得{0}加成！", {}, c.second);
        screen.game.RunFrames(3);
        EXPECT_TRUE(Played(c.heard));
    }
}

// The floors pay out every few seconds: their tick is spaced out, not one per payout.
TEST(SoundCues, FloorPayoutsTickAtMostOnceInTheirSpacing) {
    screens_test::MainScreen screen;
    screen.game.RunSeconds(1.0);
    game::SoundMgr& sound = game::SoundMgr::Instance();
    double last = -1.0;
    int ticks = 0;
    // One payout message per frame asks for far more ticks than the spacing allows.
    for (int frame = 0; frame < 600; ++frame) {
        game::Send::SendMsg(game::SendType::FloorEarnCoin,
                            {game::Payload::Int(1), game::Payload::Double(5.0)});
        // The record keeps one time per clip, so a new tick shows as a changed time. Readings of
        // 2.0, 2.0 and 5.0 would count two ticks and one gap of 3.0; the first has no earlier tick
        // to compare with.
        if (const auto found = sound.playRecord.find("payout");
            found != sound.playRecord.end() && found->second != last) {
            if (last >= 0.0) {
                EXPECT_GE(found->second - last, game::SoundCues::kPayoutSpacing - 1e-6);
            }
            last = found->second;
            ++ticks;
        }
        screen.game.RunFrames(1);
    }
    // Without this a cue that never played would pass, as the loop would have compared nothing.
    EXPECT_GT(ticks, 1) << "it does tick";
}

// What the clips must hold: a spin sound as long as the turn, a few minutes of music, and
// all of it small.
TEST(SoundCues, TheClipsCoverTheirMomentsAndStaySmall) {
    testsupport::HeadlessGame game;
    // A clip that is missing or fails to decode counts as 0 seconds, so it fails the minimums
    // below instead of being dereferenced.
    const auto length = [](std::string_view name) {
        const auto asset = game::LocalAssetMgr::Instance().Load_Music(name);
        const auto clip = asset ? engine::AudioSystem::LoadClip(asset->file) : nullptr;
        return clip ? clip->length() : 0.0f;
    };
    EXPECT_GE(length("spin"), game::SpinMgr::SPIN_SECONDS - 0.25f) << "the wheel turns in silence";
    EXPECT_GE(length("bgm"), 120.0f) << "two minutes of music before it repeats";
    // Sums every entry in the sound folder, not just the clips the cues name, against a limit of 2
    // MiB, or 2097152 bytes.
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(
             std::filesystem::path(BARNSTACK_TEST_DATA) / "../../assets/Sound"))
        bytes += file.file_size();
    EXPECT_LT(bytes, 2u * 1024 * 1024);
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
    // The click still has to land, so the silence below comes from the freed cues and not from a
    // missed button.
    ASSERT_TRUE(screen.click(row->btnUpgrade->gameObject()));
    EXPECT_FALSE(Played("tap"));
    EXPECT_FALSE(Played("upgrade"));
    game::AdsHandler::Instance().OnRVRewardUserEvent.Raise();
    EXPECT_FALSE(Played("reward"));
}

// Each step builds on the one before: both sources at 0.5, then effects at 0 with music still at
// 0.5, then music at 0. ToggleMute flips the state, so the last step relies on the game not being
// muted yet.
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
