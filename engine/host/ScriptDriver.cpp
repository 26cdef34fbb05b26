#include "engine/host/ScriptDriver.h"

#include <charconv>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// Game time is summed from float frame times; a wait must not take a frame more for round-off.
constexpr double kTimeSlack = 1e-6;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string StoredText(const StoreValue& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_string(*number);
    if (const auto* number = std::get_if<float>(&value)) return ToText(*number);
    return std::get<std::string>(value);
}

// A float key matches the number written in the script, however it is spelt ("2.50").
bool StoredMatches(const StoreValue& value, const std::string& expected) {
    if (const auto* number = std::get_if<float>(&value)) {
        float wanted = 0.0f;
        const char* end = expected.data() + expected.size();
        const auto [stop, error] = std::from_chars(expected.data(), end, wanted);
        if (error == std::errc() && stop == end) return wanted == *number;
    }
    return StoredText(value) == expected;
}

std::string Describe(const UiActionResult& result) {
    switch (result.outcome) {
        case UiActionResult::Outcome::Delivered:
            return "delivered";
        case UiActionResult::Outcome::NotShown:
            return "it is not shown";
        case UiActionResult::Outcome::Blocked:
            return "something else is on top of it";
        case UiActionResult::Outcome::NotInteractable:
            return "it is not interactable";
    }
    return "not delivered";
}

}  // namespace

ScriptDriver::ScriptDriver(Host& host, Script script, AtEnd atEnd)
    : host_(host), script_(std::move(script)), atEnd_(atEnd) {
    host_.AddFrameHook(kHookName, [this] { Step(); });
}

ScriptDriver::~ScriptDriver() {
    host_.RemoveFrameHook(kHookName);
}

GameObject* ScriptDriver::FindByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : Scene::roots()) {
        if (root->IsDestroyed() || root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool ScriptDriver::RunToEnd() {
    while (!done_ && !failed() && !host_.quitting()) host_.RunOneFrame();
    if (!done_ && !failed()) HostStopped();
    return done_ && !failed();
}

void ScriptDriver::HostStopped() {
    if (done_ || failed()) return;
    const std::size_t at =
        waiting_ ? static_cast<std::size_t>(waiting_ - script_.commands.data()) : next_;
    if (at >= script_.commands.size()) {
        Finish();
        return;
    }
    Fail(script_.commands[at], "the game stopped before this command was done");
}

void ScriptDriver::Step() {
    if (done_ || failed()) return;
    if (!WaitIsOver()) return;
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

void ScriptDriver::Fail(const ScriptCommand& command, const std::string& problem) {
    failure_ = script_.Where(command) + command.name + ": " + problem;
    Log::Error(failure_);
    if (atEnd_ == AtEnd::Quit && !host_.quitting()) host_.InjectQuit();
}

GameObject* ScriptDriver::Target(const ScriptCommand& command) {
    GameObject* object = FindByPath(command.args.front());
    if (!object) Fail(command, "there is no object at " + command.args.front());
    return object;
}

bool ScriptDriver::WaitIsOver() {
    if (wait_.kind == Wait::Kind::None) return true;
    const ScriptCommand& command = *waiting_;
    switch (wait_.kind) {
        case Wait::Kind::None:
            break;
        case Wait::Kind::Frames:
            if (--wait_.frames > 0) return false;
            break;
        case Wait::Kind::GameTime:
            if (Time::time() + kTimeSlack < wait_.until) return false;
            break;
        case Wait::Kind::Active: {
            const GameObject* object = FindByPath(command.args.front());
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
            if (!host_.renderer().SaveScreenshot(command.args.front())) {
                Fail(command, "could not write " + command.args.front() + " (see the error above)");
                return false;
            }
            Log::Info("SCRIPT: screenshot " + command.args.front());
            break;
    }
    wait_ = {};
    waiting_ = nullptr;
    return true;
}

bool ScriptDriver::Execute(const ScriptCommand& command) {
    auto waitFor = [&](Wait wait) {
        wait_ = wait;
        waiting_ = &command;
        return false;
    };
    switch (command.kind) {
        case Kind::Frames:
            return waitFor({Wait::Kind::Frames, static_cast<long>(command.number), 0.0});
        case Kind::Seconds:
            if (Time::timeScale() <= 0.0f) {
                Fail(command, "game time stands still (the time scale is 0)");
                return false;
            }
            return waitFor({Wait::Kind::GameTime, 0, Time::time() + command.number});
        case Kind::WaitActive: {
            const double limit = command.args.size() > 1 ? command.number : kDefaultWaitSeconds;
            waitFor({Wait::Kind::Active, 0, Time::realtimeSinceStartup() + limit});
            return WaitIsOver();
        }
        case Kind::Click:
        case Kind::Hover: {
            GameObject* object = Target(command);
            if (!object) return false;
            const UiActionResult result = command.kind == Kind::Click
                                              ? EventSystem::Click(*object)
                                              : EventSystem::PointerEnter(*object);
            if (!result) {
                Fail(command, command.args.front() + " was not reached: " + Describe(result) +
                                  (result.detail.empty() ? "" : " (" + result.detail + ")"));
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
            host_.InjectFocus(false);
            return true;
        case Kind::FocusGained:
            host_.InjectFocus(true);
            return true;
        case Kind::Quit:
            host_.InjectQuit();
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
            return waitFor({Wait::Kind::Screenshot, 0, 0.0});
    }
    return true;
}

}  // namespace engine
