#pragma once
// The drawing backend behind the host: an SDL2 renderer in a window, or a headless one.
#include <filesystem>
#include <memory>

#include "engine/render/DrawList.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    // Pixel size of the surface drawn on.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Draw and present the list; a list whose revision was already drawn costs nothing.
    virtual void Draw(const DrawList& list) = 0;
    // Write the last drawn frame as a PNG; false (and a logged error) when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& path) = 0;
};

// Draws nothing; keeps the size so layout behaves as in a window.
std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height);

}  // namespace engine
