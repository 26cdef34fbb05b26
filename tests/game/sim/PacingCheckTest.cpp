/*
 * Tests that floors open within the range of minutes the README table gives for them. Two tests
 * feed hand-made text and times to ReadPacingBounds and CheckPacing. The other two go through
 * PlayAndCheck, which reads the README, lets a bot play the headless game and returns one line per
 * failure, so an empty list means a pass. README and game tables are both found through AssetRoot,
 * which is how the last test swaps in a different floor table.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Clock.h"
#include "game/sim/PacingCheck.h"
#include "game/sim/Simulation.h"
#include "tests/support/GameHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using game::sim::CheckPacing;
using game::sim::FloorBound;
using game::sim::ReadPacingBounds;

constexpr int kLastCheckedFloor = 4;  // later floors take an hour and more of play

// Ends every line with a newline, so a whole list can be compared with one literal; an empty list
// gives an empty string.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(PacingBounds, ReadsTheTableUnderItsHeadingOnly) {
    // The row for floor 9 stands before the heading and the row for floor 4 after the next one, so
    // neither may be read. The column titles and the dashes must be skipped too.
    const std::string readme =
        "| 9 | 1 | 2 |\n"
        "### Pacing bounds\n"
        "text\n"
        "| Floor | Earliest (min) | Latest (min) |\n"
        "|---|---|---|\n"
        "| 2 | 1 | 6 |\n"
        "| 3 | 5.5 | 18 |\n"
        "## Next section\n"
        "| 4 | 1 | 2 |\n";
    const std::vector<FloorBound> bounds = ReadPacingBounds(readme);
    ASSERT_EQ(bounds.size(), 2u);
    EXPECT_EQ(bounds[0].floor, 2);
    EXPECT_EQ(bounds[1].earliestMinutes, 5.5);
    EXPECT_EQ(bounds[1].latestMinutes, 18.0);
    // Without the heading even a well-formed row counts for nothing.
    EXPECT_TRUE(ReadPacingBounds("| 2 | 1 | 6 |\n").empty());
}

TEST(PacingBounds, FlagsEarlyLateAndMissingFloorsOnlyWhenTheRunWasLongEnough) {
    const std::vector<FloorBound> bounds{{2, 1, 6}, {3, 5, 18}, {4, 15, 45}, {5, 35, 85}};
    game::sim::Summary run;
    // Opening times are in seconds, bounds in minutes. Floor 2 at 30 s is 0.5 min, before its
    // earliest 1, and is printed rounded. Floor 3 at 20 min is past 18. Floor 4 is still shut at
    // 50 min, past 45. Floor 5 is shut too, but has until 85, so it is not reported.
    run.floorOpened = {{1, 0.0}, {2, 30.0}, {3, 20 * 60.0}};
    const std::vector<std::string> failures = CheckPacing(run, 50 * 60.0, bounds);
    EXPECT_EQ(JoinLines(failures),
              "floor 2 opened after 1 min (wanted 1 min to 6 min)\n"
              "floor 3 opened after 20 min (wanted 5 min to 18 min)\n"
              "floor 4 not open after 50 min (wanted 15 min to 45 min)\n");
}

// Reads the bounds from the real table folder's README and plays the attentive bot until the
// last checked floor should be open.
std::vector<std::string> PlayAndCheck() {
    const engine::Result<std::string> readme =
        engine::AssetRoot::ReadFile(engine::AssetRoot::Folder() / "refdata/README.md");
    // A problem that stops the run comes back as a failure line, so callers need only look at the
    // list.
    if (!readme) return {readme.error().message};
    std::vector<FloorBound> bounds = ReadPacingBounds(*readme);
    std::erase_if(bounds, [](const FloorBound& bound) { return bound.floor > kLastCheckedFloor; });
    if (bounds.empty()) return {"no pacing bounds in refdata/README.md"};

    testsupport::HeadlessGame game;
    // A fixed time set before start-up, so the result does not hang on the day the test runs.
    engine::Clock::SetUnixSeconds(1767225600.0);
    if (!game.RunUntilMain()) return {"the game did not start"};
    game::sim::Simulation simulation(game.host(), game::sim::Strategy::Attentive, nullptr);
    // Stops as soon as every checked floor is open, or when one of them is overdue.
    for (const FloorBound& bound : bounds) {
        // Plays on in steps of a minute. Run takes hours, so at 120 s elapsed the argument is 180
        // / 3600 = 0.05.
        while (!simulation.summary().floorOpened.contains(bound.floor) &&
               simulation.elapsed() < bound.latestMinutes * 60.0)
            simulation.Run((simulation.elapsed() + 60.0) / 3600.0);
        // Once a floor is overdue there is no point in waiting for later ones. With floor 2 due by
        // minute 6, play ends there and CheckPacing reports that floor first.
        if (!simulation.summary().floorOpened.contains(bound.floor)) break;
    }
    return CheckPacing(simulation.summary(), simulation.elapsed(), bounds);
}

TEST(PacingBounds, TheFirstFactoryOpensItsFloorsOnTime) {
    const std::vector<std::string> failures = PlayAndCheck();
    EXPECT_TRUE(failures.empty()) << JoinLines(failures);
}

// The real assets with the floor table swapped for a copy whose floor 1 grinds ten times harder.
TEST(PacingBounds, ABrokenFloorTableFailsWithTheFloorAndItsTime) {
    const std::filesystem::path real = engine::AssetRoot::Folder();
    testsupport::TempFolder root;
    // Everything but refdata is linked whole; refdata has to be a real folder here, so that one
    // file in it can differ.
    for (const auto& entry : std::filesystem::directory_iterator(real))
        if (entry.path().filename() != "refdata")
            std::filesystem::create_directory_symlink(entry.path(),
                                                      root.Path() / entry.path().filename());
    std::filesystem::create_directory(root.Path() / "refdata");
    for (const auto& entry : std::filesystem::directory_iterator(real / "refdata"))
        if (entry.path().filename() != "floor.txt")
            std::filesystem::create_symlink(entry.path(),
                                            root.Path() / "refdata" / entry.path().filename());
    std::filesystem::copy_file(std::filesystem::path(BARNSTACK_TEST_DATA) / "pacing/floor.txt",
                               root.Path() / "refdata/floor.txt");
    ASSERT_TRUE(engine::AssetRoot::SetFolder(root.Path()));
    const std::vector<std::string> failures = PlayAndCheck();
    // Restored before the assertions, because a failing ASSERT leaves the test at once and later
    // tests would then look in the temporary folder.
    engine::AssetRoot::UseDefaultFolder();
    ASSERT_FALSE(failures.empty());
    // Finding the text at position 0 means the message starts with it; the wanted range behind it
    // is left open.
    EXPECT_EQ(failures.front().rfind("floor 2 not open after 6 min", 0), 0u) << failures.front();
}

}  // namespace
