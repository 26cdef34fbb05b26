#pragma once
// A long start cut into slices where a frame must hand the page back soon, as in the browser
// (its main thread also paints and answers the player): `co_await WaitFrameIfSliceSpent{}`
// goes on in the next frame once this one has worked for its slice. Elsewhere the routine goes
// on at once, as it always did.
#include "engine/core/Routine.h"

namespace engine {

class FrameSlice {
public:
    // A phone's CPU is several times slower than the machines this was measured on.
    static constexpr double kMilliseconds = 8.0;

    // Called by the browser's loop as each frame begins.
    static void Begin();
    // True in the browser once the frame has worked for kMilliseconds; never elsewhere.
    static bool Spent();
};

struct WaitFrameIfSliceSpent {
    bool await_ready() const noexcept { return !FrameSlice::Spent(); }
    void await_suspend(detail::RoutineCoro coro) const noexcept {
        coro.promise().wait = detail::WaitKind::Frame;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
