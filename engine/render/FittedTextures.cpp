/*
 * Answers each sprite or text request with a texture whose pixels are already stretched, tinted
 * and, if asked, turned. A request becomes a Key of what decides those pixels, the Key finds an
 * Entry, and Use tells whether its copy is made in this call. Making one runs in memory on 32-bit
 * ARGB surfaces with straight alpha: FitSurface and then Turn for sprites, Compose glyph by glyph
 * for texts, and Upload at the end. The entries own the textures, so callers only borrow the
 * pointers, until EndFrame or Clear destroys them. EndFrame has to follow each drawn frame,
 * because the frame counter it advances decides both when a copy is made and when it is dropped.
 */
#include "engine/render/FittedTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/BitCast.h"
#include "engine/core/Log.h"
#include "engine/render/NineSlice.h"

namespace engine {
namespace {

// Packs red, green and blue as 0xRRGGBB for the key: {255, 128, 0} gives 0xFF8000. Alpha is left
// out, so a sprite that only fades keeps using one copy.
std::uint32_t Rgb(Color c) {
    return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

// Scales the product of two 0..255 values back to 0..255, rounding down: 128 times 128 gives 64.
// Multiplying by 255 returns the other value exactly.
std::uint8_t Times(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::uint8_t>(a * b / 255);
}

// The caller owns the surface and must free it; null after a logged failure. The shifts by 24, 16
// and 8 in the functions below rely on this ARGB8888 layout.
SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) Log::Error(std::string("RENDER: cannot make a fitted copy: ") + SDL_GetError());
    return surface;
}

// The pitch counts bytes and may include padding, so the offset is added to a byte pointer before
// the cast to pixels.
Uint32* Row(SDL_Surface* surface, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
}
const Uint32* Row(const SDL_Surface* surface, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           y * surface->pitch);
}

// The colour multiplied in as SDL's own colour modulation does it.
void Tint(SDL_Surface* surface, Color tint) {
    if (tint.r == 255 && tint.g == 255 && tint.b == 255) return;
    for (int y = 0; y < surface->h; ++y) {
        Uint32* row = Row(surface, y);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            // The top byte, alpha, is kept as it is. Colours are not premultiplied, so they can be
            // scaled without touching it.
            row[x] = (p & 0xFF000000u) | (Uint32{Times((p >> 16) & 0xFF, tint.r)} << 16) |
                     (Uint32{Times((p >> 8) & 0xFF, tint.g)} << 8) | Times(p & 0xFF, tint.b);
        }
    }
}

// Straight-alpha "over" of one glyph coloured `color` onto the copy at (left, top).
void Compose(SDL_Surface* target, const SDL_Surface* page, RectI source, int left, int top,
             Color color) {
    for (int y = 0; y < source.h; ++y) {
        const int ty = top + y;
        const int sy = source.y + y;
        // Rows, and columns below, that fall outside either surface are skipped, since pixels are
        // reached here by raw pointer with no clipping by SDL.
        if (ty < 0 || ty >= target->h || sy < 0 || sy >= page->h) continue;
        const Uint32* from = Row(page, sy);
        Uint32* to = Row(target, ty);
        for (int x = 0; x < source.w; ++x) {
            const int tx = left + x;
            const int sx = source.x + x;
            if (tx < 0 || tx >= target->w || sx < 0 || sx >= page->w) continue;
            const Uint32 s = from[sx];
            const std::uint32_t sa = Times(s >> 24, color.a);
            // Besides saving work, this keeps oa above zero for the division in mix.
            if (sa == 0) continue;
            const std::uint32_t sr = Times((s >> 16) & 0xFF, color.r);
            const std::uint32_t sg = Times((s >> 8) & 0xFF, color.g);
            const std::uint32_t sb = Times(s & 0xFF, color.b);
            const Uint32 d = to[tx];
            // What remains of the target's alpha under the glyph. Rounded down, it is at most 255
            // - sa, so oa fits in a byte.
            const std::uint32_t da = Times(d >> 24, 255 - sa);
            const std::uint32_t oa = sa + da;
            auto mix = [&](std::uint32_t sc, std::uint32_t dc) {
                // Average of both colours weighted by alpha, with oa / 2 added to round to
                // nearest. White at sa 128 over opaque black has da 127 and oa 255, giving (255 *
                // 128 + 127) / 255 = 128. On an empty pixel da is 0 and the glyph's colour comes
                // out unchanged.
                return (sc * sa + dc * da + oa / 2) / oa;
            };
            to[tx] = (oa << 24) | (mix(sr, (d >> 16) & 0xFF) << 16) |
                     (mix(sg, (d >> 8) & 0xFF) << 8) | mix(sb, d & 0xFF);
        }
    }
}

// The part `source` of the image stretched (nine-sliced when `slice` is not empty) to w x h,
// tinted; null when it cannot be made.
SDL_Surface* FitSurface(const Image& image, RectI source, int w, int h, Color tint, Edges slice,
                        Edges sliceDest) {
    SDL_Surface* copy = NewSurface(w, h);
    if (!copy) return nullptr;
    std::vector<SlicePart> parts;
    if (!slice.Empty())
        parts = NineSliceParts(source, slice, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                               sliceDest);
    else
        parts.push_back({source, {0, 0, static_cast<float>(w), static_cast<float>(h)}});
    // The cast is needed because SDL takes a non-const source and the blend mode is changed on the
    // image's own surface for the length of the copy.
    auto* pixels = const_cast<SDL_Surface*>(image.Surface());
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetSurfaceBlendMode(pixels, &mode);
    // Without blending, source alpha is copied into the new surface as it is, instead of being
    // mixed with what the surface holds.
    SDL_SetSurfaceBlendMode(pixels, SDL_BLENDMODE_NONE);
    int failed = 0;
    for (const SlicePart& part : parts) {
        SDL_Rect from{part.source.x, part.source.y, part.source.w, part.source.h};
        // Edges rounded, not sizes, so neighbouring parts meet without a gap.
        const int left = static_cast<int>(std::lround(part.dest.x));
        const int top = static_cast<int>(std::lround(part.dest.y));
        // Parts spanning 0 to 10.4 and 10.4 to 20.6 become 0 to 10 and 10 to 21: the second is 11
        // wide although its size is 10.2.
        SDL_Rect to{left, top, static_cast<int>(std::lround(part.dest.Right())) - left,
                    static_cast<int>(std::lround(part.dest.Bottom())) - top};
        // A thin part can round to nothing; that is no failure, so it is passed over.
        if (to.w <= 0 || to.h <= 0) continue;
        const bool same = from.w == to.w && from.h == to.h;
        // Parts already at their final size are copied exactly, the others filtered. Or-ing the
        // results keeps any non-zero code, so a single failed part discards the whole copy.
        failed |= same ? SDL_BlitSurface(pixels, &from, copy, &to)
                       : SDL_SoftStretchLinear(pixels, &from, copy, &to);
    }
    // Restored before the failure check, so the shared image gets its mode back on both ways out.
    SDL_SetSurfaceBlendMode(pixels, mode);
    if (failed != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    Tint(copy, tint);
    return copy;
}

// `fitted` turned by `rotation` degrees clockwise about `pivot` (both in its pixels) and sampled
// bilinearly (alpha-weighted, so no dark fringe); `box` gets the pixels it covers.
SDL_Surface* Turn(const SDL_Surface* fitted, float rotation, PointF pivot, RectI& box) {
    const RectF at{0, 0, static_cast<float>(fitted->w), static_cast<float>(fitted->h)};
    const float radians = rotation * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // Starts inside out, so the first corner sets all four bounds.
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const PointF p : {PointF{at.x, at.y}, PointF{at.Right(), at.y},
                           PointF{at.Right(), at.Bottom()}, PointF{at.x, at.Bottom()}}) {
        const float dx = p.x - pivot.x, dy = p.y - pivot.y;
        // With y growing downwards this turns clockwise: at 90 degrees an offset of (1, 0) to the
        // right becomes (0, 1), downwards.
        const float x = pivot.x + dx * c - dy * s, y = pivot.y + dx * s + dy * c;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    // Rounded outwards so no corner is cut. A 10 x 10 picture turned 45 degrees about its centre
    // spans about -2.07 to 12.07, so the box starts at -3 and is 16 wide; its position can be
    // negative.
    box = {static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)), 0, 0};
    box.w = static_cast<int>(std::ceil(right)) - box.x;
    box.h = static_cast<int>(std::ceil(bottom)) - box.y;
    SDL_Surface* turned = NewSurface(box.w, box.h);
    if (!turned) return nullptr;
    for (int y = 0; y < box.h; ++y) {
        Uint32* row = Row(turned, y);
        for (int x = 0; x < box.w; ++x) {
            // The pixel's centre turned back onto the picture.
            const float dx = static_cast<float>(box.x + x) + 0.5f - pivot.x;
            const float dy = static_cast<float>(box.y + y) + 0.5f - pivot.y;
            // The inverse rotation, with the signs of s swapped. Taking off 0.5 goes from pixel
            // centres back to texel indices, so at 0 degrees u is just box.x + x.
            const float u = pivot.x + dx * c + dy * s - 0.5f;
            const float v = pivot.y - dx * s + dy * c - 0.5f;
            const float fu = std::floor(u), fv = std::floor(v);
            const int u0 = static_cast<int>(fu), v0 = static_cast<int>(fv);
            // Only where all four neighbours lie inside, as SDL's turning does: a softer rim
            // would show when the copy replaces the directly drawn frames.
            if (u0 < 0 || v0 < 0 || u0 >= fitted->w - 1 || v0 >= fitted->h - 1) {
                row[x] = 0;
                continue;
            }
            // How far the point lies towards the right and lower neighbours; the four weights made
            // from these add up to 1.
            const float au = u - fu, av = v - fv;
            const Uint32* above = Row(fitted, v0) + u0;
            const Uint32* below = Row(fitted, v0 + 1) + u0;
            const Uint32 texels[4] = {above[0], above[1], below[0], below[1]};
            const float weights[4] = {(1 - au) * (1 - av), au * (1 - av), (1 - au) * av, au * av};
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                // Colour counts in proportion to alpha, so the hidden colour of a fully
                // transparent texel adds nothing.
                const float wa = weights[k] * static_cast<float>(texels[k] >> 24);
                a += wa;
                r += wa * static_cast<float>((texels[k] >> 16) & 0xFF);
                g += wa * static_cast<float>((texels[k] >> 8) & 0xFF);
                b += wa * static_cast<float>(texels[k] & 0xFF);
            }
            // Such an alpha would round to 0 anyway, and leaving here keeps the divisions by a
            // away from zero.
            if (a < 0.5f) {
                row[x] = 0;
                continue;
            }
            auto channel = [](float value) { return static_cast<Uint32>(std::lround(value)); };
            // Dividing by a takes the alpha weighting out again, back to straight alpha.
            row[x] = channel(a) << 24 | channel(r / a) << 16 | channel(g / a) << 8 | channel(b / a);
        }
    }
    return turned;
}

}  // namespace

// Mixes in the same fields that Key's equality compares, so equal keys hash alike. A field added
// to Key needs adding here too, or keys differing only in it will collide.
std::size_t FittedTextures::KeyHash::operator()(const Key& key) const {
    std::uint64_t hash = key.owner;
    auto mix = [&hash](std::uint64_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
    };
    // Plus zero: -0 and 0 are equal keys and must hash alike.
    auto mixFloat = [&mix](float value) { mix(BitCast<std::uint32_t>(value + 0.0f)); };
    mix(key.revision);
    // Going through 32 unsigned bits stops a negative y from spreading its sign over the half that
    // holds x.
    mix(std::uint64_t(static_cast<std::uint32_t>(key.source.x)) << 32 |
        static_cast<std::uint32_t>(key.source.y));
    mix(std::uint64_t(static_cast<std::uint32_t>(key.source.w)) << 32 |
        static_cast<std::uint32_t>(key.source.h));
    mix(std::uint64_t(static_cast<std::uint32_t>(key.w)) << 32 | static_cast<std::uint32_t>(key.h));
    mix(key.rgb);
    for (const float value : key.slices) mixFloat(value);
    for (const float value : key.turn) mixFloat(value);
    return static_cast<std::size_t>(hash);
}

// SDL textures belong to their renderer, so this object must be destroyed before the renderer is.
FittedTextures::~FittedTextures() {
    Clear();
}

bool FittedTextures::Use(Entry& entry) {
    // Worked out before the two fields below change. A fit first asked for in frame 5 gives false,
    // also when asked again in frame 5, and true in frame 6. If making the copy fails, the texture
    // stays null and the next frame that asks tries again.
    const bool make = !entry.texture && entry.askedBefore && entry.lastUsed != frame_;
    entry.askedBefore = true;
    entry.lastUsed = frame_;
    return make;
}

// Takes over the surface and frees it whether or not the upload works, so callers must not touch
// it afterwards.
SDL_Texture* FittedTextures::Upload(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) {
        Log::Error(std::string("RENDER: cannot upload a fitted copy: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

FittedTextures::Entry& FittedTextures::SpriteEntry(const Key& key,
                                                   const std::shared_ptr<const Image>& image) {
    Entry& entry = entries_[key];
    // Must come before Use, which sets askedBefore. The owner is a weak pointer, so the cache
    // never keeps an image alive.
    if (!entry.askedBefore) entry.owner = image;
    return entry;
}

SDL_Texture* FittedTextures::Sprite(const std::shared_ptr<const Image>& image, RectI source, int w,
                                    int h, Color tint, bool& later, Edges slice, Edges sliceDest) {
    // Set first, so each early return and each failed copy reports false.
    later = false;
    if (!image || w <= 0 || h <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
    // The image's revision is part of the key: changed pixels lead to a new entry, and the old one
    // ages out.
    const Key key{image->Id(),
                  image->Revision(),
                  source,
                  w,
                  h,
                  Rgb(tint),
                  {slice.left, slice.top, slice.right, slice.bottom, sliceDest.left, sliceDest.top,
                   sliceDest.right, sliceDest.bottom}};
    Entry& entry = SpriteEntry(key, image);
    if (!Use(entry)) {
        later = !entry.texture;
        return entry.texture;
    }
    SDL_Surface* copy = FitSurface(*image, source, w, h, tint, slice, sliceDest);
    if (!copy) return nullptr;
    entry.texture = Upload(copy);
    return entry.texture;
}

SDL_Texture* FittedTextures::TurnedSprite(const std::shared_ptr<const Image>& image, RectI source,
                                          RectF dest, Color tint, float rotation, PointF pivot,
                                          RectI& box, bool& later, Edges slice, Edges sliceDest) {
    later = false;
    // Whole pixels cut as SDL's own turned drawing cuts them, so the copy lands where the
    // frames drawn directly while it turned did.
    const int w = static_cast<int>(dest.w), h = static_cast<int>(dest.h);
    if (!image || w <= 0 || h <= 0 || source.w <= 0 || source.h <= 0) return nullptr;
    // The pivot relative to the sprite's corner: 110.7 with dest.x at 100.2 gives 10.5, cut to 10.
    // The position itself is not in the key, so a sprite moving together with its pivot can keep
    // its copy.
    const PointF turnAbout{static_cast<float>(static_cast<int>(pivot.x - dest.x)),
                           static_cast<float>(static_cast<int>(pivot.y - dest.y))};
    const Key key{image->Id(),
                  image->Revision(),
                  source,
                  w,
                  h,
                  Rgb(tint),
                  {slice.left, slice.top, slice.right, slice.bottom, sliceDest.left, sliceDest.top,
                   sliceDest.right, sliceDest.bottom},
                  {rotation, turnAbout.x, turnAbout.y}};
    Entry& entry = SpriteEntry(key, image);
    if (!Use(entry)) {
        // Turn runs only when the copy is made, so later frames take the box from the entry. It
        // means something only when a texture is returned.
        box = entry.box;
        later = !entry.texture;
        return entry.texture;
    }
    SDL_Surface* fitted = FitSurface(*image, source, w, h, tint, slice, sliceDest);
    if (!fitted) return nullptr;
    SDL_Surface* turned = Turn(fitted, rotation, turnAbout, entry.box);
    SDL_FreeSurface(fitted);
    if (!turned) return nullptr;
    box = entry.box;
    entry.texture = Upload(turned);
    return entry.texture;
}

SDL_Texture* FittedTextures::Text(const std::shared_ptr<const TextLayout>& layout, Color tint,
                                  RectI& box, bool& later) {
    later = false;
    if (!layout || layout->quads.empty()) return nullptr;
    // Sprites are refused without a positive source size, so this key, with zeros there, cannot
    // equal a sprite's even if an image id matches the address.
    const Key key{reinterpret_cast<std::uintptr_t>(layout.get()), 0, {}, 0, 0, Rgb(tint)};
    Entry& entry = entries_[key];
    // A layout freed and another made at the same address is a new text.
    if (entry.askedBefore && entry.owner.expired()) {
        // The entry holds a plain pointer, so the texture must be destroyed before the entry is
        // overwritten.
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry = Entry{};
    }
    if (!entry.askedBefore) entry.owner = layout;
    if (entry.unfit) return nullptr;
    if (!Use(entry)) {
        box = entry.box;
        later = !entry.texture;
        return entry.texture;
    }
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    for (const GlyphQuad& quad : layout->quads) {
        // Glyphs are drawn at their own size: a stretched one is left to the direct path.
        if (quad.source.w != static_cast<int>(quad.dest.w) ||
            quad.source.h != static_cast<int>(quad.dest.h) || quad.page >= layout->pages.size()) {
            // Remembered so the glyphs are not checked again at each request while the entry
            // lives. Only whole pixels count: a glyph 12 wide drawn 12.4 wide still fits, one
            // drawn 13 wide does not.
            entry.unfit = true;
            return nullptr;
        }
        // Floor rather than a plain cast, which would move -0.5 to 0 instead of -1. The drawing
        // loop below must round the same way, or glyphs would miss the bounds found here.
        const int x = static_cast<int>(std::floor(quad.dest.x));
        const int y = static_cast<int>(std::floor(quad.dest.y));
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + quad.source.w);
        bottom = std::max(bottom, y + quad.source.h);
    }
    SDL_Surface* copy = NewSurface(right - left, bottom - top);
    if (!copy) return nullptr;
    // Starts fully transparent, as glyphs are blended onto what is already there.
    SDL_FillRect(copy, nullptr, 0);
    for (const GlyphQuad& quad : layout->quads) {
        const Image* page = layout->pages[quad.page].get();
        if (!page) continue;
        const Color c = quad.color;
        // Subtracting left and top makes the positions zero or more inside the copy. The tint's
        // alpha is not applied; the glyph's own alpha is.
        Compose(copy, page->Surface(), quad.source,
                static_cast<int>(std::floor(quad.dest.x)) - left,
                static_cast<int>(std::floor(quad.dest.y)) - top,
                {Times(c.r, tint.r), Times(c.g, tint.g), Times(c.b, tint.b), c.a});
    }
    entry.box = box = {left, top, right - left, bottom - top};
    entry.texture = Upload(copy);
    return entry.texture;
}

void FittedTextures::EndFrame() {
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        // Kept only while the owner lives and the last use is at most kKeepFrames back: an entry
        // last used in frame 10 survives the end of frame 130 and goes at the end of frame 131.
        if (!entry.owner.expired() && entry.lastUsed + kKeepFrames >= frame_) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
    // Advanced after the sweep. Use compares against this number, so without the step no request
    // would count as coming from a later frame.
    ++frame_;
}

// Forgets the requests along with the textures, so each fit must again be asked for in two frames
// before it has a copy.
void FittedTextures::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

}  // namespace engine
