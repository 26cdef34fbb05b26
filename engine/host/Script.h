#pragma once
// Scripts of automation commands: one command per line, arguments separated by blanks, a
// double-quoted argument may hold blanks ("\"" and "\\" inside it). A "#" opening a line,
// or followed by a blank, starts a comment; elsewhere it is part of a word ("#FF0000").
// The commands are listed in README.md ("Scripts"). Parsing checks every line first, so a
// script with a mistake is refused before the game starts, with the line named.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Keys.h"
#include "engine/render/Color.h"

namespace engine {

struct ScriptCommand {
    enum class Kind {
        Frames,          // frames N: run N frames
        Seconds,         // seconds S: run frames until S seconds of game time have passed
        WaitActive,      // wait-active PATH [S]: run frames until PATH is shown (fail after S s)
        Click,           // click PATH
        Hover,           // hover PATH
        ClockSet,        // clock-set UNIX_SECONDS
        ClockAdvance,    // clock-advance SECONDS
        FocusLost,       // focus-lost
        FocusGained,     // focus-gained
        Quit,            // quit
        ExpectText,      // expect-text PATH TEXT
        ExpectActive,    // expect-active PATH true|false
        ExpectKey,       // expect-key KEY VALUE
        Screenshot,      // screenshot FILE
        ExpectAbsent,    // expect-absent PATH: no such object, or not shown
        SetKey,          // set-key KEY VALUE [int|float|string]
        ExpectKeyNear,   // expect-key-near KEY VALUE TOLERANCE
        Remember,        // remember NAME KEY: keeps the key's number under NAME
        ExpectKeyDelta,  // expect-key-delta KEY NAME DELTA [TOLERANCE]
        ExpectSprite,    // expect-sprite PATH NAME
        ExpectColor,     // expect-color PATH #RRGGBB[AA]
        Dump,            // dump FILE
        KeyPress,        // key NAME [down|up]
        Hold,            // hold PATH SECONDS: press PATH, keep it down, release it
    };
    // The kind set-key writes: the one the key holds (Keep), or the one named.
    enum class ValueKind { Keep, Int, Float, String };
    // What key does: a press and release, the key going down, or coming up.
    enum class KeyAction { Tap, Down, Up };

    Kind kind = Kind::Frames;
    int line = 0;
    std::string name;               // as written, for messages
    std::vector<std::string> args;  // as written, quotes removed
    double number = 0.0;            // the first numeric argument, where there is one
    double tolerance = 0.0;         // expect-key-near's and expect-key-delta's
    bool flag = false;              // expect-active's true or false
    Color color;                    // expect-color's
    bool colorHasAlpha = false;     // whether expect-color compares the alpha too
    ValueKind valueKind = ValueKind::Keep;
    KeyPress keyPress;  // key's NAME
    KeyAction keyAction = KeyAction::Tap;
};

struct Script {
    std::string source;  // the file name, for messages
    std::vector<ScriptCommand> commands;

    // "SCRIPT: <source>:<line>: " for messages about a command.
    std::string Where(const ScriptCommand& command) const;
};

struct ScriptParse {
    std::optional<Script> script;
    std::string error;  // "SCRIPT: <source>:<line>: ..." when refused
};

ScriptParse ParseScript(std::string_view text, std::string source);
// Every command's name; README.md's table lists each of them.
std::vector<std::string_view> ScriptCommandNames();
// Reads and parses a script file; a file that cannot be read is refused with its name.
ScriptParse LoadScript(const std::filesystem::path& file);

}  // namespace engine
