/*
 * Plays a parsed script against a running host, one step per frame. The constructor hooks the step
 * into the host's frames and at once executes the script's leading store and clock commands. Each
 * later step first settles the wait in force, then executes commands until one starts a wait,
 * fails or quits. Failures go through one function that records and logs a message naming the
 * script line, after which no further command runs. Commands are held by address while they wait,
 * so the command list must stay unchanged during the run.
 */
#include "engine/host/ScriptDriver.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/NumberParse.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Keys.h"
#include "engine/host/ScriptDump.h"
#include "engine/host/ScriptPath.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// Game time is summed from float frame times; a wait must not take a frame more for round-off.
constexpr double kTimeSlack = 1e-6;
// Stored numbers compared near a value may differ by their own round-off.
constexpr double kRelativeSlack = 1e-14;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// A value that is neither int nor float must be the string; std::get would throw on anything else.
std::string StoredText(const StoreValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value)) return ToText(*number);
    return std::get<std::string>(value);
}

// A float key matches the number written in the script, however it is spelt ("2.50").
bool StoredMatches(const StoreValue& value, const std::string& expected) {
    // A float key is compared as a float, so a stored 2.5 matches "2.50". An expected text that is
    // no number falls through to the text comparison.
    if (const auto* number = std::get_if<float>(&value)) {
        float wanted = 0.0f;
        if (TryParseFloat(expected, wanted)) return wanted == *number;
    }
    // Ints and strings must match character for character: an int key holding 7 matches "7" but
    // not "07" or "7.0".
    return StoredText(value) == expected;
}

// Writes set-key's value as the kind asked for, else as the key's own kind. A new key needs
// its kind named: a guess would store, say, a balance the game keeps as a string as an int,
// which the game then reads as its default. False (and why) when it cannot be written.
bool WriteStored(const std::string& key, const std::string& text, ScriptCommand::ValueKind kind,
                 std::string& problem) {
    using ValueKind = ScriptCommand::ValueKind;
    KeyValueStore& store = KeyValueStore::Current();
    // Keep is settled into a concrete kind here, so a value written over an old one passes the
    // same conversion checks as one whose kind was named.
    if (kind == ValueKind::Keep) {
        const std::optional<StoreValue> old = store.Get(key);
        if (!old) {
            problem = "nothing is stored under " + key + " yet: name its kind (set-key " + key +
                      " " + Quoted(text) + " int|float|string)";
            return false;
        }
        if (std::holds_alternative<std::int32_t>(*old)) {
            kind = ValueKind::Int;
        } else if (std::holds_alternative<float>(*old)) {
            kind = ValueKind::Float;
        } else {
            kind = ValueKind::String;
        }
    }
    switch (kind) {
        case ValueKind::Int: {
            int value = 0;
            // The text is converted before anything is written, so a refused value leaves the old
            // one in the store.
            if (!TryParseInt(text, value)) {
                problem = key + " holds an int, and " + Quoted(text) + " is not one";
                return false;
            }
            store.SetInt(key, value);
            return true;
        }
        case ValueKind::Float: {
            float value = 0.0f;
            if (!TryParseFloat(text, value)) {
                problem = key + " holds a float, and " + Quoted(text) + " is not one";
                return false;
            }
            store.SetFloat(key, value);
            return true;
        }
        // Keep was replaced above and never gets here. A string takes the text as it stands, so
        // this path has no conversion to fail.
        case ValueKind::Keep:
        case ValueKind::String:
            break;
    }
    store.SetString(key, text);
    return true;
}

// The commands that may run ahead of the first step. They touch only the store or the clock and
// never start a wait, so each is over when Execute returns.
bool IsSeed(const ScriptCommand& command) {
    return command.kind == Kind::SetKey || command.kind == Kind::ClockSet ||
           command.kind == Kind::ClockAdvance;
}

std::string Describe(const UiMiss& miss) {
    switch (miss.reason) {
        case UiMiss::Reason::NotShown:
            return "it is not shown";
        case UiMiss::Reason::Blocked:
            return "something else is on top of it";
        case UiMiss::Reason::NotInteractable:
            return "it is not interactable";
    }
    return "not delivered";
}

}  // namespace

ScriptDriver::ScriptDriver(Host& host, Script script, AtEnd atEnd)
    : host_(host), script_(std::move(script)), atEnd_(atEnd) {
    // The hook captures this, so the driver must stay at its address until the destructor removes
    // the hook.
    host_.AddFrameHook(kHookName, [this] { Step(); });
    Seed();
}

ScriptDriver::~ScriptDriver() {
    host_.RemoveFrameHook(kHookName);
}

// Runs the unbroken run of seed commands at the top of the script. With set-key, clock-set,
// frames, set-key, the first two run here, and the last one waits its turn in Step. Since seeds
// never wait, a false from Execute means a failure.
void ScriptDriver::Seed() {
    while (next_ < script_.commands.size() && IsSeed(script_.commands[next_]))
        if (!Execute(script_.commands[next_++])) return;
}

// Drives the host itself until the script finishes or fails, or the host begins to quit. True only
// when the script got to its end, or to a quit command, without a failure.
bool ScriptDriver::RunToEnd() {
    while (!done_ && !failed() && !host_.quitting()) host_.RunOneFrame();
    if (!done_ && !failed()) HostStopped();
    return done_ && !failed();
}

// Settles a script whose host stopped early: commands still open turn into a failure, while a
// script with nothing left counts as finished.
void ScriptDriver::HostStopped() {
    if (done_ || failed()) return;
    // next_ already points past a waiting command, so the wait's own command is preferred for the
    // message: while the command at index 2 waits, next_ is 3. The subtraction needs waiting_ to
    // point into script_.commands.
    const std::size_t at =
        waiting_ ? static_cast<std::size_t>(waiting_ - script_.commands.data()) : next_;
    // Nothing waits and nothing is left, as with a script of seeds alone whose host stopped before
    // the first step.
    if (at >= script_.commands.size()) {
        Finish();
        return;
    }
    Fail(script_.commands[at], "the game stopped before this command was done");
}

void ScriptDriver::Step() {
    if (done_ || failed()) return;
    // Its waits count frames as well as seconds: a script plays at the normal frame rate.
    FrameDemand::EveryFrame();
    // Also false when the wait itself failed; the check at the top then stops later steps.
    if (!WaitIsOver()) return;
    // Commands that don't wait run one after another within the same frame. next_ moves on before
    // the call, so a command that waits is not executed again when its wait ends.
    while (next_ < script_.commands.size()) {
        const ScriptCommand& command = script_.commands[next_++];
        if (!Execute(command)) return;
    }
    Finish();
}

void ScriptDriver::Finish() {
    done_ = true;
    if (atEnd_ == AtEnd::Quit && !host_.quitting()) host_.InjectQuit();
}

// Leaves done_ false, so RunToEnd reports false. Callers must stop after it, which Execute does by
// returning false.
void ScriptDriver::Fail(const ScriptCommand& command, const std::string& problem) {
    failure_ = script_.Where(command) + command.name + ": " + problem;
    Log::Error(failure_);
    if (atEnd_ == AtEnd::Quit && !host_.quitting()) host_.InjectQuit();
}

// On null the failure has already been recorded, so callers only return false.
GameObject* ScriptDriver::Target(const ScriptCommand& command) {
    GameObject* object = FindObjectByPath(command.args.front());
    if (!object) Fail(command, "there is no object at " + command.args.front());
    return object;
}

// Reads ints, floats and strings that parse as numbers; otherwise it records the failure and
// returns nothing. A float is widened unchanged, so a stored 0.1f reads as about 0.1000000015 and
// lies about 1.5e-9 away from a script's 0.1.
std::optional<double> ScriptDriver::StoredNumber(const ScriptCommand& command,
                                                 const std::string& key) {
    const std::optional<StoreValue> value = KeyValueStore::Current().Get(key);
    if (!value) {
        Fail(command, "no value is stored under " + key);
        return std::nullopt;
    }
    if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
    if (const auto* number = std::get_if<float>(&*value)) return *number;
    double number = 0.0;
    if (TryParseDouble(std::get<std::string>(*value), number)) return number;
    Fail(command, key + " holds " + Quoted(std::get<std::string>(*value)) + ", not a number");
    return std::nullopt;
}

bool ScriptDriver::ExpectNear(const ScriptCommand& command, double found, double wanted,
                              const std::string& what) {
    // The slack grows with the larger number and never drops below 1e-14: near 1000000 it is 1e-8.
    // It is added to the tolerance, so a tolerance of 0 still forgives round-off.
    const double slack = kRelativeSlack * std::max({1.0, std::fabs(found), std::fabs(wanted)});
    if (std::fabs(found - wanted) <= command.tolerance + slack) return true;
    Fail(command, command.args.front() + ": expected " + what + ToText(wanted) +
                      (command.tolerance > 0 ? " ± " + ToText(command.tolerance) : "") +
                      ", found " + ToText(found));
    return false;
}

// Checks the wait in force and carries out what its end calls for, such as releasing a held press
// or saving a screenshot. True means no wait is left and commands may go on.
bool ScriptDriver::WaitIsOver() {
    if (wait_.kind == Wait::Kind::None) return true;
    const ScriptCommand& command = *waiting_;
    switch (wait_.kind) {
        case Wait::Kind::None:
            break;
        case Wait::Kind::Frames:
            // The count drops once per later step: frames 3 goes to 2, 1, 0, and the third step
            // after the command carries on with the script.
            if (--wait_.frames > 0) return false;
            break;
        case Wait::Kind::Hold:
            if (Time::time() + kTimeSlack < wait_.until) return false;
            // Released at the point the press returned, without looking the object up again.
            EventSystem::Release(wait_.at);
            break;
        case Wait::Kind::GameTime:
            if (Time::time() + kTimeSlack < wait_.until) return false;
            break;
        case Wait::Kind::Active: {
            // Looked up anew at each check, since the object may appear, or be replaced, while the
            // script waits. Being shown is tested before the time limit, so an object that appears
            // in the last moment still passes.
            const GameObject* object = FindObjectByPath(command.args.front());
            if (!object || !object->activeInHierarchy()) {
                if (Time::realtimeSinceStartup() + kTimeSlack < wait_.until) return false;
                Fail(command, command.args.front() + " was not shown within " +
                                  ToText(command.number) + " s");
                return false;
            }
            break;
        }
        case Wait::Kind::Screenshot:
            // The frame of the command has been drawn by now.
            if (!host_.SaveScreenshot(command.args.front())) {
                Fail(command, "could not write " + command.args.front() + " (see the error above)");
                return false;
            }
            Log::Info("SCRIPT: screenshot " + command.args.front());
            break;
    }
    // Cleared only when a wait ends well, so the next step finds none in force.
    wait_ = {};
    waiting_ = nullptr;
    return true;
}

// True lets Step go on to the next command in the same frame. False stops it, because a wait
// began, the command failed or the script quit.
bool ScriptDriver::Execute(const ScriptCommand& command) {
    // Always returns false, so a command can start its wait and end the step in one statement. It
    // keeps the command's address, so the argument must be an element of script_.commands.
    auto waitFor = [&](Wait wait) {
        wait_ = wait;
        waiting_ = &command;
        return false;
    };
    switch (command.kind) {
        case Kind::Frames:
            return waitFor({Wait::Kind::Frames, static_cast<long>(command.number), 0.0, {}});
        case Kind::Seconds:
            // With a time scale of 0 the end time would not come nearer, so the wait is refused at
            // the start.
            if (Time::timeScale() <= 0.0f) {
                Fail(command, "game time stands still (the time scale is 0)");
                return false;
            }
            return waitFor({Wait::Kind::GameTime, 0, Time::time() + command.number, {}});
        case Kind::WaitActive: {
            const double limit = command.args.size() > 1 ? command.number : kDefaultWaitSeconds;
            // Measured in real time, so the limit still runs out while game time stands still.
            waitFor({Wait::Kind::Active, 0, Time::realtimeSinceStartup() + limit, {}});
            // Checked at once: if the object is already shown, the next command runs in this same
            // frame.
            return WaitIsOver();
        }
        case Kind::KeyPress:
            // The game answers to presses alone: a key coming up tells it nothing.
            if (command.keyAction != ScriptCommand::KeyAction::Up) Keys::Queue(command.keyPress);
            return true;
        case Kind::Hold: {
            GameObject* object = Target(command);
            if (!object) return false;
            // Tested before the press, so a refused hold leaves nothing pressed down.
            if (Time::timeScale() <= 0.0f) {
                Fail(command, "game time stands still (the time scale is 0)");
                return false;
            }
            const auto at = EventSystem::Press(*object);
            if (!at) {
                const UiMiss& miss = at.error();
                Fail(command, command.args.front() + " was not reached: " + Describe(miss) +
                                  (miss.detail.empty() ? "" : " (" + miss.detail + ")"));
                return false;
            }
            return waitFor({Wait::Kind::Hold, 0, Time::time() + command.number, *at});
        }
        case Kind::Click:
        case Kind::Hover: {
            GameObject* object = Target(command);
            if (!object) return false;
            const UiActionResult result = command.kind == Kind::Click
                                              ? EventSystem::Click(*object)
                                              : EventSystem::PointerEnter(*object);
            if (!result) {
                const UiMiss& miss = result.error();
                Fail(command, command.args.front() + " was not reached: " + Describe(miss) +
                                  (miss.detail.empty() ? "" : " (" + miss.detail + ")"));
                return false;
            }
            return true;
        }
        case Kind::ClockSet:
            Clock::SetUnixSeconds(command.number);
            return true;
        case Kind::ClockAdvance:
            Clock::AdvanceSeconds(command.number);
            return true;
        case Kind::FocusLost:
            host_.DeliverFocusNow(false);
            return true;
        case Kind::FocusGained:
            host_.DeliverFocusNow(true);
            return true;
        case Kind::Quit:
            host_.QuitNow();
            // Skips whatever follows quit and marks the script as done, so it counts as a success.
            // Finish is not reached, and no second quit is injected.
            next_ = script_.commands.size();
            done_ = true;
            return false;
        case Kind::ExpectText: {
            GameObject* object = Target(command);
            if (!object) return false;
            const Text* text = object->GetComponent<Text>();
            if (!text) {
                Fail(command, command.args.front() + " has no text");
                return false;
            }
            if (text->text() != command.args[1]) {
                Fail(command,
                     "expected " + Quoted(command.args[1]) + ", found " + Quoted(text->text()));
                return false;
            }
            return true;
        }
        // The object must exist even when false is expected; expect-absent is the check that
        // accepts a missing one.
        case Kind::ExpectActive: {
            GameObject* object = Target(command);
            if (!object) return false;
            if (object->activeInHierarchy() != command.flag) {
                Fail(command,
                     command.args.front() + (command.flag ? " is not active" : " is active"));
                return false;
            }
            return true;
        }
        case Kind::ExpectKey: {
            const std::string& key = command.args.front();
            const std::optional<StoreValue> value = KeyValueStore::Current().Get(key);
            if (!value) {
                Fail(command, "no value is stored under " + key);
                return false;
            }
            if (!StoredMatches(*value, command.args[1])) {
                Fail(command, key + ": expected " + Quoted(command.args[1]) + ", found " +
                                  Quoted(StoredText(*value)));
                return false;
            }
            return true;
        }
        case Kind::Screenshot:
            return waitFor({Wait::Kind::Screenshot, 0, 0.0, {}});
        case Kind::ExpectAbsent: {
            const GameObject* object = FindObjectByPath(command.args.front());
            if (object && object->activeInHierarchy()) {
                Fail(command, command.args.front() + " is shown");
                return false;
            }
            return true;
        }
        case Kind::SetKey: {
            std::string problem;
            if (!WriteStored(command.args[0], command.args[1], command.valueKind, problem)) {
                Fail(command, problem);
                return false;
            }
            return true;
        }
        case Kind::ExpectKeyNear: {
            const auto found = StoredNumber(command, command.args.front());
            return found && ExpectNear(command, *found, command.number, "");
        }
        case Kind::Remember: {
            const auto found = StoredNumber(command, command.args[1]);
            // A NAME used again takes the newer number, and later deltas count from that.
            if (found) remembered_.insert_or_assign(command.args[0], *found);
            return found.has_value();
        }
        case Kind::ExpectKeyDelta: {
            const auto found = StoredNumber(command, command.args.front());
            if (!found) return false;
            // The parser made sure an earlier line remembers it; a failed remember ended the run.
            const double before = remembered_.at(command.args[1]);
            // With 100 remembered and 150 stored now, the change found is 50, and that is compared
            // with the DELTA written.
            return ExpectNear(
                command, *found - before, command.number,
                "a change since " + command.args[1] + " (" + ToText(before) + ") of ");
        }
        case Kind::ExpectSprite: {
            GameObject* object = Target(command);
            if (!object) return false;
            const UiImage* image = object->GetComponent<UiImage>();
            if (!image) {
                Fail(command, command.args.front() + " has no image");
                return false;
            }
            if (image->spriteName() != command.args[1]) {
                Fail(command, "expected the sprite " + Quoted(command.args[1]) + ", found " +
                                  Quoted(image->spriteName()));
                return false;
            }
            return true;
        }
        case Kind::ExpectColor: {
            GameObject* object = Target(command);
            if (!object) return false;
            if (!object->activeInHierarchy()) {
                Fail(command, command.args.front() + " is not shown");
                return false;
            }
            const std::optional<Color> drawn = DrawnColor(*object);
            if (!drawn) {
                Fail(command, command.args.front() + " shows no image or text");
                return false;
            }
            Color found = *drawn;
            // Without an alpha in the script, the wanted alpha is copied in so that only red,
            // green and blue decide: #FF0000 matches a half-transparent red. The message still
            // shows the colour as drawn.
            if (!command.colorHasAlpha) found.a = command.color.a;
            if (found != command.color) {
                Fail(command, "expected " + command.args[1] + ", drawn " + HexColorText(*drawn));
                return false;
            }
            return true;
        }
        case Kind::Dump: {
            std::ofstream out(command.args.front(), std::ios::binary);
            out << DumpShownObjects();
            // Closing flushes what is buffered, so the single test below catches a failure to
            // open, write or flush.
            out.close();
            if (!out) {
                Fail(command, "could not write " + command.args.front());
                return false;
            }
            Log::Info("SCRIPT: dump " + command.args.front());
            return true;
        }
    }
    return true;
}

}  // namespace engine
