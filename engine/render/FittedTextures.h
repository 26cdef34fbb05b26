#pragma once
// Software drawing only: copies of sprites and texts made at the size and colour they are
// drawn at, so a frame blits each of them one to one without a tint, which is SDL's fastest
// software path (a stretched or tinted blit costs several times a plain one). A copy is made
// the second frame the same fit is asked for, so a size that changes every frame (a scale
// animation) is drawn directly instead; copies not drawn for a while are freed. A turned sprite's
// copy is made turned as well: SDL's software path scales and turns the whole picture again
// at every draw, however little of it is shown.
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class FittedTextures {
public:
    // Drawn frames a copy may go unused before it is freed.
    static constexpr std::uint64_t kKeepFrames = 120;

    explicit FittedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~FittedTextures();
    FittedTextures(const FittedTextures&) = delete;
    FittedTextures& operator=(const FittedTextures&) = delete;

    // The part `source` of the image stretched to w x h (nine-sliced when `slice` is not empty,
    // see NineSlice.h), its colour times the tint's (the tint's alpha is left to the caller);
    // null when there is no copy, `later` set when one will be made if the same is asked for in
    // a later frame.
    SDL_Texture* Sprite(const std::shared_ptr<const Image>& image, RectI source, int w, int h,
                        Color tint, bool& later, Edges slice = {}, Edges sliceDest = {});
    // As Sprite, for a sprite placed at `dest` (window pixels) and turned by `rotation` degrees
    // about `pivot`: the copy covers `box`, relative to dest's top-left cut to whole pixels.
    SDL_Texture* TurnedSprite(const std::shared_ptr<const Image>& image, RectI source, RectF dest,
                              Color tint, float rotation, PointF pivot, RectI& box, bool& later,
                              Edges slice = {}, Edges sliceDest = {});
    // The text's glyphs at scale 1 in their colours times the tint's, on a texture covering
    // `box` (pixels relative to the text's origin); null and `later` as for Sprite.
    SDL_Texture* Text(const std::shared_ptr<const TextLayout>& layout, Color tint, RectI& box,
                      bool& later);

    // After each drawn frame: frees the copies of gone images and texts and of long unused fits.
    void EndFrame();
    void Clear();
    std::size_t Size() const { return entries_.size(); }

private:
    struct Key {
        std::uint64_t owner = 0;  // image id or text layout address
        std::uint64_t revision = 0;
        RectI source{};
        int w = 0;
        int h = 0;
        std::uint32_t rgb = 0;
        std::array<float, 8> slices{};
        // Turned copies: the angle and the pivot, from the copy's top-left corner.
        std::array<float, 3> turn{};
        bool operator==(const Key&) const = default;
    };
    // Hashed, not ordered: every drawn item looks its copy up in every drawn frame.
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        std::weak_ptr<const void> owner;
        SDL_Texture* texture = nullptr;
        RectI box{};
        std::uint64_t lastUsed = 0;
        bool askedBefore = false;
        bool unfit = false;  // a text with stretched glyphs, always drawn directly
    };

    // The entry of the key, marked used; true when its copy should be made now.
    bool Use(Entry& entry);
    Entry& SpriteEntry(const Key& key, const std::shared_ptr<const Image>& image);
    SDL_Texture* Upload(struct SDL_Surface* surface);

    SDL_Renderer* renderer_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 1;
};

}  // namespace engine
