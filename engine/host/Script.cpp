/*
 * Turns the text of an input script into a list of checked commands, or into one error that names
 * the source and the line; nothing is played here. LoadScript reads the file and hands its text to
 * ParseScript, which takes it line by line: Split cuts a line into words, ParseCommand finds the
 * command in the Syntaxes table and checks each argument against it. CheckRemembered and
 * CheckKeyHeld then compare the command with earlier lines, so lines must be handled in order. The
 * helpers report a mistake by throwing LineError, and the first one ends the parse without a
 * script.
 */
#include "engine/host/Script.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/NumberParse.h"
#include "engine/host/ScriptPath.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// What a command's arguments are, in order; the last `optional` of them may be left out.
enum class Arg {
    Path,
    Text,
    // Checked only for being non-empty, unlike KeyName, which must be one of the names in
    // kKeyNames.
    Key,
    File,
    Name,
    Count,
    Seconds,
    // May be negative, unlike Seconds, though both appear as SECONDS in the usage text.
    UnixSeconds,
    Number,
    Tolerance,
    Bool,
    HexColor,
    ValueKind,
    KeyName,
    KeyAction
};

// One row of the table that drives the lookup, the argument count, the argument checks and the
// usage text, so these cannot disagree.
struct CommandSyntax {
    std::string_view name;
    Kind kind;
    std::vector<Arg> args;
    // Arguments are matched by position, so only trailing ones can be optional: expect-key-delta
    // lists four with one optional and accepts three or four.
    int optional = 0;
};

// Built once, on the first call, and kept until the program ends, so pointers to rows and views of
// their names stay valid. A new command needs a row here with a name of its own; the row order is
// also the order in which an error lists the commands.
const std::vector<CommandSyntax>& Syntaxes() {
    static const std::vector<CommandSyntax> syntaxes = {
        {"frames", Kind::Frames, {Arg::Count}},
        {"seconds", Kind::Seconds, {Arg::Seconds}},
        {"wait-active", Kind::WaitActive, {Arg::Path, Arg::Seconds}, 1},
        {"click", Kind::Click, {Arg::Path}},
        {"hover", Kind::Hover, {Arg::Path}},
        {"clock-set", Kind::ClockSet, {Arg::UnixSeconds}},
        {"clock-advance", Kind::ClockAdvance, {Arg::UnixSeconds}},
        {"focus-lost", Kind::FocusLost, {}},
        {"focus-gained", Kind::FocusGained, {}},
        {"quit", Kind::Quit, {}},
        {"expect-text", Kind::ExpectText, {Arg::Path, Arg::Text}},
        {"expect-active", Kind::ExpectActive, {Arg::Path, Arg::Bool}},
        {"expect-key", Kind::ExpectKey, {Arg::Key, Arg::Text}},
        {"screenshot", Kind::Screenshot, {Arg::File}},
        {"expect-absent", Kind::ExpectAbsent, {Arg::Path}},
        {"set-key", Kind::SetKey, {Arg::Key, Arg::Text, Arg::ValueKind}, 1},
        {"expect-key-near", Kind::ExpectKeyNear, {Arg::Key, Arg::Number, Arg::Tolerance}},
        {"remember", Kind::Remember, {Arg::Name, Arg::Key}},
        {"expect-key-delta",
         Kind::ExpectKeyDelta,
         {Arg::Key, Arg::Name, Arg::Number, Arg::Tolerance},
         1},
        {"expect-sprite", Kind::ExpectSprite, {Arg::Path, Arg::Text}},
        {"expect-color", Kind::ExpectColor, {Arg::Path, Arg::HexColor}},
        {"dump", Kind::Dump, {Arg::File}},
        {"key", Kind::KeyPress, {Arg::KeyName, Arg::KeyAction}, 1},
        {"hold", Kind::Hold, {Arg::Path, Arg::Seconds}},
    };
    return syntaxes;
}

std::string_view ArgName(Arg arg) {
    switch (arg) {
        case Arg::Path:
            return "PATH";
        case Arg::Text:
            return "TEXT";
        case Arg::Key:
            return "KEY";
        case Arg::File:
            return "FILE";
        case Arg::Name:
            return "NAME";
        case Arg::Count:
            return "FRAMES";
        case Arg::Seconds:
            return "SECONDS";
        case Arg::UnixSeconds:
            return "SECONDS";
        case Arg::Number:
            return "NUMBER";
        case Arg::Tolerance:
            return "TOLERANCE";
        case Arg::Bool:
            return "true|false";
        case Arg::HexColor:
            return "#RRGGBB";
        case Arg::ValueKind:
            return "int|float|string";
        case Arg::KeyName:
            return "NAME";
        case Arg::KeyAction:
            return "down|up";
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return "?";
}

// Optional arguments get brackets. For wait-active, two arguments less one optional leave one
// required, which gives "wait-active PATH [SECONDS]".
std::string Usage(const CommandSyntax& syntax) {
    std::string usage(syntax.name);
    const int required = static_cast<int>(syntax.args.size()) - syntax.optional;
    for (int i = 0; i < static_cast<int>(syntax.args.size()); ++i) {
        const std::string name(ArgName(syntax.args[i]));
        usage += i < required ? " " + name : " [" + name + "]";
    }
    return usage;
}

// Carries only the text of the mistake, because the helpers do not know the source name;
// ParseScript catches it and puts source and line in front.
struct LineError {
    std::string text;
};

// Splits a line into arguments; a comment ends it. Throws LineError on an open quote.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            // A carriage return counts as a blank, so lines ending in "\r\n" give the same words
            // as lines ending in "\n".
            ++i;
        } else if (c == '#' && (words.empty() || i + 1 == line.size() || line[i + 1] == ' ' ||
                                line[i + 1] == '\t' || line[i + 1] == '\r')) {
            // A comment: the whole line, or from a '#' standing alone ("#RRGGBB" is a word).
            break;
        } else if (c == '"') {
            // Blanks and '#' lose their meaning inside quotes, and "" gives an empty argument,
            // which still counts as one.
            std::string word;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else {
                    word += d;
                }
            }
            // Split sees one line at a time, so a quoted argument cannot go on into the next line.
            if (!closed) throw LineError{"a quoted argument is not closed"};
            // The closing quote ends the word even when no blank follows: "a"b gives the two words
            // a and b.
            words.push_back(std::move(word));
        } else {
            // An unquoted word runs to the next blank, so a quote or '#' in the middle of it is an
            // ordinary character: a#b is one word.
            const std::size_t end = line.find_first_of(" \t\r", i);
            words.emplace_back(
                line.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i));
            i = end == std::string_view::npos ? line.size() : end;
        }
    }
    return words;
}

// The keys the game answers to, by the names a script gives them.
constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"escape", Key::Escape}, {"tab", Key::Tab}, {"enter", Key::Enter},
    {"space", Key::Space},   {"m", Key::M},     {"f11", Key::F11},
};

std::string KeyNameList() {
    std::string names;
    for (const auto& [name, key] : kKeyNames)
        names += std::string(names.empty() ? "" : ", ") += name;
    return names + ", each also as shift+NAME";
}

// "tab", "shift+tab": the key and whether Shift is held with it.
std::optional<KeyPress> ParseKeyName(std::string_view text) {
    // Names match exactly, in lower case. "shift+" alone leaves an empty name and
    // "shift+shift+tab" leaves "shift+tab"; neither is in the table, so both give nullopt.
    KeyPress press;
    if (text.starts_with("shift+")) {
        press.shift = true;
        text.remove_prefix(6);
    }
    for (const auto& [name, key] : kKeyNames) {
        if (name == text) {
            press.key = key;
            return press;
        }
    }
    return std::nullopt;
}

// The finite test matters to the range checks in Check: every comparison with NaN is false, so a
// NaN would slip past a test such as number < 0.
bool ParseNumber(const std::string& text, double& value) {
    return TryParseDouble(text, value) && std::isfinite(value);
}

// Whether set-key's value can be written as the kind named.
bool FitsKind(const std::string& value, ScriptCommand::ValueKind kind) {
    int whole = 0;
    double number = 0.0;
    switch (kind) {
        case ScriptCommand::ValueKind::Int:
            return TryParseInt(value, whole);
        case ScriptCommand::ValueKind::Float:
            return ParseNumber(value, number);
        // Any text fits these two. No word in a script selects Keep, as Check knows only int,
        // float and string.
        case ScriptCommand::ValueKind::Keep:
        case ScriptCommand::ValueKind::String:
            break;
    }
    return true;
}

// Checks one argument; the numeric ones go into the command's number.
void Check(const CommandSyntax& syntax, Arg arg, const std::string& value, ScriptCommand& command) {
    // A case that breaks has its number stored in command.number at the end; a case that returns
    // has filled another field or only validated the text. A command can therefore have one
    // argument of the breaking kinds, since a second would overwrite the first.
    const std::string usage = "usage: " + Usage(syntax);
    double number = 0.0;
    switch (arg) {
        case Arg::Path: {
            // The parsed steps are used only to refuse a malformed path; the command keeps the
            // path as text in its args.
            if (value.empty()) throw LineError{"the PATH is empty (" + usage + ")"};
            if (const auto steps = ParseObjectPath(value); !steps)
                throw LineError{steps.error().message + " (" + usage + ")"};
            return;
        }
        case Arg::Key:
        case Arg::File:
        case Arg::Name:
            if (value.empty())
                throw LineError{"the " + std::string(ArgName(arg)) + " is empty (" + usage + ")"};
            return;
        // Empty text is allowed here, so expect-text can ask for an empty string.
        case Arg::Text:
            return;
        case Arg::Count:
            // Accepts whole numbers from 1 to 1e9; 2.5 differs from its floor, 2, and is refused.
            if (!ParseNumber(value, number) || number < 1 || number != std::floor(number) ||
                number > 1e9)
                throw LineError{"'" + value + "' is not a whole number of frames from 1 (" + usage +
                                ")"};
            break;
        case Arg::Seconds:
            if (!ParseNumber(value, number) || number < 0)
                throw LineError{"'" + value + "' is not a number of seconds of 0 or more (" +
                                usage + ")"};
            break;
        case Arg::UnixSeconds:
        case Arg::Number:
            if (!ParseNumber(value, number))
                throw LineError{"'" + value + "' is not a number (" + usage + ")"};
            break;
        case Arg::Tolerance:
            if (!ParseNumber(value, number) || number < 0)
                throw LineError{"'" + value + "' is not a tolerance of 0 or more (" + usage + ")"};
            // Kept apart from command.number, because expect-key-near and expect-key-delta take a
            // number and a tolerance together.
            command.tolerance = number;
            return;
        case Arg::Bool:
            if (value != "true" && value != "false")
                throw LineError{"'" + value + "' is neither true nor false (" + usage + ")"};
            command.flag = value == "true";
            return;
        case Arg::HexColor: {
            const auto color = ParseHexColor(value);
            if (!color)
                throw LineError{"'" + value + "' is not a colour #RRGGBB or #RRGGBBAA (" + usage +
                                ")"};
            command.color = *color;
            // '#' and eight digits make nine characters, while #RRGGBB makes seven, so the length
            // tells whether alpha was written.
            command.colorHasAlpha = value.size() == 9;
            return;
        }
        case Arg::ValueKind:
            if (value == "int") {
                command.valueKind = ScriptCommand::ValueKind::Int;
            } else if (value == "float") {
                command.valueKind = ScriptCommand::ValueKind::Float;
            } else if (value == "string") {
                command.valueKind = ScriptCommand::ValueKind::String;
            } else {
                throw LineError{"'" + value + "' is none of int, float, string (" + usage + ")"};
            }
            return;
        case Arg::KeyName: {
            const auto press = ParseKeyName(value);
            if (!press)
                throw LineError{"'" + value + "' is not a key the game answers to (" +
                                KeyNameList() + "; " + usage + ")"};
            command.keyPress = *press;
            return;
        }
        case Arg::KeyAction:
            if (value != "down" && value != "up")
                throw LineError{"'" + value + "' is neither down nor up (" + usage + ")"};
            command.keyAction =
                value == "down" ? ScriptCommand::KeyAction::Down : ScriptCommand::KeyAction::Up;
            return;
    }
    command.number = number;
}

// Needs at least one word, the command's name; ParseScript skips lines that have none.
ScriptCommand ParseCommand(std::vector<std::string> words, int line) {
    const std::string& name = words.front();
    const CommandSyntax* syntax = nullptr;
    for (const CommandSyntax& candidate : Syntaxes())
        if (candidate.name == name) syntax = &candidate;
    if (!syntax) {
        std::string known;
        for (const std::string_view command : ScriptCommandNames())
            known += (known.empty() ? "" : ", ") + std::string(command);
        throw LineError{"unknown command '" + name + "' (the commands: " + known + ")"};
    }
    ScriptCommand command;
    command.kind = syntax->kind;
    command.line = line;
    command.name = name;
    command.args.assign(words.begin() + 1, words.end());
    const int given = static_cast<int>(command.args.size());
    const int most = static_cast<int>(syntax->args.size());
    // With four arguments of which one is optional, given must be 3 or 4. Past this test, the
    // required arguments can be indexed without another check.
    if (given > most || given < most - syntax->optional)
        throw LineError{"'" + name + "' takes " + std::to_string(most - syntax->optional) +
                        (syntax->optional ? " or " + std::to_string(most) : std::string()) +
                        " argument" + (most == 1 ? "" : "s") + ", not " + std::to_string(given) +
                        " (usage: " + Usage(*syntax) + ")"};
    // Only the arguments given are checked, so the field of one left out keeps its initial value.
    for (int i = 0; i < given; ++i) Check(*syntax, syntax->args[i], command.args[i], command);
    // Has to wait until all arguments are checked, because the kind comes after the value: in
    // "set-key Gold abc int", abc can be judged only once int is read. Only Int and Float can
    // fail, hence the two wordings.
    if (command.kind == Kind::SetKey && !FitsKind(command.args[1], command.valueKind))
        throw LineError{
            "'" + command.args[1] + "' is not " +
            (command.valueKind == ScriptCommand::ValueKind::Int ? "an int" : "a float") +
            " (usage: " + Usage(*syntax) + ")"};
    return command;
}

// A delta is measured from a number remembered on an earlier line.
void CheckRemembered(const ScriptCommand& command, std::vector<std::string>& remembered) {
    // Goes by the order of lines in the text, not by what happens in play. Remembering a name
    // twice is allowed.
    if (command.kind == Kind::Remember) remembered.push_back(command.args[0]);
    if (command.kind != Kind::ExpectKeyDelta) return;
    const std::string& name = command.args[1];
    if (std::find(remembered.begin(), remembered.end(), name) == remembered.end())
        throw LineError{"nothing is remembered as '" + name + "' on an earlier line"};
}

// A key comes up only after it went down, and goes down only while it is up.
void CheckKeyHeld(const ScriptCommand& command, std::vector<Key>& down) {
    // Only the key is tracked, not Shift, so "key shift+tab down" can be ended by "key tab up". A
    // tap is refused while its key is down but leaves no entry, so each key is in the list at most
    // once.
    if (command.kind != Kind::KeyPress) return;
    const Key key = command.keyPress.key;
    const auto held = std::find(down.begin(), down.end(), key);
    switch (command.keyAction) {
        case ScriptCommand::KeyAction::Tap:
        case ScriptCommand::KeyAction::Down:
            if (held != down.end())
                throw LineError{"'" + command.args[0] + "' is down already (an earlier line)"};
            if (command.keyAction == ScriptCommand::KeyAction::Down) down.push_back(key);
            return;
        case ScriptCommand::KeyAction::Up:
            if (held == down.end())
                throw LineError{"'" + command.args[0] + "' is not down (no earlier 'key " +
                                command.args[0] + " down')"};
            down.erase(held);
            return;
    }
}

}  // namespace

// The views point into the table in Syntaxes and stay valid after the call.
std::vector<std::string_view> ScriptCommandNames() {
    std::vector<std::string_view> names;
    for (const CommandSyntax& syntax : Syntaxes()) names.push_back(syntax.name);
    return names;
}

std::string Script::Where(const ScriptCommand& command) const {
    return "SCRIPT: " + source + ":" + std::to_string(command.line) + ": ";
}

ScriptParse ParseScript(std::string_view text, std::string source) {
    ScriptParse result;
    Script script{std::move(source), {}};
    // These two lists live outside the loop because they carry what earlier lines remembered and
    // pressed.
    std::vector<std::string> remembered;
    std::vector<Key> keysDown;
    int lineNumber = 0;
    std::size_t start = 0;
    // Equality is let in so that empty text, or text ending in a newline, gives one last empty
    // line, which adds no command. Empty text thus makes a valid script without commands.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Blank and comment lines count too, so the number matches the line in the file.
        ++lineNumber;
        try {
            std::vector<std::string> words = Split(line);
            if (!words.empty()) {
                script.commands.push_back(ParseCommand(std::move(words), lineNumber));
                CheckRemembered(script.commands.back(), remembered);
                CheckKeyHeld(script.commands.back(), keysDown);
            }
        } catch (const LineError& error) {
            // result.script stays unset, which is how the caller tells failure; the commands read
            // so far are dropped.
            result.error =
                "SCRIPT: " + script.source + ":" + std::to_string(lineNumber) + ": " + error.text;
            return result;
        }
        // Without this break, npos + 1 would wrap to 0 and the text would be parsed again from its
        // start, without end.
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    result.script = std::move(script);
    return result;
}

ScriptParse LoadScript(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // No line has been read at this point, so the message names only the file.
    if (!in) return {std::nullopt, "SCRIPT: cannot read the script " + file.string()};
    std::stringstream text;
    text << in.rdbuf();
    return ParseScript(text.str(), file.string());
}

}  // namespace engine
