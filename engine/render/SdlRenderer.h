#pragma once
// Draws DrawLists with SDL2's renderer, into a window or into a CPU surface (tests, benches,
// composing sprites). Images are uploaded to textures lazily and kept while they live.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/DirtyAreas.h"
#include "engine/render/FittedTextures.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace engine {

class SdlRenderer final : public Renderer {
public:
    // On the host's window (see CreateSdlRenderer); null (error logged) when it fails.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    // On a surface the caller owns and keeps alive; needs no display.
    static std::unique_ptr<SdlRenderer> ForSurface(SDL_Surface* surface);

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    int Width() const override;
    int Height() const override;
    void Draw(const DrawList& list) override;
    void Invalidate() override { dirty_ = true; }
    bool SaveScreenshot(const std::filesystem::path& path) override;

    bool IsSoftware() const { return software_; }
    const std::string& Description() const { return description_; }
    // Frames actually drawn and presented (unchanged lists are not counted).
    std::uint64_t FramesDrawn() const { return framesDrawn_; }
    // What the last drawn frame drew again: the whole surface, or the parts that changed.
    const std::vector<RectI>& AreasDrawn() const { return areasDrawn_; }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, bool software, std::string description);
    static int WatchEvents(void* self, SDL_Event* event);

    // The whole list, or only what lies in `areas` (window pixels, apart from each other) over
    // the kept frame, in one pass: each item is drawn in the areas its box meets.
    void Render(const DrawList& list, const std::vector<RectI>* areas);
    // Runs an SDL draw once for each area the current item meets, clipped to it.
    template <class DrawCall>
    void InEachTarget(DrawCall&& draw);
    void Present(const std::vector<RectI>* areas);
    void DrawFill(const FillItem& item);
    void DrawSprite(const SpriteItem& item);
    void DrawText(const TextItem& item);
    void SetFillBlending(bool blend);
    void PushClip(const RectF& rect);
    void PopClip();
    void SetClip(std::optional<RectI> clip);
    bool Clipped() const {
        return !clips_.empty() && (clips_.back().w <= 0 || clips_.back().h <= 0);
    }

    SDL_Renderer* renderer_;
    SDL_Window* window_;  // null when drawing on a surface
    bool software_;
    std::string description_;
    TextureCache textures_;
    FittedTextures fitted_;  // software drawing only
    bool fillBlending_ = true;
    std::vector<RectI> clips_;  // the list's, in whole pixels, each inside the one below
    std::optional<RectI> sdlClip_;
    std::vector<RectI> targets_;  // the areas the current item is drawn in
    DrawList lastDrawn_;
    std::vector<DrawnItem> drawnItems_;  // of lastDrawn_
    std::vector<RectI> redrawNext_;      // drawn directly while their copies were not made
    std::vector<RectI> areasDrawn_;
    RectI currentBox_{};  // of the item being drawn
    int drawnWidth_ = 0;
    int drawnHeight_ = 0;
    std::optional<std::uint64_t> drawnRevision_;
    bool dirty_ = false;
    std::uint64_t framesDrawn_ = 0;
};

}  // namespace engine
