/*
 * Measures in the browser how long the frame has worked since Begin; in other builds no slice is
 * ever spent.
 */
#include "engine/core/FrameSlice.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
double begun = 0.0;
}

void FrameSlice::Begin() {
    begun = emscripten_get_now();
}

bool FrameSlice::Spent() {
    return emscripten_get_now() - begun >= kMilliseconds;
}
#else
void FrameSlice::Begin() {}

bool FrameSlice::Spent() {
    return false;
}
#endif

}  // namespace engine
