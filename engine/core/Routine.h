#pragma once
// Timed routines: C++20 coroutines that wait on game time, real time, the next frame or another
// routine, and are resumed by a RoutineRunner once per frame.
//
//   engine::Routine Blink(Lamp& lamp) {
//       lamp.On();
//       co_await engine::WaitSeconds{0.5f};      // scaled game time
//       lamp.Off();
//       co_await engine::WaitFrame{};            // the next frame
//       co_await engine::WaitRealSeconds{1.0f};  // ignores Time::timeScale
//   }
//   runner.Start(ENGINE_ROUTINE(Blink(lamp)));   // started under the name "Blink"
//
// NOTE: a routine's parameters are copied into its frame, but references stay references:
// whatever a routine points at must outlive it (components stop their routines when destroyed).
// NOTE: a coroutine lambda keeps its captures in the lambda object, not in the frame: call a
// named lambda that outlives the routine, never a temporary one.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"

namespace engine {

class RoutineRunner;

// Names one started routine. Copyable; default-constructed means none.
struct RoutineHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {

enum class WaitKind { Frame, ScaledSeconds, RealSeconds, Routine };

struct RoutinePromise;
using RoutineCoro = std::coroutine_handle<RoutinePromise>;

}  // namespace detail

// The return type of a routine. Move-only; owns the coroutine frame until a runner starts it.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // The routine's identity, fixed when it is made and equal to what Start returns: read it
    // before handing the routine over to stop it later by the object. None once moved from.
    RoutineHandle Handle() const;

private:
    friend struct detail::RoutinePromise;
    friend class RoutineRunner;
    explicit Routine(detail::RoutineCoro coro) : coro_(coro) {}
    detail::RoutineCoro Release();

    detail::RoutineCoro coro_;
};

namespace detail {

struct RoutinePromise {
    RoutinePromise();

    Routine get_return_object() { return Routine(RoutineCoro::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::uint64_t id;
    RoutineRunner* runner = nullptr;
    WaitKind wait = WaitKind::Frame;
    double secondsLeft = 0.0;
    RoutineHandle waitingOn;
    std::int64_t suspendedAtFrame = 0;
    std::exception_ptr failure;
};

}  // namespace detail

// Resume on the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoro coro) const noexcept {
        coro.promise().wait = detail::WaitKind::Frame;
    }
    void await_resume() const noexcept {}
};

// Resume once this many seconds of scaled game time (Time::deltaTime) have passed, counted from
// the next frame on. Zero or less waits one frame.
struct WaitSeconds {
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoro coro) const noexcept {
        coro.promise().wait = detail::WaitKind::ScaledSeconds;
        coro.promise().secondsLeft = seconds;
    }
    void await_resume() const noexcept {}
};

// Like WaitSeconds, in real time (Time::unscaledDeltaTime): ignores the time scale.
struct WaitRealSeconds {
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(detail::RoutineCoro coro) const noexcept {
        coro.promise().wait = detail::WaitKind::RealSeconds;
        coro.promise().secondsLeft = seconds;
    }
    void await_resume() const noexcept {}
};

// Resume once the other routine has finished or was stopped; at once when it is not running.
struct WaitRoutine {
    RoutineHandle handle;

    bool await_ready() const noexcept { return !handle; }
    // Defined in RoutineRunner.cpp: asks the runner whether the routine still runs.
    bool await_suspend(detail::RoutineCoro coro) const;
    void await_resume() const noexcept {}
};

// The method name in a call's text: "obj.Init(a, b)" -> "Init", "Mgr::Instance().Load()" ->
// "Load", "this->Blink()" -> "Blink".
std::string RoutineNameFromCall(std::string_view callText);

}  // namespace engine

// Expands a routine-making call into the two arguments "routine, name of its method", so a call
// site names the routine after its method without repeating it:
//   runner.Start(ENGINE_ROUTINE(Init()));                 // named "Init"
//   component.StartRoutine(ENGINE_ROUTINE(view.Fade(0.5f)));  // named "Fade"
#define ENGINE_ROUTINE(...) (__VA_ARGS__), ::engine::RoutineNameFromCall(#__VA_ARGS__)
