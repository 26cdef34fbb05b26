/*
 * Runs the whole host program through RunHostMain, as a command line would, and checks its exit
 * code. The boot callback passed in registers a frame hook, so a test sees whether boot was
 * reached and how many frames ran. One test lets the disk fill up during play and expects the
 * failed final save to show in both the exit code and the error output.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/HostMain.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scene.h"
#include "tests/engine/platform/KeyValueStoreTestFiles.h"
#include "tests/engine/platform/SmallDisk.h"

namespace {

class HostMainTest : public ::testing::Test {
protected:
    void TearDown() override {
        engine::Scene::ResetForTests();
        engine::Time::Reset();
    }
    int Run(std::vector<const char*> args, bool bootSucceeds = true) {
        // Argument 0 is the program's name, so the options a test gives start at index 1.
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
    // Has to be checked before the next Run, which does reach the boot callback and sets the flag.
    EXPECT_FALSE(booted);
    EXPECT_EQ(Run({"--headless", "--frames", "3"}, false), 1);
    // The hook was added before boot reported failure, yet no frame may run after that.
    EXPECT_EQ(frames, 0);
}

// The disk fills while the game plays: the final save fails, and the program must say so,
// naming the file, instead of ending as if all were well.
TEST_F(HostMainTest, AFinalSaveThatFailsEndsWithAnErrorNamingTheFile) {
    storetest::TempFolder folder;
    const auto path = folder / "save.db";
    storetest::SmallDisk disk(1 << 20);
    std::ostringstream err;
    // The stream buffer is swapped to catch the message and put back before the checks, as cerr
    // must not keep pointing at the local err.
    std::streambuf* realErr = std::cerr.rdbuf(err.rdbuf());
    std::vector<const char*> args = {"barnstack", "--headless", "--frames", "20"};
    const int exitCode =
        engine::RunHostMain(static_cast<int>(args.size()), args.data(), [&](engine::Host& host) {
            engine::KeyValueStore::SetCurrent(storetest::OpenOrFail(path));
            host.AddFrameHook("earn", [&] {
                ++frames;
                // From frame 10 on nothing more can be written. The run still goes on to frame 20,
                // and each frame sets a new amount, so there is something unsaved at the end.
                if (frames == 10) disk.SetFree(0);
                engine::KeyValueStore::Current().SetString("Gold", std::to_string(frames * 100));
            });
            return true;
        });
    std::cerr.rdbuf(realErr);
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(err.str().find("barnstack: STORE: cannot write to save file " + path.string() +
                             " (the disk is full); what was played since the last save is lost"),
              std::string::npos)
        << err.str();
    // The current store is shared by the process, so the next test must not find the one opened
    // here.
    engine::KeyValueStore::ResetCurrentForTests();
}

}  // namespace
