/*
 * Checks how script text becomes commands, without a host or a scene. ParseScript gives either a
 * script, whose commands carry their kind, line and typed arguments, or an error naming the first
 * bad line, and the tests look at both sides. Others take object paths apart into names and copy
 * numbers, try a script file that cannot be read, and hold the command table in README.md against
 * the names the parser knows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/host/Script.h"
#include "engine/host/ScriptPath.h"

namespace {

using engine::ParseScript;
using Kind = engine::ScriptCommand::Kind;

// Mixes Windows and Unix line ends, a blank line, a comment of its own line and one after a
// command; none of these may leak into an argument.
TEST(ScriptTest, ReadsCommandsWithQuotedTextsAndComments) {
    const auto parsed = ParseScript(
        "# start\r\n"
        "\n"
        "wait-active UIRoot/NormalPanel/Win_MainWindow   # the main state\n"
        "expect-text \"UIRoot/a b\" \"say \\\"hi\\\" \\\\ 金币\"\r\n"
        "expect-active UIRoot/x false\n"
        "frames 12\n"
        "clock-advance -3600\n",
        "demo.txt");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& commands = parsed.script->commands;
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_EQ(commands[0].kind, Kind::WaitActive);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].args, std::vector<std::string>{"UIRoot/NormalPanel/Win_MainWindow"});
    EXPECT_EQ(commands[1].args, (std::vector<std::string>{"UIRoot/a b", "say \"hi\" \\ 金币"}));
    EXPECT_FALSE(commands[2].flag);
    EXPECT_EQ(commands[3].number, 12);
    EXPECT_EQ(commands[4].number, -3600);
    EXPECT_EQ(parsed.script->Where(commands[3]), "SCRIPT: demo.txt:6: ");
}

TEST(ScriptTest, RefusesAMistakeNamingItsLine) {
    // Several of these depend on earlier lines: a delta needs its name remembered above it, and a
    // key can come up only after it went down. A '#' joined to text can be an argument, as in
    // #12345, but one followed by a space opens a comment, so "a # 123456" leaves a single
    // argument.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"clik UIRoot/btn", "SCRIPT: s:1: unknown command 'clik'"},
        {"# c\n\nframes", "SCRIPT: s:3: 'frames' takes 1 argument, not 0 (usage: frames FRAMES)"},
        {"frames 0", "SCRIPT: s:1: '0' is not a whole number of frames from 1"},
        {"frames 2.5", "SCRIPT: s:1: '2.5' is not a whole number of frames from 1"},
        {"seconds -1", "SCRIPT: s:1: '-1' is not a number of seconds of 0 or more"},
        {"seconds soon", "SCRIPT: s:1: 'soon' is not a number of seconds"},
        {"wait-active a 1 2", "SCRIPT: s:1: 'wait-active' takes 1 or 2 arguments, not 3"},
        {"expect-active a maybe", "SCRIPT: s:1: 'maybe' is neither true nor false"},
        {"expect-text a \"open", "SCRIPT: s:1: a quoted argument is not closed"},
        {"quit now", "SCRIPT: s:1: 'quit' takes 0 arguments, not 1"},
        {"click \"\"", "SCRIPT: s:1: the PATH is empty"},
        {"click UIRoot/Photo(Clone)#0/btn", "SCRIPT: s:1: 'Photo(Clone)#0' counts copies from #1"},
        {"click UIRoot//btn", "SCRIPT: s:1: the path UIRoot//btn has an empty step"},
        {"expect-absent #2", "SCRIPT: s:1: the path #2 has an empty step"},
        {"expect-color a red", "SCRIPT: s:1: 'red' is not a colour #RRGGBB or #RRGGBBAA"},
        {"expect-color a #12345", "SCRIPT: s:1: '#12345' is not a colour"},
        {"expect-color a # 123456", "SCRIPT: s:1: 'expect-color' takes 2 arguments, not 1"},
        {"expect-key-near Cash 10", "SCRIPT: s:1: 'expect-key-near' takes 3 arguments, not 2"},
        {"expect-key-near Cash ten 1", "SCRIPT: s:1: 'ten' is not a number"},
        {"expect-key-near Cash 10 -1", "SCRIPT: s:1: '-1' is not a tolerance of 0 or more"},
        {"set-key Grade 2.5 int", "SCRIPT: s:1: '2.5' is not an int"},
        {"set-key Volume loud float", "SCRIPT: s:1: 'loud' is not a float"},
        {"set-key Grade 2 long", "SCRIPT: s:1: 'long' is none of int, float, string"},
        {"remember \"\" Cash", "SCRIPT: s:1: the NAME is empty"},
        {"remember a Cash\nexpect-key-delta Cash b 5",
         "SCRIPT: s:2: nothing is remembered as 'b' on an earlier line"},
        {"expect-key-delta Cash a 5\nremember a Cash",
         "SCRIPT: s:1: nothing is remembered as 'a' on an earlier line"},
        {"key q", "SCRIPT: s:1: 'q' is not a key the game answers to (escape, tab,"},
        {"key ctrl+tab", "SCRIPT: s:1: 'ctrl+tab' is not a key the game answers to"},
        {"key tab sideways", "SCRIPT: s:1: 'sideways' is neither down nor up"},
        {"key tab up", "SCRIPT: s:1: 'tab' is not down (no earlier 'key tab down')"},
        {"key m down\nkey m", "SCRIPT: s:2: 'm' is down already (an earlier line)"},
        {"hold UIRoot/btn", "SCRIPT: s:1: 'hold' takes 2 arguments, not 1"},
        {"hold UIRoot/btn -1", "SCRIPT: s:1: '-1' is not a number of seconds of 0 or more"},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScript(c.text, "s");
        EXPECT_FALSE(parsed.script) << c.text;
        // A prefix is enough, since some messages go on with the usage or a list of the keys.
        EXPECT_TRUE(parsed.error.starts_with(c.error)) << c.text << "\n  gives: " << parsed.error;
    }
}

TEST(ScriptTest, ReadsTheTestersCommands) {
    const auto parsed = ParseScript(
        "#comment\n"
        "expect-color UIRoot/list/Photo(Clone)#2/btnUp #C86432   # affordable\n"
        "expect-color UIRoot/a #c8643280\n"
        "set-key Cash 1e6 string\n"
        "set-key Grade 4\n"
        "remember before Cash\n"
        "expect-key-delta Cash before 250.5\n"
        "expect-key-delta Cash before -1 0.5\n"
        "expect-key-near Volume 0.5 0.01\n"
        "dump shown.txt\n"
        "key shift+tab\n"
        "key m down\n"
        "key m up\n"
        "hold UIRoot/btnUp 1.5\n",
        "s");
    ASSERT_TRUE(parsed.script) << parsed.error;
    const auto& c = parsed.script->commands;
    // Fourteen lines, the first a comment even without a space after its '#'.
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[0].args, (std::vector<std::string>{"UIRoot/list/Photo(Clone)#2/btnUp", "#C86432"}));
    // Six digits give full alpha, and colorHasAlpha stays false, so a colour written without alpha
    // can be told from one that ends in FF.
    EXPECT_EQ(c[0].color, (engine::Color{0xC8, 0x64, 0x32, 0xFF}));
    EXPECT_FALSE(c[0].colorHasAlpha);
    EXPECT_EQ(c[1].color, (engine::Color{0xC8, 0x64, 0x32, 0x80}));
    EXPECT_TRUE(c[1].colorHasAlpha);
    EXPECT_EQ(c[2].valueKind, engine::ScriptCommand::ValueKind::String);
    // No kind was named, so the command carries Keep; the parser cannot know what is stored under
    // the key and leaves that to the time of play.
    EXPECT_EQ(c[3].valueKind, engine::ScriptCommand::ValueKind::Keep);
    EXPECT_EQ(c[5].number, 250.5);
    // A tolerance left out of expect-key-delta means 0, an exact change.
    EXPECT_EQ(c[5].tolerance, 0.0);
    EXPECT_EQ(c[6].number, -1.0);
    EXPECT_EQ(c[6].tolerance, 0.5);
    EXPECT_EQ(c[7].number, 0.5);
    EXPECT_EQ(c[7].tolerance, 0.01);
    EXPECT_EQ(c[8].kind, Kind::Dump);
    // The second field is shift. A key with neither down nor up after it is a tap.
    EXPECT_EQ(c[9].keyPress, (engine::KeyPress{engine::Key::Tab, true}));
    EXPECT_EQ(c[9].keyAction, engine::ScriptCommand::KeyAction::Tap);
    EXPECT_EQ(c[10].keyPress, (engine::KeyPress{engine::Key::M, false}));
    EXPECT_EQ(c[10].keyAction, engine::ScriptCommand::KeyAction::Down);
    EXPECT_EQ(c[11].keyAction, engine::ScriptCommand::KeyAction::Up);
    EXPECT_EQ(c[12].kind, Kind::Hold);
    EXPECT_EQ(c[12].number, 1.5);
}

// A step without a number has index 1, so "a" and "a#1" mean the same copy.
TEST(ScriptTest, PathStepsCountCopiesOfOneName) {
    const struct {
        const char* path;
        std::vector<std::pair<std::string, int>> steps;
    } cases[] = {
        {"UIRoot", {{"UIRoot", 1}}},
        {"UIRoot/Photo(Clone)#3/txt", {{"UIRoot", 1}, {"Photo(Clone)", 3}, {"txt", 1}}},
        {"UIRoot#2/a#10", {{"UIRoot", 2}, {"a", 10}}},
        // Only a trailing "#digits" counts.
        {"UIRoot/#tag/a#b/c#", {{"UIRoot", 1}, {"#tag", 1}, {"a#b", 1}, {"c#", 1}}},
    };
    for (const auto& c : cases) {
        const auto steps = engine::ParseObjectPath(c.path);
        ASSERT_TRUE(steps) << c.path;
        std::vector<std::pair<std::string, int>> found;
        for (const auto& step : *steps) found.emplace_back(std::string(step.name), step.index);
        EXPECT_EQ(found, c.steps) << c.path;
    }
}

// Testers read the commands in README.md: every command is in its table, and nothing else.
TEST(ScriptTest, TheReadmeListsEveryCommand) {
    std::ifstream in(std::string(BARNSTACK_TEST_DATA) + "/../../README.md");
    ASSERT_TRUE(in);
    std::vector<std::string> listed;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        // The header has to match to the letter. If it is not found, nothing is listed and the
        // comparison at the end fails.
        if (line == "| command | what it does |") inTable = true;
        if (!inTable) continue;
        // Stops at the first line after the table, so later tables in the file are not read.
        if (!line.starts_with("|")) break;
        // The first cell: one or more `command ARGS` separated by commas.
        const std::string cell = line.substr(1, line.find(" | ") - 1);
        // Takes the backticks in pairs and keeps the first word between them: `frames FRAMES`
        // gives "frames", and a command without arguments is kept whole. The header's cell has no
        // backticks and adds nothing.
        for (std::size_t tick = cell.find('`'); tick != std::string::npos;) {
            const std::size_t close = cell.find('`', tick + 1);
            const std::string syntax = cell.substr(tick + 1, close - tick - 1);
            listed.push_back(syntax.substr(0, syntax.find(' ')));
            tick = cell.find('`', close + 1);
        }
    }
    const std::vector<std::string_view> names = engine::ScriptCommandNames();
    std::vector<std::string> known(names.begin(), names.end());
    // Both sides are sorted because the table may have its own order. A command listed twice still
    // shows, as the lists then differ in length.
    std::sort(listed.begin(), listed.end());
    std::sort(known.begin(), known.end());
    EXPECT_EQ(listed, known);
}

// A file that cannot be read comes back as an ordinary parse error with the path in it, so a
// caller has one kind of result to handle.
TEST(ScriptTest, AFileThatCannotBeReadIsNamed) {
    const auto parsed = engine::LoadScript("/nonexistent/play.txt");
    EXPECT_FALSE(parsed.script);
    EXPECT_EQ(parsed.error, "SCRIPT: cannot read the script /nonexistent/play.txt");
}

}  // namespace
