#pragma once
// Runs routines: each starts at once and is resumed by Step, once per frame, when its wait is
// over. Main() is the process-wide runner the host steps and components start routines on.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    // Destroys the frames of the routines still running.
    ~RoutineRunner();

    // The runner the host steps every frame. Never destroyed: frames still waiting at exit are
    // left alone rather than torn down after the objects they point at.
    static RoutineRunner& Main();

    // Runs the routine up to its first wait, then keeps it until it ends. A routine that never
    // waits has finished when Start returns. `owner` tags it for StopOwner (a component, say).
    RoutineHandle Start(Routine routine, std::string methodName, const void* owner = nullptr);

    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // Stopping destroys the routine's frame (its locals are destroyed as usual); routines that
    // wait on it resume on their next Step, as when it finishes. A routine that stops itself, or
    // one further up the call chain, keeps running to its next wait and is destroyed there.
    void Stop(RoutineHandle handle);
    // Every running routine started under this method name.
    void Stop(std::string_view methodName);
    void StopOwner(const void* owner);
    // The owner's routines started under that method name.
    void StopOwner(const void* owner, std::string_view methodName);
    void StopAll();

    // Host only, once per frame after Time::Advance: resumes, in start order, every routine that
    // suspended in an earlier frame and whose wait is over. Routines started meanwhile wait for
    // the next Step. An exception escaping a routine is logged and ends that routine only.
    void Step();

private:
    struct Entry {
        RoutineHandle handle;
        std::string name;
        const void* owner = nullptr;
        detail::RoutineCoro coro;  // null once finished or stopped
        bool executing = false;
        bool stopRequested = false;
    };

    Entry* Find(RoutineHandle handle);
    const Entry* Find(RoutineHandle handle) const;
    bool WaitIsOver(detail::RoutinePromise& promise) const;
    void Resume(std::size_t index);
    void Finish(std::size_t index);
    template <typename Match>
    void StopWhere(Match match);
    void DropFinished();

    std::vector<Entry> entries_;
    int resumeDepth_ = 0;  // routines on the call stack
    int busy_ = 0;         // loops over entries_ on the call stack, routines included
};

}  // namespace engine
