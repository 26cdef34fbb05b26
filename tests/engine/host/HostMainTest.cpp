#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/HostMain.h"
#include "engine/scene/Scene.h"

namespace {

class HostMainTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Scene::ResetForTests();
        engine::Time::Reset();
    }
    int Run(std::vector<const char*> args, bool bootSucceeds = true) {
        args.insert(args.begin(), "barnstack");
        return engine::RunHostMain(static_cast<int>(args.size()), args.data(),
                                   [&](engine::Host& host) {
                                       booted = true;
                                       host.AddFrameHook("count", [this] { ++frames; });
                                       return bootSucceeds;
                                   });
    }
    bool booted = false;
    int frames = 0;
};

TEST_F(HostMainTest, BootsThenRunsToTheLimit) {
    EXPECT_EQ(Run({"--headless", "--frames", "3"}), 0);
    EXPECT_TRUE(booted);
    EXPECT_EQ(frames, 3);
}

TEST_F(HostMainTest, EndsEarlyWithTheRightCode) {
    EXPECT_EQ(Run({"--version"}), 0);
    EXPECT_EQ(Run({"--frames", "-1"}), 2);
    EXPECT_FALSE(booted);
    EXPECT_EQ(Run({"--headless", "--frames", "3"}, false), 1);
    EXPECT_EQ(frames, 0);
}

}  // namespace
