#pragma once
// Plays a script (Script.h) on a host, from a frame hook added after the game's own hooks, so
// each command sees the frame's laid-out UI: clicks and hovers go through the event system,
// texts, active flags, pictures, colours and stored keys are compared with what the script
// expects, and a screenshot is written of the frame drawn when the command was reached. The
// first mismatch ends the script with a message naming its line. The set-key and clock lines
// a script opens with are played at once, before the game's first frame, so a script can seed
// the saved state the game starts from.
//
//   engine::ScriptDriver driver(host, std::move(*parsed.script),
//   engine::ScriptDriver::AtEnd::KeepRunning); if (!driver.RunToEnd()) FAIL() << driver.failure();
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/host/Script.h"
#include "engine/render/Geometry.h"

namespace engine {

class GameObject;
class Host;

class ScriptDriver {
public:
    static constexpr const char* kHookName = "script";
    static constexpr double kDefaultWaitSeconds = 30.0;

    // Whether the host is asked to quit once the last command has run (the --script option).
    enum class AtEnd { Quit, KeepRunning };

    ScriptDriver(Host& host, Script script, AtEnd atEnd);
    ScriptDriver(const ScriptDriver&) = delete;
    ScriptDriver& operator=(const ScriptDriver&) = delete;
    ~ScriptDriver();

    // Every command has run (a quit command ends the script too).
    bool done() const { return done_; }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

    // Runs frames until the script is done or failed, or the host stops; false unless it is
    // done without failure (a script the host stopped early fails with the line it was at).
    bool RunToEnd();
    // After the host stopped on its own (a frame limit, the window closed): a script that
    // had not ended fails, naming the line it was at.
    void HostStopped();

private:
    struct Wait {
        enum class Kind { None, Frames, GameTime, Active, Screenshot, Hold } kind = Kind::None;
        long frames = 0;
        double until = 0.0;  // game time for GameTime and Hold, real time for Active
        PointF at;           // where a hold went down
    };

    void Step();
    // Plays the opening set-key and clock lines.
    void Seed();
    // False when the script has to wait (or failed).
    bool Execute(const ScriptCommand& command);
    bool WaitIsOver();
    void Fail(const ScriptCommand& command, const std::string& problem);
    void Finish();
    GameObject* Target(const ScriptCommand& command);
    // The number stored under the key (a string must read as one); none (and failed) otherwise.
    std::optional<double> StoredNumber(const ScriptCommand& command, const std::string& key);
    bool ExpectNear(const ScriptCommand& command, double found, double wanted,
                    const std::string& what);

    Host& host_;
    Script script_;
    AtEnd atEnd_;
    std::size_t next_ = 0;
    Wait wait_;
    const ScriptCommand* waiting_ = nullptr;
    bool done_ = false;
    std::string failure_;
    std::map<std::string, double, std::less<>> remembered_;
};

}  // namespace engine
