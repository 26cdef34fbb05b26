#include "engine/render/WindowRendererChoice.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

std::string RendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.name ? info.name : "";
}

// The GL_RENDERER string of the context an OpenGL renderer just made current, or "".
std::string GlRendererString() {
    using GetString = const unsigned char*(SDLCALL*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "";
    const unsigned char* text = getString(kGlRenderer);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Mesa's CPU rasterisers: a GL context on them is slower than SDL's own software blitter.
bool IsEmulatedGl(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kEmulated = {"llvmpipe", "softpipe", "swrast",
                                                           "Software Rasterizer"};
    for (std::string_view name : kEmulated)
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

int SoftwareDriverIndex() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0)
            return i;
    }
    return -1;
}

WindowRendererChoice CreateSoftware(SDL_Window* window, std::string why) {
    WindowRendererChoice choice;
    // Without this SDL may show the window surface through an OpenGL texture, which on a
    // machine without a GPU is itself drawn on the CPU at every present. The environment
    // (SDL_FRAMEBUFFER_ACCELERATION) still wins over this default.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL's "software" driver draws on SDL_GetWindowSurface and presents with
    // SDL_UpdateWindowSurface; it also fetches the new surface after a resize.
    choice.renderer = SDL_CreateRenderer(window, SoftwareDriverIndex(), SDL_RENDERER_SOFTWARE);
    choice.software = true;
    choice.description = "software (" + why + ")";
    if (!choice.renderer)
        Log::Error(std::string("RENDER: cannot create a software renderer: ") + SDL_GetError());
    return choice;
}

}  // namespace

WindowRendererChoice ChooseWindowRenderer(SDL_Window* window) {
    // A driver asked for by name (SDL_RENDER_DRIVER) is used as it is.
    if (const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER); forced && *forced) {
        if (std::strcmp(forced, "software") == 0)
            return CreateSoftware(window, "asked for by SDL_RENDER_DRIVER");
        WindowRendererChoice choice;
        choice.renderer = SDL_CreateRenderer(window, -1, 0);
        if (choice.renderer) {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(choice.renderer, &info);
            choice.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
            choice.description =
                RendererName(choice.renderer) + " (asked for by SDL_RENDER_DRIVER)";
            return choice;
        }
    }

    // Detection: SDL happily creates an "opengl" renderer on Mesa's llvmpipe, which reports
    // itself as accelerated. So make the accelerated renderer, and when it is an OpenGL one
    // read GL_RENDERER from the context it made current; a CPU rasteriser there means there
    // is no GPU, and SDL's software renderer on the window surface is used instead.
    SDL_Renderer* accelerated = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!accelerated)
        return CreateSoftware(window, std::string("no accelerated renderer: ") + SDL_GetError());
    const std::string driver = RendererName(accelerated);
    std::string glRenderer;
    if (driver.starts_with("opengl")) glRenderer = GlRendererString();
    if (IsEmulatedGl(glRenderer)) {
        SDL_DestroyRenderer(accelerated);
        return CreateSoftware(window, "OpenGL is emulated on the CPU by " + glRenderer);
    }
    WindowRendererChoice choice;
    choice.renderer = accelerated;
    choice.description = glRenderer.empty() ? driver : driver + " on " + glRenderer;
    return choice;
}

}  // namespace engine
