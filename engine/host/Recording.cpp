/*
 * Writes a session as lines of text and reads such text back into a Recording. The writers return
 * separate pieces, which a caller joins in the order header, start keys, events, end line, end
 * keys. The parser splits each line into words and hands them to the reader for that kind of line;
 * a reader reports a mistake by throwing LineError, which ParseRecording turns into a failed
 * Result with source and line number. Both directions share the name tables and must agree on the
 * order of words. StoredKeys and PutStoredKeys move a whole store out of and into the key lists.
 */
#include "engine/host/Recording.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/FloatChars.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "barnstack-recording";
// As many frames as --frames allows; a damaged number must not make a replay run for months.
constexpr long kMostFrames = 1'000'000'000;

// Used for writing and for reading, so the spellings cannot drift apart. A new Key needs a row
// here: without one RecordedEventLine writes an empty name, and EventOf refuses that line.
constexpr std::array<std::pair<Key, std::string_view>, 6> kKeyNames{{{Key::Escape, "escape"},
                                                                     {Key::Tab, "tab"},
                                                                     {Key::Enter, "enter"},
                                                                     {Key::Space, "space"},
                                                                     {Key::M, "m"},
                                                                     {Key::F11, "f11"}}};

constexpr std::array<std::pair<PointerEvent::Kind, std::string_view>, 4> kPointerNames{
    {{PointerEvent::Kind::Down, "down"},
     {PointerEvent::Kind::Up, "up"},
     {PointerEvent::Kind::Move, "move"},
     {PointerEvent::Kind::Wheel, "wheel"}}};

// Escapes whatever would break the rule of one item a line or end the quoted text early. Split
// undoes it, so an escape added here needs its case there.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Through unsigned char, because a plain char may be signed: the bytes of UTF-8
                // text from 0x80 up would then be negative, count as below 0x20 and be escaped.
                // Byte 0x01 becomes \x01.
                if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
                    out += fmt::format("\\x{:02X}", static_cast<unsigned char>(c));
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// The type goes in front of the value because the text alone would not tell: 5 may be an int or a
// float, and KeyOf must rebuild the same alternative.
std::string ValueText(const StoreValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return fmt::format("int {}", *number);
    if (const auto* number = std::get_if<float>(&value)) return fmt::format("float {}", *number);
    return "string " + Quote(std::get<std::string>(value));
}

// A mistake on a line; the parser adds where.
struct LineError {
    std::string problem;
};

// The value of a hex digit, or -1 for any other character. Lower case is read too, though Quote
// writes upper case.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Words separated by blanks; a quoted word keeps its blanks and escapes.
std::vector<std::string> Split(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < line.size()) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        std::string word;
        // Only a quote at the start of a word opens a quoted text; inside a bare word it is an
        // ordinary character.
        if (line[at] != '"') {
            while (at < line.size() && line[at] != ' ') word += line[at++];
            words.push_back(std::move(word));
            continue;
        }
        // From here the word runs to the closing quote, blanks included: start-key "Big Gold" int
        // 5 gives four words. Two quotes with nothing between them still give a word, an empty
        // one, so an empty string value keeps its place in the count.
        ++at;
        for (;;) {
            if (at >= line.size()) throw LineError{"a quoted text is not closed"};
            const char c = line[at++];
            if (c == '"') break;
            if (c != '\\') {
                word += c;
                continue;
            }
            // A backslash as the last character of the line has nothing to escape; without this
            // check the next read would go past the end.
            if (at >= line.size()) throw LineError{"a quoted text is not closed"};
            const char escaped = line[at++];
            switch (escaped) {
                case 'n':
                    word += '\n';
                    break;
                case 'r':
                    word += '\r';
                    break;
                case 't':
                    word += '\t';
                    break;
                case '"':
                case '\\':
                    word += escaped;
                    break;
                case 'x': {
                    // Each digit is looked up only when the line is long enough, and a missing one
                    // counts as a bad one. For \x1F the digits are 1 and 15, which makes 1 * 16 +
                    // 15 = 31.
                    const int high = at < line.size() ? HexDigit(line[at]) : -1;
                    const int low = at + 1 < line.size() ? HexDigit(line[at + 1]) : -1;
                    if (high < 0 || low < 0) throw LineError{"\\x wants two hex digits"};
                    word += static_cast<char>(high * 16 + low);
                    at += 2;
                    break;
                }
                default:
                    throw LineError{std::string("unknown escape \\") + escaped};
            }
        }
        // After a closing quote only a blank or the end of the line may follow, so "a"b is refused
        // instead of being read as two words.
        if (at < line.size() && line[at] != ' ')
            throw LineError{"a quoted text runs into the next word"};
        words.push_back(std::move(word));
    }
    return words;
}

// The whole word must be the number: in 12a the reading stops at the a, short of `end`, and the
// line is refused. An integer too large for T is an error as well and does not wrap around, and an
// unsigned T takes no minus sign.
template <typename T>
T Number(const std::string& word, std::string_view what) {
    T value{};
    const char* end = word.data() + word.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>) {
        read = FromChars(word.data(), end, value);
    } else {
        read = std::from_chars(word.data(), end, value);
    }
    if (read.ec != std::errc() || read.ptr != end)
        throw LineError{std::string(what) + " is not a number: \"" + word + "\""};
    return value;
}

// For numbers that steer the session, where an infinity or NaN would spread into positions and
// times. KeyOf reads stored floats with Number alone, without this limit.
template <typename T>
T Finite(const std::string& word, std::string_view what) {
    const T value = Number<T>(word, what);
    if (!std::isfinite(value)) throw LineError{std::string(what) + " must be finite"};
    return value;
}

// `count` includes the leading words, such as the tag or the frame number. The readers call it
// before they index into `words`, which keeps those accesses in range.
void Expect(const std::vector<std::string>& words, std::size_t count, std::string_view form) {
    if (words.size() != count) throw LineError{"wants " + std::string(form)};
}

// Reads both start-key and end-key lines. The tag in words[0] is not looked at here; the caller
// has already chosen by it.
StoredKey KeyOf(const std::vector<std::string>& words) {
    Expect(words, 4, "\"KEY\" int|float|string VALUE");
    StoredKey key{words[1], {}};
    if (words[2] == "int") {
        key.value = Number<std::int32_t>(words[3], "the int");
    } else if (words[2] == "float") {
        key.value = Number<float>(words[3], "the float");
    } else if (words[2] == "string") {
        key.value = words[3];
    } else {
        throw LineError{"a stored value is an int, a float or a string, not \"" + words[2] + "\""};
    }
    return key;
}

// The reverse of RecordedEventLine. The caller has seen that words[0] starts with a digit, so the
// frame cannot be negative, and only the upper limit is checked. Fields that do not belong to the
// event's kind keep their defaults.
RecordedEvent EventOf(const std::vector<std::string>& words) {
    RecordedEvent event;
    const long frame = Number<long>(words[0], "the frame");
    if (frame > kMostFrames) throw LineError{"a frame beyond " + std::to_string(kMostFrames)};
    event.frame = frame;
    if (words.size() < 2) throw LineError{"a frame wants an event after it"};
    const std::string& what = words[1];
    for (const auto& [kind, name] : kPointerNames) {
        if (what != name) continue;
        const bool wheel = kind == PointerEvent::Kind::Wheel;
        // The count covers the frame and the name: 12 wheel 250.5 700 0 -1 0 is seven words, 12
        // down 250.5 700 0 is five. The pointer id is the last word in both forms, hence
        // words.back() below.
        Expect(words, wheel ? 7 : 5, wheel ? "wheel X Y DX DY ID" : "X Y ID after it");
        event.kind = RecordedEvent::Kind::Pointer;
        event.pointer.kind = kind;
        event.pointer.x = Finite<float>(words[2], "x");
        event.pointer.y = Finite<float>(words[3], "y");
        if (wheel) {
            event.pointer.wheelX = Finite<float>(words[4], "the wheel's x");
            event.pointer.wheelY = Finite<float>(words[5], "the wheel's y");
        }
        event.pointer.pointerId = Number<int>(words.back(), "the pointer");
        return event;
    }
    if (what == "key") {
        if (words.size() != 3 && !(words.size() == 4 && words[3] == "shift"))
            throw LineError{"wants key NAME [shift]"};
        event.kind = RecordedEvent::Kind::Key;
        event.key.shift = words.size() == 4;
        // The comma operator stores the key first and then yields the whole event as the value
        // returned.
        for (const auto& [key, name] : kKeyNames)
            if (words[2] == name) return event.key.key = key, event;
        throw LineError{"no such key: \"" + words[2] + "\""};
    }
    if (what == "focus") {
        Expect(words, 3, "focus lost|gained");
        if (words[2] != "lost" && words[2] != "gained") throw LineError{"wants focus lost|gained"};
        event.kind = RecordedEvent::Kind::App;
        event.app = {Host::AppEvent::Kind::Focus, words[2] == "gained"};
        return event;
    }
    if (what == "quit") {
        Expect(words, 2, "nothing after quit");
        event.kind = RecordedEvent::Kind::App;
        event.app = {Host::AppEvent::Kind::Quit};
        return event;
    }
    if (what == "clock") {
        Expect(words, 3, "clock UNIX_SECONDS");
        event.kind = RecordedEvent::Kind::Clock;
        event.clock = Finite<double>(words[2], "the clock");
        return event;
    }
    if (what == "size") {
        Expect(words, 4, "size WIDTH HEIGHT");
        event.kind = RecordedEvent::Kind::Size;
        event.width = Number<int>(words[2], "the width");
        event.height = Number<int>(words[3], "the height");
        if (event.width < 1 || event.height < 1) throw LineError{"a size must be positive"};
        return event;
    }
    if (what == "reached") {
        Expect(words, 2, "nothing after reached");
        event.kind = RecordedEvent::Kind::Reached;
        return event;
    }
    throw LineError{"no such event: \"" + what + "\""};
}

// Which header lines were read; all of them come before the first event.
struct Seen {
    bool game = false, seed = false, frameTime = false, speed = false, clock = false, size = false;
};

// Takes the header lines in any order. The six that `seen` tracks may come once; env and start-key
// lines may repeat and are kept in the order of the file.
void ReadHeaderLine(const std::vector<std::string>& words, Recording& recording, Seen& seen) {
    const std::string& what = words[0];
    // Takes the flag by reference, so one call both refuses a second line and marks the first.
    auto once = [&](bool& flag) {
        if (flag) throw LineError{"a second " + what + " line"};
        flag = true;
    };
    if (what == "game") {
        Expect(words, 2, "game VERSION");
        once(seen.game);
        recording.game = words[1];
    } else if (what == "seed") {
        Expect(words, 2, "seed N");
        once(seen.seed);
        recording.seed = Number<std::uint32_t>(words[1], "the seed");
    } else if (what == "frame-time") {
        Expect(words, 2, "frame-time SECONDS");
        once(seen.frameTime);
        recording.frameSeconds = Finite<float>(words[1], "the frame time");
        // Both limits are allowed values. Zero and negative steps are refused, so game time cannot
        // stand still or run backwards through the frame time; a standing game is expressed by a
        // speed of 0 instead.
        if (!(recording.frameSeconds >= 1e-4f && recording.frameSeconds <= 10.0f))
            throw LineError{"the frame time must be between 0.0001 and 10 seconds"};
    } else if (what == "speed") {
        Expect(words, 2, "speed FACTOR");
        once(seen.speed);
        recording.speed = Finite<float>(words[1], "the speed");
        if (!(recording.speed >= 0.0f && recording.speed <= 1000.0f))
            throw LineError{"the speed must be between 0 and 1000"};
    } else if (what == "clock") {
        Expect(words, 3, "clock UNIX_SECONDS runs|stands");
        once(seen.clock);
        recording.clockStart = Finite<double>(words[1], "the clock");
        if (words[2] != "runs" && words[2] != "stands")
            throw LineError{"the clock either runs or stands, not \"" + words[2] + "\""};
        recording.clockRuns = words[2] == "runs";
    } else if (what == "size") {
        Expect(words, 3, "size WIDTH HEIGHT");
        once(seen.size);
        recording.width = Number<int>(words[1], "the width");
        recording.height = Number<int>(words[2], "the height");
        if (recording.width < 1 || recording.height < 1) throw LineError{"a size must be positive"};
    } else if (what == "env") {
        Expect(words, 3, "env NAME \"VALUE\"|unset");
        std::optional<std::string> value;
        if (words[2] != "unset") value = words[2];
        recording.environment.emplace_back(words[1], std::move(value));
    } else if (what == "start-key") {
        recording.startKeys.push_back(KeyOf(words));
    } else {
        throw LineError{"no such line: \"" + what + "\""};
    }
}

// Names the first required line that is missing. Env and start-key lines are not required, since a
// session may start from an empty save. `atEnd` changes only the wording, for a text that stops
// within its header.
void CheckHeader(const Seen& seen, bool atEnd = false) {
    const std::array<std::pair<bool, std::string_view>, 6> needed{{{seen.game, "game"},
                                                                   {seen.seed, "seed"},
                                                                   {seen.frameTime, "frame-time"},
                                                                   {seen.speed, "speed"},
                                                                   {seen.clock, "clock"},
                                                                   {seen.size, "size"}}};
    for (const auto& [have, name] : needed)
        if (!have)
            throw LineError{atEnd ? "the recording ends without a " + std::string(name) + " line"
                                  : "no " + std::string(name) + " line comes before this"};
}

// Tells event lines, which start with their frame, from lines that start with a word. A negative
// frame such as -5 does not count as an event and ends up refused as an unknown or misplaced line.
bool StartsWithDigit(const std::string& word) {
    return !word.empty() && word[0] >= '0' && word[0] <= '9';
}

}  // namespace

const std::vector<std::string>& RecordedEnvironment() {
    static const std::vector<std::string> names{"LC_ALL", "LANG"};
    return names;
}

std::vector<StoredKey> StoredKeys(const KeyValueStore& store) {
    std::vector<StoredKey> keys;
    for (std::string& key : store.Keys()) {
        // Read the value before the key is moved into the list: the move may leave `key` empty,
        // and the lookup would then ask for the wrong name. The dereference relies on the store
        // having a value for each key it lists.
        StoreValue value = *store.Get(key);
        keys.push_back({std::move(key), std::move(value)});
    }
    return keys;
}

void PutStoredKeys(KeyValueStore& store, const std::vector<StoredKey>& keys) {
    // Clearing first removes keys that are not in the list; setting alone would leave them in the
    // store beside the recorded ones.
    store.DeleteAll();
    for (const StoredKey& key : keys) {
        // Each value goes through the setter of its own type, so that a later StoredKeys gives
        // back the same alternatives.
        if (const auto* whole = std::get_if<std::int32_t>(&key.value)) {
            store.SetInt(key.key, *whole);
        } else if (const auto* number = std::get_if<float>(&key.value)) {
            store.SetFloat(key.key, *number);
        } else {
            store.SetString(key.key, std::get<std::string>(key.value));
        }
    }
}

// Leaves out the start keys; the caller adds them with StoredKeyLine. The version and the variable
// names are written without quotes, so they must be single words: a blank in one would change the
// word count and ReadHeaderLine would refuse the line.
std::string RecordingHeaderText(const Recording& r) {
    std::string text =
        fmt::format("{} {}\ngame {}\nseed {}\nframe-time {}\nspeed {}\nclock {} {}\nsize {} {}\n",
                    kMagic, kRecordingFormat, r.game, r.seed, r.frameSeconds, r.speed, r.clockStart,
                    r.clockRuns ? "runs" : "stands", r.width, r.height);
    for (const auto& [name, value] : r.environment)
        text += "env " + name + " " + (value ? Quote(*value) : "unset") + "\n";
    return text;
}

// ParseRecording knows two tags, start-key before the events and end-key after the end line. The
// key is always quoted, so it may hold blanks or line breaks.
std::string StoredKeyLine(std::string_view tag, const StoredKey& key) {
    return fmt::format("{} {} {}\n", tag, Quote(key.key), ValueText(key.value));
}

// Writes only the fields that the event's kind uses, in the order in which EventOf reads them. A
// change to the words of one kind has to be made in both.
std::string RecordedEventLine(const RecordedEvent& e) {
    switch (e.kind) {
        case RecordedEvent::Kind::Pointer: {
            std::string_view name;
            for (const auto& [kind, spelt] : kPointerNames)
                if (kind == e.pointer.kind) name = spelt;
            // Wheel events have a longer form, with the steps between position and id. The other
            // kinds drop wheelX and wheelY, which therefore do not survive a round trip.
            if (e.pointer.kind == PointerEvent::Kind::Wheel)
                return fmt::format("{} {} {} {} {} {} {}\n", e.frame, name, e.pointer.x,
                                   e.pointer.y, e.pointer.wheelX, e.pointer.wheelY,
                                   e.pointer.pointerId);
            return fmt::format("{} {} {} {} {}\n", e.frame, name, e.pointer.x, e.pointer.y,
                               e.pointer.pointerId);
        }
        case RecordedEvent::Kind::Key: {
            std::string_view name;
            for (const auto& [key, spelt] : kKeyNames)
                if (key == e.key.key) name = spelt;
            return fmt::format("{} key {}{}\n", e.frame, name, e.key.shift ? " shift" : "");
        }
        case RecordedEvent::Kind::App:
            // Any app event that is not a quit is written as a change of focus.
            if (e.app.kind == Host::AppEvent::Kind::Quit) return fmt::format("{} quit\n", e.frame);
            return fmt::format("{} focus {}\n", e.frame, e.app.hasFocus ? "gained" : "lost");
        case RecordedEvent::Kind::Clock:
            return fmt::format("{} clock {}\n", e.frame, e.clock);
        case RecordedEvent::Kind::Size:
            return fmt::format("{} size {} {}\n", e.frame, e.width, e.height);
        case RecordedEvent::Kind::Reached:
            return fmt::format("{} reached\n", e.frame);
    }
    // Each kind returns above; this is for a value outside the enum, which adds no line.
    return {};
}

// Writes the count and the reason only, as in "end 900 quit". The keys in `end` need their own
// StoredKeyLine calls after it.
std::string RecordingEndLine(const RecordingEnd& end) {
    return fmt::format("end {} {}\n", end.frames, end.quit ? "quit" : "stop");
}

// Reads the text in one pass. `part` moves only forward, from header to events to end, and decides
// which lines are still allowed. The first mistake ends the reading, and nothing of the
// half-filled recording is returned.
Result<Recording> ParseRecording(std::string_view text, const std::string& source) {
    Recording recording;
    Seen seen;
    enum class Part { Header, Events, End } part = Part::Header;
    int lineNumber = 0;
    std::size_t at = 0;
    try {
        while (at < text.size()) {
            const std::size_t newline = text.find('\n', at);
            // The last line may lack its newline. A text that does end in one gives no extra empty
            // line, because `at` then equals the size and the loop stops.
            const std::string_view line = text.substr(
                at, newline == std::string_view::npos ? text.size() - at : newline - at);
            at = newline == std::string_view::npos ? text.size() : newline + 1;
            ++lineNumber;
            const std::vector<std::string> words = Split(line);
            if (lineNumber == 1) {
                // Checked before any other line is interpreted, since the rest has a meaning only
                // within a known format. The number is compared as text, so 01 does not pass for
                // 1.
                if (words.size() != 2 || words[0] != kMagic)
                    return Fail("RECORDING: " + source + " is not a Barnstack recording");
                if (words[1] != std::to_string(kRecordingFormat))
                    return Fail("RECORDING: " + source + " is a recording of format " + words[1] +
                                "; this game reads format " + std::to_string(kRecordingFormat));
                continue;
            }
            // Blank lines are skipped but still counted, so that the numbers in messages match the
            // file. The first line cannot be blank.
            if (words.empty()) continue;
            // This test comes first, so a second end line or a late event is refused like any
            // other stray line.
            if (part == Part::End) {
                if (words[0] != "end-key") throw LineError{"only end-key lines follow the end"};
                recording.end->keys.push_back(KeyOf(words));
            } else if (words[0] == "end") {
                // An end may follow the header directly when no input arrived, so the header has
                // to be checked here as well.
                CheckHeader(seen);
                Expect(words, 3, "end FRAMES quit|stop");
                if (words[2] != "quit" && words[2] != "stop") throw LineError{"wants quit or stop"};
                RecordingEnd end{Number<long>(words[1], "the frame count"), words[2] == "quit", {}};
                if (end.frames > kMostFrames)
                    throw LineError{"a frame beyond " + std::to_string(kMostFrames)};
                // Without events the bound is 0, which also refuses a negative count. An end at
                // the same frame as the last event is allowed: after an event at frame 41, end 41
                // passes and end 40 does not.
                const long lastFrame = recording.events.empty() ? 0 : recording.events.back().frame;
                if (end.frames < lastFrame)
                    throw LineError{"the end comes before frame " + std::to_string(lastFrame)};
                recording.end = std::move(end);
                part = Part::End;
            } else if (StartsWithDigit(words[0])) {
                if (part == Part::Header) CheckHeader(seen);
                part = Part::Events;
                RecordedEvent event = EventOf(words);
                // Events of the same frame are fine and keep the order of the file. A step back is
                // refused, so `events` is sorted by frame and can be walked once from front to
                // back.
                if (!recording.events.empty() && event.frame < recording.events.back().frame)
                    throw LineError{"frame " + words[0] + " comes after frame " +
                                    std::to_string(recording.events.back().frame)};
                recording.events.push_back(event);
            } else if (part == Part::Header) {
                ReadHeaderLine(words, recording, seen);
            } else {
                throw LineError{"\"" + words[0] + "\" is a start line, among the events"};
            }
        }
        if (lineNumber == 0) return Fail("RECORDING: " + source + " is empty");
        // A text without an end line is accepted, and `end` stays unset, as long as its header is
        // complete. Once an event or the end was read, the header has already been checked.
        if (part == Part::Header) CheckHeader(seen, true);
    } catch (const LineError& error) {
        return Fail("RECORDING: " + source + ":" + std::to_string(lineNumber) + ": " +
                    error.problem);
    }
    return recording;
}

Result<Recording> LoadRecording(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they were written, with no translation of line ends on
    // Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) return Fail("RECORDING: cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return Fail("RECORDING: cannot read " + file.string());
    // An empty file arrives here as an empty text, and ParseRecording reports it.
    return ParseRecording(text.str(), file.string());
}

}  // namespace engine
