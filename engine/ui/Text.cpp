#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/TextSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiResources.h"
#include "engine/ui/UiRevision.h"

namespace engine {
namespace {

// Measuring keeps the width (the text wraps in it) and leaves the height open.
constexpr float kUnboundedHeight = 1e6f;

float sizeScale = 1.0f;

// A text too large for its box at the shared factor tries sizes this much (of its own size)
// smaller in turn, down to its own size.
constexpr float kFitStep = 0.05f;

// Reports whether the field moved, so a setter given the value it already holds bumps nothing and
// keeps the cached layouts.
template <typename T>
bool Replace(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void Text::SetSizeScale(float scale) {
    // Every text may take another size, so every rect sized by one may move.
    SetAndMark(sizeScale, scale);
}

float Text::SizeScale() {
    return sizeScale;
}

TextStyle Text::ScaledStyle() const {
    TextStyle style = style_;
    style.size *= sizeScale;
    return style;
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void Text::SetFontSize(float size) {
    if (Replace(style_.size, size)) Changed();
}

void Text::SetAlignment(HAlign horizontal, VAlign vertical) {
    // Both results are taken before they are combined; calling Replace inside the || would skip
    // the vertical field whenever the horizontal one changed.
    const bool horizontalChanged = Replace(style_.horizontal, horizontal);
    const bool verticalChanged = Replace(style_.vertical, vertical);
    if (horizontalChanged || verticalChanged) Changed();
}

void Text::SetWrap(bool wrap) {
    if (Replace(style_.wrap, wrap)) Changed();
}

void Text::SetLineSpacing(float spacing) {
    if (Replace(style_.lineSpacing, spacing)) Changed();
}

void Text::SetRichText(bool rich) {
    if (Replace(style_.richText, rich)) Changed();
}

void Text::Changed() {
    // LayoutFor compares style, box and scale but not the text itself, so a new text is noticed
    // only through these flags.
    own_.valid = shadow_.valid = false;
    if (SizesARect()) {
        UiRevision::Bump();
    } else {
        UiRevision::BumpPaint();
    }
}

bool Text::SizesARect() const {
    // The layout asks a text its size only for a fitter on its object or a group around it.
    // Put on an object later, it is laid out with the object's new component.
    if (!attached()) return false;
    const GameObject& object = gameObject();
    const UiParts& parts = UiParts::Of(object);
    if (parts.sizeSource != this) return false;
    if (parts.fitter != nullptr) return true;
    return object.parent() != nullptr && UiParts::Of(*object.parent()).layout != nullptr;
}

Text::Need Text::NeedAt(float size, float width, float scale) const {
    TextStyle style = style_;
    style.size = size;
    const auto layout = UiResources::text()->Layout(text_, style, {width, kUnboundedHeight}, scale);
    return {layout->bounds.w / scale, layout->bounds.h / scale, layout->lineCount};
}

float Text::SizeIn(SizeF box, float scale) const {
    const float wanted = style_.size * sizeScale;
    // A rect sized from its text grows with it; nothing to fit.
    if (wanted <= style_.size || UiResources::text() == nullptr || SizesARect()) return wanted;
    // Grown, the text takes no more room than its box, or than it took at its own size where
    // that was more already (a line's gap above a tight box); a one-line label stays on one
    // line (a button's word broken in two reads worse than a smaller one).
    const Need own = NeedAt(style_.size, box.w, scale);
    const float roomW = std::max(box.w, own.w) + 0.5f;
    const float roomH = std::max(box.h, own.h) + 0.5f;
    for (float size = wanted; size > style_.size; size -= kFitStep * style_.size) {
        const Need need = NeedAt(size, box.w, scale);
        if (need.w <= roomW && need.h <= roomH && (own.lines > 1 || need.lines <= 1)) return size;
    }
    return style_.size;
}

std::shared_ptr<const TextLayout> Text::LayoutFor(Cached& cache, const TextStyle& style, SizeF box,
                                                  float scale) {
    if (cache.valid && cache.style == style && cache.box == box && cache.scale == scale) {
        return cache.layout;
    }
    TextSystem* system = UiResources::text();
    TextStyle fitted = style;
    fitted.size = SizeIn(box, scale > 0 ? scale : 1.0f);
    cache.layout = system ? system->Layout(text_, fitted, box, scale) : nullptr;
    cache.style = style;
    cache.box = box;
    cache.scale = scale;
    cache.valid = system != nullptr;
    return cache.layout;
}

Vec2 Text::PreferredSize(float width) {
    TextSystem* system = UiResources::text();
    if (system == nullptr || text_.empty()) return {};
    TextStyle style = ScaledStyle();
    if (attached()) {
        if (const auto* rect = gameObject().GetComponent<RectTransform>()) {
            const Rect r = rect->laidOutRect();
            style.size = SizeIn({r.width, r.height}, 1.0f);
        }
    }
    const SizeF size = system->Measure(text_, style, {width, kUnboundedHeight});
    return {size.w, size.h};
}

void Text::AppendDrawItems(const UiNode& node, const GraphicPaint& paint,
                           std::vector<DrawItem>& out) {
    if (node.rect == nullptr || text_.empty()) return;
    const Rect r = node.rect->laidOutRect();
    TextStyle style = ScaledStyle();
    style.color = color();
    if (paint.replaceColor) {
        style.color = *paint.replaceColor;
        style.color.a = static_cast<std::uint8_t>(style.color.a * (color().a / 255.0f) + 0.5f);
    }
    Cached& cache = paint.replaceColor ? shadow_ : own_;
    auto layout = LayoutFor(cache, style, {r.width, r.height}, node.canvasScale);
    if (!layout || layout->quads.empty()) return;
    Color tint = paint.tint;
    tint.a = static_cast<std::uint8_t>(tint.a * node.alpha + 0.5f);
    if (tint.a == 0 || style.color.a == 0) return;
    const WindowPlacement at = PlaceInWindow(node, r, paint.offset);
    const float scale = node.canvasScale > 0 ? node.world.ScaleX() / node.canvasScale : 1.0f;
    out.push_back(TextItem{layout, {at.box.x, at.box.y}, scale, tint, at.rotation, at.pivot});
}

}  // namespace engine
