/*
 * Runs ShownPath over a table of file and home paths and compares the returned text, including
 * homes that are empty, root or end in a slash.
 */
#include <gtest/gtest.h>

#include "game/shell/ShownPath.h"

namespace {

TEST(ShownPath, TheHomeFolderReadsAsATilde) {
    struct Case {
        const char* file;
        const char* home;
        const char* shown;
    };
    // With root as home, /save.txt stays whole rather than turning into ~/save.txt.
    const Case cases[] = {
        {"/home/al/.local/share/barnstack/barnstack-save.txt", "/home/al",
         "~/.local/share/barnstack/barnstack-save.txt"},
        {"/home/al/save.txt", "/home/al/", "~/save.txt"},
        {"/home/al", "/home/al", "~"},
        {"/home/alex/save.txt", "/home/al", "/home/alex/save.txt"},  // another's home
        {"/srv/save.txt", "/home/al", "/srv/save.txt"},
        {"/home/al/save.txt", "", "/home/al/save.txt"},
        {"/save.txt", "/", "/save.txt"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::ShownPath(c.file, c.home), c.shown) << c.file;
}

}  // namespace
