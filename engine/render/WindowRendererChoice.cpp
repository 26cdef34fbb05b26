#include "engine/render/WindowRendererChoice.h"

#include <SDL.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <SDL_syswm.h>
#include <dlfcn.h>
#endif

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

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// Whether a GPU offers a render node (/dev/dri/renderD128, ...), as every Linux GPU driver
// with 3D acceleration does.
bool HasRenderNode() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error))
        if (entry.path().filename().string().starts_with("renderD")) return true;
    return false;
}

// Whether the window's X server offers DRI3 or DRI2, without which its OpenGL is indirect or
// emulated. Asked through the libX11 that SDL has loaded already; true when that cannot be
// asked, so the GL renderer's own name decides.
bool XServerRendersDirectly(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!x11) return true;
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    bool direct = true;
    if (query) {
        int opcode = 0, event = 0, error = 0;
        direct = query(info.info.x11.display, "DRI3", &opcode, &event, &error) != 0 ||
                 query(info.info.x11.display, "DRI2", &opcode, &event, &error) != 0;
    }
    dlclose(x11);
    return direct;
}
#endif

// Why there is no GPU worth an OpenGL renderer, found without making one (that maps LLVM and
// Mesa's software rasteriser, and starts a thread, for some 57 MB and 40 ms); "" when there
// may be one. Mesa told to render on the CPU; a video driver without a screen; no render node
// of a GPU in /dev/dri; an X server with no direct rendering (a virtual display), whose OpenGL
// is then emulated on the CPU.
std::string NoGpuReason(SDL_Window* window) {
    if (const char* software = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
        software && *software && std::strcmp(software, "0") != 0)
        return "LIBGL_ALWAYS_SOFTWARE is set";
    if (const char* gallium = SDL_getenv("GALLIUM_DRIVER"); gallium && IsEmulatedGl(gallium))
        return std::string("GALLIUM_DRIVER is ") + gallium;
    const char* video = SDL_GetCurrentVideoDriver();
    const std::string_view driver = video ? video : "";
    if (driver == "offscreen" || driver == "dummy")
        return "the " + std::string(driver) + " video driver has no screen";
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    if (!HasRenderNode()) return "no GPU render node in /dev/dri";
    if (driver == "x11" && !XServerRendersDirectly(window))
        return "the X server offers no direct rendering";
#else
    (void)window;
#endif
    return "";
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

    if (const std::string reason = NoGpuReason(window); !reason.empty())
        return CreateSoftware(window, reason);
    // Where there may be a GPU: SDL happily creates an "opengl" renderer on Mesa's llvmpipe,
    // which reports itself as accelerated. So make the accelerated renderer, and when it is an
    // OpenGL one read GL_RENDERER from the context it made current; a CPU rasteriser there
    // means there is no GPU after all, and SDL's software renderer is used instead.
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
