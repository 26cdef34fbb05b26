#pragma once
// Picks the SDL renderer for a window: the GPU where there is one, SDL's software renderer on
// the window surface where the only OpenGL is Mesa's CPU emulation.
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

struct WindowRendererChoice {
    SDL_Renderer* renderer = nullptr;  // null when no renderer could be made
    bool software = false;
    std::string description;  // driver, and the GL renderer string where one was read
};

WindowRendererChoice ChooseWindowRenderer(SDL_Window* window);

}  // namespace engine
