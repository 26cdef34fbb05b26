#pragma once
// Pixels in CPU memory (ARGB8888, straight alpha). Renderers upload an image to a texture the
// first time they draw it and again whenever its revision moved on, so the glyph atlas and
// the composed sprites work without any renderer (headless tests) and with several.
#include <cstdint>
#include <memory>

struct SDL_Surface;

namespace engine {

class Image {
public:
    // A transparent image; none (error logged) when the size is not positive or memory runs out.
    static std::shared_ptr<Image> Create(int width, int height);
    // Takes the surface over (converted to ARGB8888 when it is in another format); none when
    // the surface is null or cannot be converted.
    static std::shared_ptr<Image> Adopt(SDL_Surface* surface);

    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int Width() const;
    int Height() const;
    // Process-unique identity, never reused; renderers key their textures by it.
    std::uint64_t Id() const { return id_; }
    // Moves on with every MarkChanged; a renderer re-uploads when it differs from its copy.
    std::uint64_t Revision() const { return revision_; }

    const SDL_Surface* Surface() const { return surface_; }
    // For painting into the image; call MarkChanged afterwards.
    SDL_Surface* MutableSurface() { return surface_; }
    void MarkChanged() { ++revision_; }
    // Taller by transparent rows at the bottom, keeping its pixels, id and place of each;
    // marks it changed. False (error logged, the image as it was) when memory runs out.
    bool GrowTo(int height);

    // The pixel at (x, y) (tests and composition); transparent outside the image.
    std::uint32_t PixelArgb(int x, int y) const;

private:
    explicit Image(SDL_Surface* surface);

    SDL_Surface* surface_;
    std::uint64_t id_;
    std::uint64_t revision_ = 1;
};

}  // namespace engine
