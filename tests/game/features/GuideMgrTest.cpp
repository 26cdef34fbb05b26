/*
 * Checks how the tutorial resumes from the save, moves from step to step and ends. After Init the
 * step and the on/off switch follow the keys GuideState and Guide, GuideCheck accepts the current
 * step only while the switch is on, and FreshGuideState stores a new step by name. A restart is
 * imitated by a reset that keeps the save, followed by another Init.
 */
#include <gtest/gtest.h>

#include "FeaturesTestSupport.h"
#include "engine/core/Log.h"
#include "game/base/LocalSave.h"
#include "game/features/GuideMgr.h"
#include "tests/support/GameHarness.h"

using game::GuideMgr;
using game::GuideState;
using game::LocalSave;

namespace {

class GuideMgrTest : public testing::Test {
protected:
    void SetUp() override { testsupport::ResetGame(); }

    // Tests that need stored values write them before calling this.
    static GuideMgr& Start() {
        GuideMgr::Instance().Init();
        return GuideMgr::Instance();
    }
};

TEST_F(GuideMgrTest, AFreshInstallRunsTheTutorialFromTheMerge) {
    GuideMgr& guide = Start();
    EXPECT_TRUE(guide.Guide());
    EXPECT_TRUE(guide.GuideCheck(GuideState::Merge));
    EXPECT_FALSE(guide.GuideCheck(GuideState::FusionClick));
    EXPECT_FALSE(LocalSave::HasKey("Guide"));  // reading writes nothing
}

TEST_F(GuideMgrTest, TheStoredStepAndSwitchAreRead) {
    LocalSave::SetString("GuideState", "ShowClick");
    EXPECT_TRUE(Start().GuideCheck(GuideState::ShowClick));

    // ShowClick is carried over in the save and only the switch changes. GetGuideState still
    // reports the step, while GuideCheck refuses it.
    testsupport::ResetGameKeepingSave();
    LocalSave::SetInt("Guide", 0);
    GuideMgr& off = Start();
    EXPECT_FALSE(off.Guide());
    EXPECT_EQ(off.GetGuideState(), GuideState::ShowClick);
    EXPECT_FALSE(off.GuideCheck(GuideState::ShowClick));
}

TEST_F(GuideMgrTest, AStoredStepThatNamesNoStepStartsAtTheMergeAndStaysStored) {
    // A name must match exactly: showclick differs from a real step in case alone, yet it falls
    // back to Merge.
    for (const char* damaged : {"showclick", "3", "", "Finished"}) {
        // Each round needs its own reset, or the manager and save of the previous round would
        // carry over.
        testsupport::ResetGame();
        LocalSave::SetString("GuideState", damaged);
        engine::Log::StartCapture();
        EXPECT_TRUE(Start().GuideCheck(GuideState::Merge)) << damaged;
        EXPECT_TRUE(
            engine::Log::CapturedContains(engine::LogLevel::Warning, "names no tutorial step"));
        // The fallback lives in memory only; the stored text is not overwritten.
        EXPECT_EQ(LocalSave::GetString("GuideState", "?"), damaged);
        engine::Log::StopCapture();
    }
}

TEST_F(GuideMgrTest, EachStepIsStoredByNameAndOnlyTheLastTwoHideTheFinger) {
    features_test::ViewCalls views;
    GuideMgr& guide = Start();
    struct Step {
        GuideState state;
        const char* stored;
        bool hidesFinger;
    };
    for (const Step& step : {Step{GuideState::FusionClick, "FusionClick", false},
                             Step{GuideState::MergeClick, "MergeClick", false},
                             Step{GuideState::ShowClick, "ShowClick", false},
                             Step{GuideState::AnimalUpgrade, "AnimalUpgrade", false},
                             Step{GuideState::SkinClick, "SkinClick", true}}) {
        views.calls.clear();
        guide.FreshGuideState(step.state);
        EXPECT_EQ(LocalSave::GetString("GuideState", ""), step.stored);
        EXPECT_TRUE(guide.GuideCheck(step.state));
        EXPECT_EQ(views.calls.size(), step.hidesFinger ? 1u : 0u) << step.stored;
    }

    views.calls.clear();
    // Setting the current step again returns before the finger is touched, unlike the first change
    // to SkinClick.
    guide.FreshGuideState(GuideState::SkinClick);  // already there: nothing, finger stays
    EXPECT_TRUE(views.calls.empty());
}

TEST_F(GuideMgrTest, FinishingTurnsTheTutorialOffForGood) {
    features_test::ViewCalls views;
    Start().FreshGuideState(GuideState::Finish);
    EXPECT_EQ(views.calls, std::vector<std::string>{"HideFinger"});
    EXPECT_EQ(LocalSave::GetInt("Guide", 1), 0);
    EXPECT_EQ(LocalSave::GetString("GuideState", ""), "Finish");

    testsupport::ResetGameKeepingSave();
    GuideMgr& restarted = Start();
    EXPECT_FALSE(restarted.Guide());
    // With the stored switch at 0, GuideCheck is false for step values 0 to 6, whatever GuideState
    // holds.
    for (int step = 0; step <= 6; ++step)
        EXPECT_FALSE(restarted.GuideCheck(static_cast<GuideState>(step))) << step;
}

}  // namespace
