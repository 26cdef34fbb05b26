#pragma once
// The drawing backend behind the host: an SDL2 renderer in a window, or a headless one.
#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"

struct SDL_Window;

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Pixel size of the surface drawn on (follows window resizes; the UI derives its scale).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Draw and present the list; a list whose revision was already drawn costs nothing
    // unless the surface was resized, exposed or invalidated since.
    virtual void Draw(const DrawList& list) = 0;
    // The next Draw draws even an unchanged list.
    virtual void Invalidate() = 0;
    // Write the last drawn frame as a PNG; false (and a logged error) when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
};

// Draws nothing; keeps the size so layout behaves as in a window.
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height);

// Draws into the host's window: hardware accelerated where the machine has a GPU, SDL's
// software renderer on the window surface otherwise. None (error logged) when neither works.
std::unique_ptr<Renderer> CreateSdlRenderer(SDL_Window* window);

}  // namespace engine
