/*
 * Scrolls by changing the content's anchored position. Drags, wheel turns, normalized positions
 * and requests to show a child all end in MoveContent, which limits the move to what
 * AllowedOffsets permits. The sums use rectangles from the last layout pass, so
 * normalizedPosition, SetNormalizedPosition and ScrollToShow run UiLayout::Ensure first.
 * ClampContent and UpdateIndicator belong to the layout pass itself and skip that; they run in
 * that order, so the thumb shows the corrected place.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {

// The content's rectangle in the scroll view's local space.
Rect ContentRect(const RectTransform& content) {
    // The laid out rectangle has its pivot at the origin, so adding the local position puts it in
    // the parent's space. The content's own scale and rotation are not counted.
    const Vec3 at = content.transform().localPosition();
    Rect r = content.laidOutRect();
    r.x += at.x;
    r.y += at.y;
    return r;
}

}  // namespace

// content_ and foundPath_ are left out: with both copied, the check in content() would pass and
// the copy would scroll the original's content.
ScrollRect::ScrollRect(const ScrollRect& other)
    : CopyableComponent(other),
      contentPath_(other.contentPath_),
      indicatorPath_(other.indicatorPath_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      wheelStep_(other.wheelStep_) {}

void ScrollRect::SetContentPath(std::string path) {
    contentPath_ = std::move(path);
}

RectTransform* ScrollRect::content() const {
    if (content_ && foundPath_ == contentPath_) return content_.get();
    // Taken before foundPath_ is overwritten, which would make it false. A path that stays missing
    // is searched for again on later calls but warned about once.
    const bool firstMiss = foundPath_ != contentPath_;
    foundPath_ = contentPath_;
    content_ = {};
    for (const auto& child : gameObject().children()) {
        if (child->name() == contentPath_ && !child->IsDestroyed()) {
            content_ = child->GetComponent<RectTransform>();
            break;
        }
    }
    if (!content_ && firstMiss) {
        Log::Warning("UI: scroll view " + gameObject().name() + " has no content child " +
                     contentPath_);
    }
    return content_.get();
}

void ScrollRect::SetAxes(bool horizontal, bool vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
}

ScrollRect::Range ScrollRect::AllowedOffsets() const {
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (content() == nullptr || own == nullptr) return {};
    const Rect view = own->laidOutRect();
    const Rect c = ContentRect(*content_);
    Range range;
    // With the view at x 0 to 200 and the content at 0 to 500, the offset may run from -300 to 0.
    // Content that fits gets equal limits, which pin it to the left edge.
    if (c.width <= view.width) {
        range.min.x = range.max.x = view.x - c.x;
    } else {
        range.min.x = view.max().x - c.max().x;
        range.max.x = view.x - c.x;
    }
    // Content that fits is pinned by its top edge, the max, as y grows upwards. In both branches
    // min stays at or below max, which std::clamp in MoveContent requires.
    if (c.height <= view.height) {
        range.min.y = range.max.y = view.max().y - c.max().y;
    } else {
        range.min.y = view.max().y - c.max().y;
        range.max.y = view.y - c.y;
    }
    return range;
}

void ScrollRect::MoveContent(Vec2 delta) {
    if (content() == nullptr) return;
    // A locked axis gets neither a move nor clamping, so content placed off it by other code stays
    // there.
    if (!horizontal_) delta.x = 0.0f;
    if (!vertical_) delta.y = 0.0f;
    const Range range = AllowedOffsets();
    if (horizontal_) delta.x = std::clamp(delta.x, range.min.x, range.max.x);
    if (vertical_) delta.y = std::clamp(delta.y, range.min.y, range.max.y);
    if (delta == Vec2{}) return;
    content_->SetAnchoredPosition(content_->anchoredPosition() + delta);
}

bool ScrollRect::ClampContent() {
    if (content() == nullptr) return false;
    const Vec2 before = content_->anchoredPosition();
    // A zero move is still clamped, so it pulls stray content back and leaves content already in
    // range alone.
    MoveContent({});
    return content_->anchoredPosition() != before;
}

Vec2 ScrollRect::normalizedPosition() const {
    UiLayout::Ensure();
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (content() == nullptr || own == nullptr) return {0.0f, 1.0f};
    const Rect view = own->laidOutRect();
    const Rect c = ContentRect(*content_);
    const float spareX = c.width - view.width;
    const float spareY = c.height - view.height;
    return {spareX > 0.0f ? std::clamp((view.x - c.x) / spareX, 0.0f, 1.0f) : 0.0f,
            spareY > 0.0f ? std::clamp((view.y - c.y) / spareY, 0.0f, 1.0f) : 1.0f};
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    UiLayout::Ensure();
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (content() == nullptr || own == nullptr) return;
    const Rect view = own->laidOutRect();
    const Rect c = ContentRect(*content_);
    const Vec2 p{std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
    const float targetX = view.x - p.x * std::max(0.0f, c.width - view.width);
    const float targetY = view.y - p.y * std::max(0.0f, c.height - view.height);
    // With p.y 0.5, the view's bottom at -100 and 300 units to spare, the content's bottom goes to
    // -250. Content that fits is aimed at the view's bottom, but MoveContent's limits hold it at
    // the top.
    MoveContent({targetX - c.x, targetY - c.y});
}

void ScrollRect::ScrollToShow(const RectTransform& child, float margin) {
    UiLayout::Ensure();
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (content() == nullptr || own == nullptr) return;
    // The child's rectangle in the view's space: its own, moved by each step up to the view.
    Rect r = child.laidOutRect();
    // Adds local positions alone, so scales and rotations on the way up are not counted. A child
    // outside this view would make the loop run on to the root.
    for (const GameObject* step = &child.gameObject(); step && step != &gameObject();
         step = step->parent()) {
        r.x += step->transform().localPosition().x;
        r.y += step->transform().localPosition().y;
    }
    r.x -= margin;
    r.y -= margin;
    r.width += 2 * margin;
    r.height += 2 * margin;
    const Rect view = own->laidOutRect();
    // The signed move for one axis: with a view of 0 to 200, an item at 250 to 300 gives -100.
    const auto shift = [](float start, float end, float viewStart, float viewEnd) {
        if (start < viewStart || end - start > viewEnd - viewStart) return viewStart - start;
        return end > viewEnd ? viewEnd - end : 0.0f;
    };
    // y grows upwards: the view's top is its max, and a tall child shows its top.
    const float dy = -shift(-r.max().y, -r.y, -view.max().y, -view.y);
    MoveContent({shift(r.x, r.max().x, view.x, view.max().x), dy});
}

void ScrollRect::DragBy(Vec2 windowPixels) {
    const Vec3 scale = transform().lossyScale();
    if (scale.x == 0.0f || scale.y == 0.0f) return;
    // At scale 2, ten pixels right and six down become 5 and -3 units.
    MoveContent({windowPixels.x / scale.x, -windowPixels.y / scale.y});
}

void ScrollRect::Wheel(float steps, float sidewaysSteps) {
    if (vertical_) {
        MoveContent({-sidewaysSteps * wheelStep_, -steps * wheelStep_});
    } else {
        MoveContent({(steps - sidewaysSteps) * wheelStep_, 0.0f});
    }
}

GameObject* ScrollRect::UpdateIndicator() {
    if (indicatorPath_.empty()) return nullptr;
    GameObject* indicator = gameObject().Find(indicatorPath_);
    GameObject* thumb = indicator ? indicator->Find("Thumb") : nullptr;
    auto* thumbRect = thumb ? thumb->GetComponent<RectTransform>() : nullptr;
    const auto* own = gameObject().GetComponent<RectTransform>();
    if (!thumbRect || !own || content() == nullptr) return nullptr;
    const Rect view = own->laidOutRect();
    const Rect c = ContentRect(*content_);
    const bool sideways = horizontal_ && !vertical_;
    const float length = sideways ? c.width : c.height;
    const float shown = sideways ? view.width : view.height;
    indicator->SetActive(length > shown);
    if (length <= shown) return nullptr;
    const float part = shown / length;
    // Where the view starts along the content, 0 to 1 - part.
    const float start = sideways ? (view.x - c.x) / length : (c.max().y - view.max().y) / length;
    // With 200 of 500 units shown and 75 scrolled past, part is 0.4 and from is 0.15, so a
    // vertical thumb spans 0.45 to 0.85 of the indicator, counted from the bottom.
    const float from = std::clamp(start, 0.0f, 1.0f - part);
    if (sideways) {
        thumbRect->SetAnchorMin({from, 0.0f});
        thumbRect->SetAnchorMax({from + part, 1.0f});
    } else {
        thumbRect->SetAnchorMin({0.0f, 1.0f - from - part});
        thumbRect->SetAnchorMax({1.0f, 1.0f - from});
    }
    thumbRect->SetSizeDelta({0.0f, 0.0f});
    thumbRect->SetAnchoredPosition({0.0f, 0.0f});
    return indicator;
}

}  // namespace engine
