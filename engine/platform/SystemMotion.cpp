/*
 * Asks the page afresh on each call, so a changed setting shows at the next one; a page without
 * matchMedia counts as no preference.
 */
#include "engine/platform/SystemMotion.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

bool SystemPrefersReducedMotion() {
#ifdef __EMSCRIPTEN__
    return EM_ASM_INT({
               return typeof matchMedia == "function" &&
                              matchMedia("(prefers-reduced-motion: reduce)").matches
                          ? 1
                          : 0;
           }) != 0;
#else
    return false;
#endif
}

}  // namespace engine
