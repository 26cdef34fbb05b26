/*
 * Draws a sprite, or a plain rectangle when there is none, and keeps the settings that shape it.
 * Changes to these settings bump only the paint revision, because none of them moves a rect;
 * SetNativeSize is the exception and resizes through the RectTransform. AppendDrawItems narrows
 * the laid-out rect and the sprite's source together, then places the result in the window and
 * adds slice borders where they apply.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/SpriteStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiRevision.h"

namespace engine {
namespace {

bool SameSprite(const std::optional<Sprite>& a, const std::optional<Sprite>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->image == b->image && a->source == b->source && a->nativeSize == b->nativeSize &&
           a->slice == b->slice;
}

// The centred part of `box` with the aspect of `size`.
Rect FitAspect(const Rect& box, SizeF size) {
    if (size.w <= 0 || size.h <= 0 || box.width <= 0 || box.height <= 0) return box;
    // The smaller ratio keeps both sides inside: a 50 by 50 sprite in a 200 by 100 box gets scale
    // 2, so it is 100 by 100 and starts 50 further right.
    const float scale = std::min(box.width / size.w, box.height / size.h);
    const float w = size.w * scale, h = size.h * scale;
    return {box.x + (box.width - w) * 0.5f, box.y + (box.height - h) * 0.5f, w, h};
}

}  // namespace

void UiImage::SetSprite(std::optional<Sprite> sprite) {
    // Cleared before the comparison, so setting the same picture directly still forgets the name
    // it was found by.
    spriteName_.clear();
    if (SameSprite(sprite_, sprite)) return;
    sprite_ = std::move(sprite);
    UiRevision::BumpPaint();
}

bool UiImage::SetSpriteByName(std::string name) {
    SpriteStore* store = UiResources::sprites();
    std::optional<Sprite> found = store ? store->Find(name) : std::nullopt;
    const bool ok = found.has_value();
    SetSprite(std::move(found));
    // Has to follow SetSprite, which clears the name.
    spriteName_ = ok ? std::move(name) : std::string();
    return ok;
}

void UiImage::SetFilled(bool filled) {
    SetAndRepaint(filled_, filled);
}

void UiImage::SetFillMethod(FillMethod method, FillOrigin origin) {
    SetAndRepaint(fillMethod_, method);
    SetAndRepaint(fillOrigin_, origin);
}

void UiImage::SetFillAmount(float amount) {
    SetAndRepaint(fillAmount_, std::clamp(amount, 0.0f, 1.0f));
}
void UiImage::SetPreserveAspect(bool preserve) {
    SetAndRepaint(preserveAspect_, preserve);
}

void UiImage::SetNativeSize() {
    if (!sprite_) return;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) {
        rt->SetSize({sprite_->nativeSize.w, sprite_->nativeSize.h});
    }
}

void UiImage::AppendDrawItems(const UiNode& node, const GraphicPaint& paint,
                              std::vector<DrawItem>& out) {
    if (node.rect == nullptr) return;
    Rect local = node.rect->laidOutRect();
    RectI source = sprite_ ? sprite_->source : RectI{};
    if (sprite_ && preserveAspect_) local = FitAspect(local, sprite_->nativeSize);
    if (filled_) {
        const float f = fillAmount_;
        if (f <= 0.0f) return;
        const bool fromEnd = fillOrigin_ == FillOrigin::End;
        if (fillMethod_ == FillMethod::Horizontal) {
            // Box and source are cut by the same share, so the picture is uncovered and not
            // squeezed. At 0.25 a source 100 wide loses 75 and a box 200 wide shrinks to 50; from
            // the end, the box also moves by 150 and the source by 75.
            const int cut = static_cast<int>(std::lround(source.w * (1.0f - f)));
            if (fromEnd) {
                local.x += local.width * (1.0f - f);
                source.x += cut;
            }
            local.width *= f;
            source.w -= cut;
        } else {
            // Sprite rows run top-down, rects bottom-up.
            const int cut = static_cast<int>(std::lround(source.h * (1.0f - f)));
            // Filling from the bottom needs the last rows, so the source skips the cut: 80 rows at
            // 0.25 start at row 60. Filling from the top keeps the first rows and raises the box
            // instead.
            if (fromEnd) {
                local.y += local.height * (1.0f - f);
            } else {
                source.y += cut;
            }
            local.height *= f;
            source.h -= cut;
        }
    }
    const Color c = PaintedColor(color(), paint, node.alpha);
    if (c.a == 0) return;
    const WindowPlacement at = PlaceInWindow(node, local, paint.offset);
    // A sprite that has no image draws nothing; the plain rectangle below is for no sprite at all.
    if (sprite_ && sprite_->image) {
        SpriteItem item{sprite_->image, source, at.box, c, at.rotation, at.pivot};
        const Edges& slice = sprite_->slice;
        // A filled (cut) image keeps the plain stretch: its source is only part of the frame.
        if (!slice.Empty() && !filled_ && sprite_->nativeSize.w > 0 && sprite_->nativeSize.h > 0) {
            // Borders are given in native units and needed twice, in source pixels and in window
            // pixels. With a source 128 wide for a native width of 64, a border of 8 covers 16
            // source pixels, and at world scale 1.5 it is drawn 12 wide.
            const float px = sprite_->source.w / sprite_->nativeSize.w;
            const float py = sprite_->source.h / sprite_->nativeSize.h;
            // A mirrored object has a negative scale, but border widths must stay positive.
            const float sx = std::abs(node.world.ScaleX()), sy = std::abs(node.world.ScaleY());
            item.slice = {slice.left * px, slice.top * py, slice.right * px, slice.bottom * py};
            item.sliceDest = {slice.left * sx, slice.top * sy, slice.right * sx, slice.bottom * sy};
        }
        out.push_back(std::move(item));
    } else if (!sprite_) {
        out.push_back(FillItem{at.box, c, at.rotation, at.pivot});
    }
}

}  // namespace engine
