/*
 * Turns a DrawList into SDL calls while redrawing as little as it can. Draw compares the list with
 * the one kept from the last frame, settles on a whole redraw or a set of areas, stores the new
 * state, then has Render walk the list and Present show the result. Render leaves the current
 * item's box and target areas in members, which the DrawFill, DrawSprite and DrawText calls depend
 * on. Software drawing prefers copies from fitted_; when one is put off, the item's box goes into
 * redrawNext_ so that the next Draw covers it again.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <numbers>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/render/DirtyAreas.h"
#include "engine/render/NineSlice.h"
#include "engine/render/WindowRendererChoice.h"

namespace engine {
namespace {

SDL_FRect ToSdl(const RectF& r) {
    return {r.x, r.y, r.w, r.h};
}
SDL_Rect ToSdl(const RectI& r) {
    return {r.x, r.y, r.w, r.h};
}
RectF ToRectF(const RectI& r) {
    return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w),
            static_cast<float>(r.h)};
}

// Changes a texture's modulation only when it differs: SDL's software path picks its blitter
// again on every change.
void SetModulation(SDL_Texture* texture, Color c) {
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    if (r != c.r || g != c.g || b != c.b) SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_GetTextureAlphaMod(texture, &a);
    if (a != c.a) SDL_SetTextureAlphaMod(texture, c.a);
}

// With y pointing down, a positive angle turns clockwise, as in SDL_RenderCopyExF: at 90 degrees a
// point 10 to the right of the pivot lands 10 below it.
SDL_FPoint Rotate(PointF p, PointF pivot, float cosA, float sinA) {
    const float dx = p.x - pivot.x;
    const float dy = p.y - pivot.y;
    return {pivot.x + dx * cosA - dy * sinA, pivot.y + dx * sinA + dy * cosA};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    if (!window) {
        Log::Error("RENDER: no window to draw in");
        return nullptr;
    }
    WindowRendererChoice choice = ChooseWindowRenderer(window);
    if (!choice.renderer) return nullptr;
    Log::Info("RENDER: drawing with " + choice.description);
    // The new object owns the SDL renderer and destroys it in its destructor; the window stays
    // with the caller and must outlive it.
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(choice.renderer, window, choice.software, choice.description));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(SDL_Surface* surface) {
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error(std::string("RENDER: cannot draw on the surface: ") +
                   (surface ? SDL_GetError() : "no surface"));
        return nullptr;
    }
    // Without a window no event watch is registered, and Present takes its SDL_RenderPresent path.
    return std::unique_ptr<SdlRenderer>(
        new SdlRenderer(renderer, nullptr, true, "software surface"));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Window* window, bool software,
                         std::string description)
    : renderer_(renderer),
      window_(window),
      software_(software),
      description_(std::move(description)),
      textures_(renderer),
      fitted_(renderer) {
    // Has to agree with the initial value of fillBlending_, because SetFillBlending skips the SDL
    // call when its flag already matches.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // SDL keeps the raw this pointer, so the object must stay at one address until the destructor
    // removes the watch.
    if (window_) SDL_AddEventWatch(&SdlRenderer::WatchEvents, this);
}

SdlRenderer::~SdlRenderer() {
    if (window_) SDL_DelEventWatch(&SdlRenderer::WatchEvents, this);
    // Both caches are emptied while the renderer still exists. Their own destructors run after
    // this body, when SDL_DestroyRenderer has already freed the renderer's textures, and must find
    // nothing left to destroy.
    textures_.Clear();
    fitted_.Clear();
    SDL_DestroyRenderer(renderer_);
}

// Resizes and exposures need a redraw of an unchanged list; a lost device loses the textures.
int SdlRenderer::WatchEvents(void* self, SDL_Event* event) {
    auto* renderer = static_cast<SdlRenderer*>(self);
    if (event->type == SDL_RENDER_DEVICE_RESET || event->type == SDL_RENDER_TARGETS_RESET) {
        renderer->textures_.Clear();
        renderer->fitted_.Clear();
        renderer->dirty_ = true;
    } else if (event->type == SDL_WINDOWEVENT &&
               event->window.windowID == SDL_GetWindowID(renderer->window_)) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
                renderer->dirty_ = true;
                break;
            default:
                break;
        }
    }
    // SDL ignores what an event watch returns; the event reaches the queue either way.
    return 1;
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Member state is updated before anything is drawn, because Render reads drawnItems_ and
// SaveScreenshot later repeats lastDrawn_. The old values are needed until ChangedAreas has
// compared them, so the order of the steps matters.
void SdlRenderer::Draw(const DrawList& list) {
    if (drawnRevision_ == list.revision && !dirty_ && redrawNext_.empty()) return;
    std::vector<DrawnItem> items = DescribeItems(list);
    const int w = Width(), h = Height();
    // Only software drawing keeps the last frame's pixels; a hardware back buffer is undefined
    // after a present, so it is drawn whole.
    bool whole = !software_ || dirty_ || !drawnRevision_ || w != drawnWidth_ || h != drawnHeight_ ||
                 list.background != lastDrawn_.background;
    std::vector<RectI> areas;
    if (!whole) {
        areas = ChangedAreas(lastDrawn_, drawnItems_, list, items, w, h);
        // Areas left over from the last frame are redrawn even if the list did not change there,
        // since their items were drawn without their fitted copies.
        areas.insert(areas.end(), redrawNext_.begin(), redrawNext_.end());
        areas = MergeAreas(std::move(areas), w, h);
        long covered = 0;
        for (const RectI& area : areas) covered += static_cast<long>(area.w) * area.h;
        // Above 60 percent coverage a whole redraw is chosen. On a 1000x500 surface that means
        // more than 300000 pixels; exactly 300000 still goes by areas.
        whole = covered * 10 > static_cast<long>(w) * h * 6;
    }
    // Emptied before Render, which fills it again with the boxes for the next frame; clearing it
    // afterwards would lose them.
    redrawNext_.clear();
    lastDrawn_ = list;
    drawnItems_ = std::move(items);
    drawnRevision_ = list.revision;
    drawnWidth_ = w;
    drawnHeight_ = h;
    // Cleared before drawing, so an event that sets it during the drawing still leads to another
    // redraw.
    dirty_ = false;
    if (whole) {
        Render(lastDrawn_, nullptr);
        Present(nullptr);
    } else if (!areas.empty()) {
        Render(lastDrawn_, &areas);
        Present(&areas);
    }
    // A new revision with no changed areas neither renders nor presents, but it still counts in
    // framesDrawn_ and leaves this list empty.
    areasDrawn_ = whole ? std::vector<RectI>{{0, 0, w, h}} : areas;
    ++framesDrawn_;
    textures_.DropExpired();
    fitted_.EndFrame();
}

void SdlRenderer::Present(const std::vector<RectI>* areas) {
    if (!window_ || !software_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    // The window surface keeps its pixels: only the redrawn parts go to the screen.
    SDL_RenderFlush(renderer_);
    if (!areas) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    std::vector<SDL_Rect> rects;
    rects.reserve(areas->size());
    for (const RectI& area : *areas) rects.push_back(ToSdl(area));
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& path) {
    if (!drawnRevision_) {
        Log::Error("RENDER: no frame drawn yet, no screenshot for " + path.string());
        return false;
    }
    // The back buffer is undefined after a present, so the last frame is drawn once more.
    Render(lastDrawn_, nullptr);
    const int w = Width(), h = Height();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    bool saved = false;
    if (!shot) {
        Log::Error(std::string("RENDER: screenshot surface: ") + SDL_GetError());
    } else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                    shot->pitch) != 0) {
        Log::Error(std::string("RENDER: cannot read the frame back: ") + SDL_GetError());
    } else {
        // A failure to create the folder is not reported by itself: saving then fails too, and
        // that is logged.
        std::error_code ignored;
        if (path.has_parent_path())
            std::filesystem::create_directories(path.parent_path(), ignored);
        saved = IMG_SavePNG(shot, path.string().c_str()) == 0;
        if (!saved)
            Log::Error("RENDER: cannot write screenshot " + path.string() + ": " + IMG_GetError());
    }
    // Reached on every path after the surface was asked for; SDL_FreeSurface accepts null.
    SDL_FreeSurface(shot);
    SDL_RenderPresent(renderer_);
    return saved;
}

// Relies on drawnItems_ describing this very list, so callers pass lastDrawn_. Clips are followed
// for every item, even outside the areas, because later items depend on the stack being right.
void SdlRenderer::Render(const DrawList& list, const std::vector<RectI>* areas) {
    clips_.clear();
    const Color bg = list.background;
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, bg.a);
    SetClip(std::nullopt);
    if (areas) {
        // The background must replace the old pixels. Blended, a translucent background would let
        // the last frame show through.
        SetFillBlending(false);
        for (const RectI& area : *areas) {
            const SDL_Rect rect = ToSdl(area);
            SDL_RenderFillRect(renderer_, &rect);
        }
    } else {
        SDL_RenderClear(renderer_);
    }
    const RectI screen{0, 0, Width(), Height()};
    // Asking every item in every frame costs more than a small change's drawing.
    constexpr std::uint64_t kAskOutsideEvery = 30;
    // Copies of items outside the areas are asked for on frames 0, 30, 60 and so on. The assertion
    // makes kKeepFrames exceed 60, so that two rounds fit into the time a copy is kept.
    static_assert(kAskOutsideEvery * 2 < FittedTextures::kKeepFrames);
    const bool askOutside = framesDrawn_ % kAskOutsideEvery == 0;
    // drawnItems_ lists the drawn items of the list in order, each with its box.
    auto described = drawnItems_.begin();
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const DrawItem& item = list.items[i];
        if (const auto* push = std::get_if<ClipPush>(&item)) {
            PushClip(push->rect);
            continue;
        }
        if (std::holds_alternative<ClipPop>(item)) {
            PopClip();
            continue;
        }
        // Example: with a clip at 0, a fill at 1, a sprite that draws nothing at 2 and a text at
        // 3, drawnItems_ holds the indices 1 and 3. At i = 2 the iterator waits on 3, the sprite
        // is skipped, and the text matches next. An entry out of order would stall the walk and
        // hide everything after it.
        if (described == drawnItems_.end() || described->index != static_cast<std::int32_t>(i))
            continue;  // it draws nothing
        currentBox_ = described->box;
        // Advanced before the clip test, or an item inside an empty clip would hold up all later
        // ones.
        ++described;
        if (Clipped()) continue;
        targets_.clear();
        if (!areas) {
            targets_.push_back(screen);
        } else {
            for (const RectI& area : *areas)
                if (Overlaps(currentBox_, area)) targets_.push_back(area);
            // Outside every area it is not drawn, but now and then its fitted copy is still
            // asked for, so that what stays on screen keeps its copy as in a whole redraw.
            if (targets_.empty() && (!askOutside || std::holds_alternative<FillItem>(item)))
                continue;
        }
        if (const auto* fill = std::get_if<FillItem>(&item))
            DrawFill(*fill);
        else if (const auto* sprite = std::get_if<SpriteItem>(&item))
            DrawSprite(*sprite);
        else if (const auto* text = std::get_if<TextItem>(&item))
            DrawText(*text);
    }
    clips_.clear();
    SetClip(std::nullopt);
}

// Each target is cut by the innermost clip: clip {10, 0, 50, 50} and target {40, 0, 100, 20} give
// {40, 0, 20, 20}. With no targets the draw is never called, which lets an item ask for its fitted
// copy without drawing.
template <class DrawCall>
void SdlRenderer::InEachTarget(DrawCall&& draw) {
    for (const RectI& target : targets_) {
        const RectI clip = clips_.empty() ? target : Intersect(clips_.back(), target);
        if (clip.w <= 0 || clip.h <= 0) continue;
        SetClip(clip);
        draw();
    }
}

void SdlRenderer::DrawFill(const FillItem& item) {
    const Color c = item.color;
    // An opaque fill blended costs several times one copied.
    SetFillBlending(c.a != 255);
    if (item.rotation == 0) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        if (software_) {
            // Whole-pixel edges: the software renderer cuts position and size apart.
            const SDL_Rect rect = ToSdl(PixelEdges(item.rect));
            InEachTarget([&] { SDL_RenderFillRect(renderer_, &rect); });
        } else {
            const SDL_FRect rect = ToSdl(item.rect);
            InEachTarget([&] { SDL_RenderFillRectF(renderer_, &rect); });
        }
        return;
    }
    // SDL_RenderGeometry takes no angle, so the corners are turned here and passed as finished
    // positions.
    const float radians = item.rotation * std::numbers::pi_v<float> / 180.0f;
    const float cosA = std::cos(radians), sinA = std::sin(radians);
    const RectF& r = item.rect;
    const PointF corners[4] = {
        {r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i)
        vertices[i] = {Rotate(corners[i], item.pivot, cosA, sinA), {c.r, c.g, c.b, c.a}, {0, 0}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    InEachTarget([&] { SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6); });
}

// Tries a fitted copy first when drawing in software, and falls through to drawing straight from
// the image's texture when there is none or the renderer is hardware.
void SdlRenderer::DrawSprite(const SpriteItem& item) {
    const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (fill <= 0) return;
    SDL_Texture* texture = textures_.Get(item.image);
    if (!texture) return;
    SDL_Rect source = ToSdl(item.source);
    SDL_FRect dest = ToSdl(item.dest);
    // Only a completely filled sprite is sliced; a partly filled one is drawn as a single piece.
    const bool sliced = !item.slice.Empty() && fill >= 1;
    if (fill < 1) {
        // The fill cuts the sprite from its right side instead of squeezing it: at 0.3 a source 64
        // wide becomes 19 and a dest 100 wide becomes 30.
        source.w = static_cast<int>(std::lround(source.w * fill));
        dest.w *= fill;
    }
    if (item.rotation == 0 && software_) {
        // Whole-pixel edges, drawn and fitted alike: the software renderer cuts position and
        // size apart, which left a line between neighbours in some frames.
        const RectI edges = PixelEdges({dest.x, dest.y, dest.w, dest.h});
        dest = ToSdl(ToRectF(edges));
        const int w = edges.w;
        const int h = edges.h;
        if (w <= 0 || h <= 0) return;
        const RectI part{source.x, source.y, source.w, source.h};
        bool later = false;
        SDL_Texture* fitted = sliced ? fitted_.Sprite(item.image, part, w, h, item.tint, later,
                                                      item.slice, item.sliceDest)
                                     : fitted_.Sprite(item.image, part, w, h, item.tint, later);
        // Drawn directly for now: drawn again from its copy next frame, as a whole redraw would.
        if (later) redrawNext_.push_back(currentBox_);
        if (fitted) {
            // The tint was passed along when the copy was asked for, so its colour is not applied
            // a second time; only the alpha is left to set.
            SetModulation(fitted, {255, 255, 255, item.tint.a});
            const SDL_FRect at{dest.x, dest.y, static_cast<float>(w), static_cast<float>(h)};
            InEachTarget([&] { SDL_RenderCopyF(renderer_, fitted, nullptr, &at); });
            return;
        }
    } else if (software_) {
        // Turned: from a copy made turned.
        RectI box;
        bool later = false;
        const RectI part{source.x, source.y, source.w, source.h};
        const RectF placed{dest.x, dest.y, dest.w, dest.h};
        SDL_Texture* fitted =
            sliced ? fitted_.TurnedSprite(item.image, part, placed, item.tint, item.rotation,
                                          item.pivot, box, later, item.slice, item.sliceDest)
                   : fitted_.TurnedSprite(item.image, part, placed, item.tint, item.rotation,
                                          item.pivot, box, later);
        if (later) redrawNext_.push_back(currentBox_);
        if (fitted) {
            SetModulation(fitted, {255, 255, 255, item.tint.a});
            // The box is relative to the dest corner with its fraction cut off: dest.x 10.7 and
            // box.x -3 put the copy at 7.
            const SDL_FRect at{static_cast<float>(static_cast<int>(dest.x) + box.x),
                               static_cast<float>(static_cast<int>(dest.y) + box.y),
                               static_cast<float>(box.w), static_cast<float>(box.h)};
            InEachTarget([&] { SDL_RenderCopyF(renderer_, fitted, nullptr, &at); });
            return;
        }
    }
    // Outside every area there is nothing more to do: no copy is made on the direct path.
    if (targets_.empty()) return;
    SetModulation(texture, item.tint);
    if (sliced) {
        const RectF whole{dest.x, dest.y, dest.w, dest.h};
        for (const SlicePart& part :
             NineSliceParts(item.source, item.slice, whole, item.sliceDest)) {
            const SDL_Rect from = ToSdl(part.source);
            // Parts rounded one by one would leave a pixel unfilled between them; they share
            // their edges exactly, and rounded alike they still meet.
            SDL_FRect to = ToSdl(part.dest);
            // Turned parts keep their exact edges, since whole window pixels mean nothing to them
            // before the rotation.
            if (item.rotation == 0) to = ToSdl(ToRectF(PixelEdges(part.dest)));
            // SDL wants the centre relative to the part's own corner, while the pivot is in window
            // coordinates. A pivot at 100 gives 20 for a part at 80 and -30 for one at 130, so all
            // parts turn about the same point.
            const SDL_FPoint centre{item.pivot.x - to.x, item.pivot.y - to.y};
            InEachTarget([&] {
                SDL_RenderCopyExF(renderer_, texture, &from, &to, item.rotation, &centre,
                                  SDL_FLIP_NONE);
            });
        }
    } else if (item.rotation == 0) {
        InEachTarget([&] { SDL_RenderCopyF(renderer_, texture, &source, &dest); });
    } else {
        const SDL_FPoint centre{item.pivot.x - dest.x, item.pivot.y - dest.y};
        InEachTarget([&] {
            SDL_RenderCopyExF(renderer_, texture, &source, &dest, item.rotation, &centre,
                              SDL_FLIP_NONE);
        });
    }
}

void SdlRenderer::DrawText(const TextItem& item) {
    if (!item.layout) return;
    // Fitted copies are used only for text at its natural size and upright; scaled or turned text,
    // and hardware drawing, go glyph by glyph.
    if (software_ && item.scale == 1 && item.rotation == 0) {
        RectI box;
        bool later = false;
        SDL_Texture* fitted = fitted_.Text(item.layout, item.tint, box, later);
        if (later) redrawNext_.push_back(currentBox_);
        if (fitted) {
            SetModulation(fitted, {255, 255, 255, item.tint.a});
            const SDL_FRect at{item.origin.x + static_cast<float>(box.x),
                               item.origin.y + static_cast<float>(box.y), static_cast<float>(box.w),
                               static_cast<float>(box.h)};
            InEachTarget([&] { SDL_RenderCopyF(renderer_, fitted, nullptr, &at); });
            return;
        }
    }
    if (targets_.empty()) return;
    const TextLayout& layout = *item.layout;
    std::vector<SDL_Texture*> pages(layout.pages.size());
    // Looked up once per page instead of once per glyph, which also uploads any page that has
    // changed since.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i] = textures_.Get(layout.pages[i]);
    for (const GlyphQuad& quad : layout.quads) {
        // A page index out of range or a page without a texture drops just that glyph.
        SDL_Texture* texture = quad.page < pages.size() ? pages[quad.page] : nullptr;
        if (!texture) continue;
        SetModulation(texture, Modulate(quad.color, item.tint));
        const SDL_Rect source = ToSdl(quad.source);
        // The scale applies to the offset as well as the size: origin 50, glyph offset 12 and
        // scale 2 put the glyph at 74.
        const SDL_FRect dest{item.origin.x + quad.dest.x * item.scale,
                             item.origin.y + quad.dest.y * item.scale, quad.dest.w * item.scale,
                             quad.dest.h * item.scale};
        if (item.rotation == 0) {
            InEachTarget([&] { SDL_RenderCopyF(renderer_, texture, &source, &dest); });
        } else {
            const SDL_FPoint centre{item.pivot.x - dest.x, item.pivot.y - dest.y};
            InEachTarget([&] {
                SDL_RenderCopyExF(renderer_, texture, &source, &dest, item.rotation, &centre,
                                  SDL_FLIP_NONE);
            });
        }
    }
}

// Every change of the draw blend mode after construction has to go through here, or fillBlending_
// no longer tells what SDL has.
void SdlRenderer::SetFillBlending(bool blend) {
    if (fillBlending_ == blend) return;
    fillBlending_ = blend;
    SDL_SetRenderDrawBlendMode(renderer_, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void SdlRenderer::PushClip(const RectF& rect) {
    const RectI wanted = PixelEdges(rect);
    // Stored already cut by the clip below, so the top entry alone is enough to clip with. An
    // empty result is pushed too, which keeps pushes and pops paired.
    clips_.push_back(clips_.empty() ? wanted : Intersect(clips_.back(), wanted));
}

// An unmatched pop is ignored.
void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// SDL is told only when the clip differs from the one it has.
void SdlRenderer::SetClip(std::optional<RectI> clip) {
    if (clip == sdlClip_) return;
    sdlClip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect rect = ToSdl(*clip);
    SDL_RenderSetClipRect(renderer_, &rect);
}

std::unique_ptr<Renderer> CreateSdlRenderer(SDL_Window* window) {
    return SdlRenderer::ForWindow(window);
}

}  // namespace engine
