#include "engine/platform/Screen.h"

#include <SDL.h>

namespace engine {
namespace {
bool neverSleep = false;
}

void Screen::SetNeverSleep() {
    neverSleep = true;
    // Headless runs never start SDL video; a window applies the setting when it opens.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_DisableScreenSaver();
}

bool Screen::NeverSleep() {
    return neverSleep;
}

}  // namespace engine
