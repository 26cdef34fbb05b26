/*
 * Checks how command line options become a HostOptions, or an exit code with a text that explains
 * it. The local Parse helper stands in for the shell: it builds an argv, runs ParseHostOptions and
 * keeps what was printed to either stream. An unset exit code means that the program should go on,
 * 0 that it has done what was asked, and 2 that the options were bad.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/host/HostOptions.h"

namespace {

struct Parsed {
    engine::HostOptionsParse result;
    std::string out;
    std::string err;
};

Parsed Parse(std::vector<std::string> args) {
    // Inserted before the pointers are taken, because inserting moves the strings and would leave
    // c_str() pointers dangling.
    args.insert(args.begin(), "barnstack");
    std::vector<const char*> argv;
    for (const auto& arg : args) argv.push_back(arg.c_str());
    std::ostringstream out;
    std::ostringstream err;
    engine::HostOptionsParse result =
        engine::ParseHostOptions(static_cast<int>(argv.size()), argv.data(), out, err);
    return {std::move(result), out.str(), err.str()};
}

TEST(HostOptions, DefaultsAreAPortraitWindowAtNormalSpeed) {
    const Parsed parsed = Parse({});
    ASSERT_FALSE(parsed.result.exitCode);
    const engine::HostOptions& o = parsed.result.options;
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_FLOAT_EQ(o.speed, 1.0f);
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.seconds);
    // Without --dt the optional field stays empty, and the step falls back to 1/60 s.
    EXPECT_FLOAT_EQ(o.FixedFrameSeconds(), 1.0f / 60.0f);
}

TEST(HostOptions, EveryOptionIsReadIntoItsField) {
    // Folder and script have to exist, because the parser refuses a path to read from that is not
    // there. The script file is therefore written first and removed at the end.
    const std::string folder = std::filesystem::temp_directory_path().string();
    const std::string script =
        (std::filesystem::temp_directory_path() / "barnstack-options-script.txt").string();
    { std::ofstream(script) << "click Root/btnClose\n"; }
    const Parsed parsed =
        Parse({"--headless", "--frames", "600",        "--seconds",    "12.5",         "--dt",
               "0.05",       "--speed",  "4",          "--save",       "/tmp/b.db",    "--assets",
               folder,       "--log",    "/tmp/b.log", "--width",      "720",          "--height",
               "1280",       "--script", script,       "--screenshot", "/tmp/shot.png"});
    ASSERT_FALSE(parsed.result.exitCode) << parsed.err;
    const engine::HostOptions& o = parsed.result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    // The limits are optional, so the value is read through the pointer syntax; the exit code
    // check above makes sure that parsing succeeded.
    EXPECT_DOUBLE_EQ(*o.seconds, 12.5);
    EXPECT_FLOAT_EQ(o.FixedFrameSeconds(), 0.05f);
    EXPECT_FLOAT_EQ(o.speed, 4.0f);
    EXPECT_EQ(o.save, "/tmp/b.db");
    EXPECT_FALSE(o.memorySave);
    EXPECT_EQ(o.assets, folder);
    EXPECT_EQ(o.log, "/tmp/b.log");
    EXPECT_EQ(o.width, 720);
    EXPECT_EQ(o.height, 1280);
    EXPECT_EQ(o.script, script);
    EXPECT_EQ(o.screenshot, "/tmp/shot.png");
    // Parsed on their own: --memory-save cannot stand beside --save or --restore-backup.
    EXPECT_TRUE(Parse({"--memory-save"}).result.options.memorySave);
    EXPECT_TRUE(Parse({"--restore-backup"}).result.options.restoreBackup);
    std::filesystem::remove(script);
}

// What a headless replay reproduces: fixed frame steps, and a window that neither fits the
// display nor writes its place into the save.
TEST(HostOptions, ARecordedSessionStepsFixedFramesInAWindowOfAGivenSize) {
    const engine::HostOptions recorded = Parse({"--record", "r.txt"}).result.options;
    EXPECT_EQ(recorded.record, "r.txt");
    EXPECT_FALSE(recorded.headless);
    // Recording sets dt though no --dt was given, because frames of measured length could not be
    // repeated. A --dt that is given wins, as the 0.02 below shows.
    ASSERT_TRUE(recorded.dt);
    EXPECT_FLOAT_EQ(*recorded.dt, 1.0f / 60.0f);
    EXPECT_TRUE(recorded.sizeGiven);
    EXPECT_FLOAT_EQ(*Parse({"--record", "r.txt", "--dt", "0.02"}).result.options.dt, 0.02f);
    const engine::HostOptions replayed = Parse({"--replay", "r.txt"}).result.options;
    EXPECT_EQ(replayed.replay, "r.txt");
    // A replay is headless without being told so.
    EXPECT_TRUE(replayed.headless);
}

TEST(HostOptions, HelpAndVersionPrintAndEndWithZero) {
    const Parsed version = Parse({"--version"});
    EXPECT_EQ(version.result.exitCode, 0);
    // The two literals are joined at compile time, so BARNSTACK_VERSION must be a quoted string.
    EXPECT_NE(version.out.find("barnstack " BARNSTACK_VERSION), std::string::npos);
    const Parsed help = Parse({"--help"});
    EXPECT_EQ(help.result.exitCode, 0);
    EXPECT_NE(help.out.find("--headless"), std::string::npos);
}

TEST(HostOptions, BadOptionsEndWithTwoAndSayWhy) {
    // Each row must end with code 2, and mentions is a piece of the error text that tells the user
    // which option or path to look at. For two options that cannot go together it is the word
    // "excludes". The speed 1e-60 is above zero as written but too small for a float, so with a
    // limit in seconds it is refused just like 0.
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--fullscreen"}, "--fullscreen"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--seconds", "-1"}, "--seconds"},
        {{"--dt", "0"}, "--dt"},
        {{"--speed", "-2"}, "--speed"},
        {{"--width", "0"}, "--width"},
        {{"--frames"}, "--frames"},
        {{"--assets", "/no/such/folder"}, "/no/such/folder"},
        {{"--script", "/no/such/script.txt"}, "/no/such/script.txt"},
        {{"--save", "a.db", "--memory-save"}, "excludes"},
        {{"--memory-save", "--restore-backup"}, "excludes"},
        {{"stray"}, "stray"},
        // An empty value would quietly fall back to the player's real save or log.
        {{"--save", ""}, "--save"},
        {{"--log", ""}, "--log"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--log", "/no/such/folder/b.log"}, "/no/such/folder"},
        // Numbers that are no numbers, and limits that game time never reaches.
        {{"--dt", "nan"}, "--dt"},
        {{"--speed", "nan"}, "--speed"},
        {{"--seconds", "nan"}, "--seconds"},
        {{"--seconds", "inf"}, "--seconds"},
        {{"--speed", "0", "--seconds", "1"}, "--speed"},
        {{"--speed", "1e-60", "--seconds", "1"}, "--speed"},
        // A recording holds the input from outside only, and a replay runs as it was recorded.
        {{"--record", ""}, "--record"},
        {{"--record", "/no/such/folder/r.txt"}, "/no/such/folder"},
        {{"--record", "r.txt", "--export-save", "s.txt"}, "excludes"},
        {{"--replay", "r.txt", "--record", "s.txt"}, "excludes"},
        {{"--replay", "r.txt", "--save", "a.db"}, "excludes"},
        {{"--replay", "r.txt", "--speed", "2"}, "excludes"},
        {{"--replay", "r.txt", "--frames", "9"}, "excludes"},
        {{"--replay", ""}, "--replay"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.args);
        // The first and last arguments are printed to tell the rows apart, since many share the
        // same option.
        EXPECT_EQ(parsed.result.exitCode, 2) << c.args.front() << " " << c.args.back();
        // The explanation is expected on the error stream; what went to the normal output is not
        // looked at.
        EXPECT_NE(parsed.err.find(c.mentions), std::string::npos) << parsed.err;
    }
}

}  // namespace
