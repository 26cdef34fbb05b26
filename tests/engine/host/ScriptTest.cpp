#include <gtest/gtest.h>

#include "engine/host/Script.h"

namespace {

using engine::ParseScript;
using Kind = engine::ScriptCommand::Kind;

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
    };
    for (const auto& c : cases) {
        const auto parsed = ParseScript(c.text, "s");
        EXPECT_FALSE(parsed.script) << c.text;
        EXPECT_TRUE(parsed.error.starts_with(c.error)) << c.text << "\n  gives: " << parsed.error;
    }
}

TEST(ScriptTest, AFileThatCannotBeReadIsNamed) {
    const auto parsed = engine::LoadScript("/nonexistent/play.txt");
    EXPECT_FALSE(parsed.script);
    EXPECT_EQ(parsed.error, "SCRIPT: cannot read the script /nonexistent/play.txt");
}

}  // namespace
