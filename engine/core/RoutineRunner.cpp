/*
 * Keeps started coroutines in one list and moves each on when its wait is over. Start runs a
 * routine to its first suspension through Resume; later, Step asks WaitIsOver about the suspended
 * entries and resumes those that are due. The awaitables leave their wait in the coroutine's
 * promise, where Resume and Step read it back. busy_ counts the resumptions and list walks under
 * way, and entries are erased only while it is zero, so a routine may start or stop others without
 * shifting an index in use. Step relies on Time::Advance having run first, because waits are
 * measured by frame number and frame length.
 */
#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Frame times are floats; without a little slack a 1 s wait at 1/60 s frames could take a
// 61st frame to round-off.
constexpr double kSecondsSlack = 1e-6;

std::string Describe(const std::exception_ptr& failure) {
    // Rethrowing is how the content of an exception_ptr is reached; the text is copied into the
    // result before the exception is released.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

// A routine waiting on another one is due when that one is, which reports for itself.
void ReportWait(const detail::RoutinePromise& promise) {
    switch (promise.wait) {
        case detail::WaitKind::Frame:
            FrameDemand::EveryFrame();
            break;
        case detail::WaitKind::ScaledSeconds:
            FrameDemand::InGameSeconds(promise.secondsLeft);
            break;
        case detail::WaitKind::RealSeconds:
            FrameDemand::InRealSeconds(promise.secondsLeft);
            break;
        case detail::WaitKind::Routine:
            break;
    }
}

}  // namespace

bool WaitRoutine::await_suspend(detail::RoutineCoro coro) const {
    detail::RoutinePromise& promise = coro.promise();
    // A routine counts as running until it ends, so waiting on itself would leave it suspended for
    // good. Returning false resumes the coroutine immediately.
    if (handle.id == promise.id) {
        Log::Error("ROUTINE: a routine cannot wait on itself; it goes on at once");
        return false;
    }
    // Start sets the runner before the first resume, so it is present here. Only this runner is
    // asked: a routine running on another one counts as not running.
    if (!promise.runner->IsRunning(handle)) return false;
    promise.wait = detail::WaitKind::Routine;
    promise.waitingOn = handle;
    return true;
}

RoutineRunner::~RoutineRunner() {
    assert(resumeDepth_ == 0 && "a RoutineRunner cannot be destroyed by one of its own routines");
    // With no routine executing, StopWhere destroys each frame at once instead of leaving a stop
    // request behind.
    StopAll();
}

RoutineRunner& RoutineRunner::Main() {
    static RoutineRunner* runner = new RoutineRunner();
    return *runner;
}

RoutineHandle RoutineRunner::Start(Routine routine, std::string methodName, const void* owner) {
    // Ownership of the frame passes from the Routine to the entry here, so the parameter's
    // destructor has nothing left to destroy.
    detail::RoutineCoro coro = routine.Release();
    if (!coro) {
        Log::Error("ROUTINE: " + methodName + " was started without a routine");
        return {};
    }
    coro.promise().runner = this;
    const RoutineHandle handle{coro.promise().id};
    entries_.push_back(Entry{handle, std::move(methodName), owner, coro});
    Resume(entries_.size() - 1);
    // A routine that ended without waiting leaves the list here, so the returned handle is
    // non-null but IsRunning is false. Inside another routine busy_ is above zero and the removal
    // is left to the outermost caller.
    DropFinished();
    return handle;
}

RoutineRunner::Entry* RoutineRunner::Find(RoutineHandle handle) {
    // The pointer holds only until entries_ grows or is erased from, so it must not be kept across
    // a Start or a resume.
    auto found = std::find_if(entries_.begin(), entries_.end(),
                              [&](const Entry& entry) { return entry.handle == handle; });
    return found == entries_.end() ? nullptr : &*found;
}

const RoutineRunner::Entry* RoutineRunner::Find(RoutineHandle handle) const {
    return const_cast<RoutineRunner*>(this)->Find(handle);
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    const Entry* entry = handle ? Find(handle) : nullptr;
    // A routine asked to stop counts as ended although it may still be executing, so those waiting
    // on it can go on.
    return entry && entry->coro && !entry->stopRequested;
}

std::size_t RoutineRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [](const Entry& entry) { return entry.coro && !entry.stopRequested; }));
}

void RoutineRunner::Resume(std::size_t index) {
    // Entries may be appended while the routine runs, so the index is re-read, not a reference.
    entries_[index].executing = true;
    detail::RoutineCoro coro = entries_[index].coro;
    ++resumeDepth_;
    // Stays raised until after Finish, whose destructors may call Stop or Start: an erase there
    // would move this entry.
    ++busy_;
    coro.resume();
    --resumeDepth_;
    Entry& entry = entries_[index];
    entry.executing = false;
    // The failure lives in the promise, so it must be read before Finish destroys the frame.
    if (coro.done() && coro.promise().failure) {
        Log::Error("ROUTINE: " + entry.name +
                   " ended by an exception: " + Describe(coro.promise().failure));
    }
    if (coro.done() || entry.stopRequested) {
        Finish(index);
    } else {
        coro.promise().suspendedAtFrame = Time::frameCount();
        ReportWait(coro.promise());
    }
    --busy_;
}

void RoutineRunner::Finish(std::size_t index) {
    // Cleared before destroying: destructors of the routine's locals may call back in.
    detail::RoutineCoro coro = std::exchange(entries_[index].coro, {});
    if (coro) coro.destroy();
}

bool RoutineRunner::WaitIsOver(detail::RoutinePromise& promise) const {
    // A routine that suspends in frame 7 is first looked at in frame 8. With WaitSeconds{0.5f} and
    // frames of 0.25 s, frame 8 leaves 0.25, frame 9 leaves 0 and it resumes. The subtraction
    // changes the promise, so this must be called once per frame for a routine.
    if (promise.suspendedAtFrame >= Time::frameCount()) return false;
    switch (promise.wait) {
        case detail::WaitKind::Frame:
            return true;
        case detail::WaitKind::ScaledSeconds:
            promise.secondsLeft -= Time::deltaTime();
            return promise.secondsLeft <= kSecondsSlack;
        case detail::WaitKind::RealSeconds:
            promise.secondsLeft -= Time::unscaledDeltaTime();
            return promise.secondsLeft <= kSecondsSlack;
        case detail::WaitKind::Routine:
            // Start order matters: if the awaited routine ends earlier in the same Step, the
            // waiter can resume in that Step; if it comes later in the list, the waiter resumes in
            // the next one.
            return !IsRunning(promise.waitingOn);
    }
    return true;
}

void RoutineRunner::Step() {
    assert(resumeDepth_ == 0 &&
           "RoutineRunner::Step is called by the host between frames, not from a routine");
    const std::size_t startedBeforeStep = entries_.size();
    ++busy_;
    for (std::size_t i = 0; i < startedBeforeStep; ++i) {
        Entry& entry = entries_[i];
        if (entry.coro && !entry.stopRequested && WaitIsOver(entry.coro.promise())) Resume(i);
    }
    // Routines whose wait is not over did not pass through Resume, so they report their remaining
    // time here, after this frame's share was subtracted.
    for (const Entry& entry : entries_)
        if (entry.coro && !entry.stopRequested) ReportWait(entry.coro.promise());
    --busy_;
    DropFinished();
}

template <typename Match>
void RoutineRunner::StopWhere(Match match) {
    ++busy_;
    // The size is read anew each pass, so a routine started by a destructor during the walk is
    // matched too.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!entry.coro || !match(entry)) continue;
        // A coroutine frame cannot be destroyed while it executes; Resume sees the request at the
        // next suspension and finishes it there.
        if (entry.executing) {
            entry.stopRequested = true;
        } else {
            Finish(i);
        }
    }
    --busy_;
    DropFinished();
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (!handle) return;
    StopWhere([handle](const Entry& entry) { return entry.handle == handle; });
}

void RoutineRunner::Stop(std::string_view methodName) {
    StopWhere([methodName](const Entry& entry) { return entry.name == methodName; });
}

void RoutineRunner::StopOwner(const void* owner) {
    // Null is the owner of routines started without one, so matching it would stop all of those.
    if (!owner) return;
    StopWhere([owner](const Entry& entry) { return entry.owner == owner; });
}

void RoutineRunner::StopOwner(const void* owner, std::string_view methodName) {
    if (!owner) return;
    StopWhere([owner, methodName](const Entry& entry) {
        return entry.owner == owner && entry.name == methodName;
    });
}

void RoutineRunner::StopAll() {
    StopWhere([](const Entry&) { return true; });
}

void RoutineRunner::DropFinished() {
    // Indices must stay valid for every Resume, Step and Stop on the stack.
    if (busy_ != 0) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.coro; });
}

}  // namespace engine
