/*
 * Stands in for a window where there is none: it reports the fixed size it was given, ignores draw
 * lists and invalidation, and refuses screenshots with a logged error, since no pixels are ever
 * produced.
 */
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

class HeadlessRenderer final : public Renderer {
public:
    HeadlessRenderer(int width, int height) : width_(width), height_(height) {}
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Draw(const DrawList&) override {}
    void Invalidate() override {}
    bool SaveScreenshot(const std::filesystem::path& path) override {
        Log::Error("RENDER: no screenshot in headless mode: " + path.string());
        return false;
    }

private:
    int width_;
    int height_;
};

}  // namespace

std::unique_ptr<Renderer> CreateHeadlessRenderer(int width, int height) {
    return std::make_unique<HeadlessRenderer>(width, height);
}

}  // namespace engine
