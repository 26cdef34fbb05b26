/*
 * Lays out the UI from the root canvases down, while the sizes that fitters and groups ask for are
 * gathered from the contents up. Ensure compares the UI and scene counters with those of the last
 * pass and calls Force when either moved. Within a pass each object is sized and placed before its
 * children, since they are placed inside its finished rect.
 */
#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiRevision.h"

namespace engine {
namespace {

struct LayoutState {
    std::uint64_t revision = 0;   // UiRevision::Layout laid out
    std::uint64_t structure = 0;  // SceneChanges::Structure laid out
    std::uint64_t passes = 0;
    bool running = false;
};

LayoutState& State() {
    static LayoutState state;
    return state;
}

void Mix(std::uint64_t& hash, std::uint64_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
}

bool Fits(const GameObject& object, bool horizontal) {
    const auto* fitter = UiParts::Of(object).fitter;
    if (fitter == nullptr || !fitter->enabled()) return false;
    return (horizontal ? fitter->horizontalFit() : fitter->verticalFit()) ==
           ContentSizeFitter::Fit::PreferredSize;
}

const LinearLayoutGroup* GroupOf(const GameObject& object) {
    const auto* group = UiParts::Of(object).layout;
    return group != nullptr && group->enabled() ? group : nullptr;
}

// The callers dereference each child's rect unchecked and pair children with sizes and slots by
// index, so this filter must give the same list each time within a pass.
std::vector<GameObject*> LaidOutChildren(const GameObject& object) {
    std::vector<GameObject*> children;
    for (const auto& child : object.children()) {
        if (child->activeSelf() && UiParts::Of(*child).rect != nullptr) {
            children.push_back(child.get());
        }
    }
    return children;
}

Vec2 PreferredSize(const GameObject& object, Vec2 current);

// The size a layout group counts for a child: preferred on the axes where the child fits its
// content or the group sizes it along its axis, its current size elsewhere.
Vec2 SizeForGroup(const GameObject& child, const LinearLayoutSettings& settings, Vec2 groupSize) {
    const auto& rt = *UiParts::Of(child).rect;
    const Vec2 current = ResolvedSize({0.0f, 0.0f, groupSize.x, groupSize.y}, rt.placement());
    const bool vertical = settings.axis == LayoutAxis::Vertical;
    // A control flag counts only along the group's own axis: in a vertical group controlChildWidth
    // changes nothing here, and the width is preferred only if the child's fitter asks for it.
    const bool wantWidth = Fits(child, true) || (!vertical && settings.controlChildWidth);
    const bool wantHeight = Fits(child, false) || (vertical && settings.controlChildHeight);
    // Leaving here spares a walk through the child's contents, which PreferredSize may make down
    // nested groups.
    if (!wantWidth && !wantHeight) return current;
    const Vec2 preferred = PreferredSize(child, current);
    return {wantWidth ? preferred.x : current.x, wantHeight ? preferred.y : current.y};
}

std::vector<Vec2> ChildSizes(const std::vector<GameObject*>& children,
                             const LinearLayoutSettings& settings, Vec2 groupSize) {
    std::vector<Vec2> sizes;
    sizes.reserve(children.size());
    for (const GameObject* child : children) {
        sizes.push_back(SizeForGroup(*child, settings, groupSize));
    }
    return sizes;
}

// What the object's content asks for when it is `current` large: its layout group's size, its
// text's size, or else the size it has.
Vec2 PreferredSize(const GameObject& object, Vec2 current) {
    // An enabled group wins over a text on the same object. Its children may have groups
    // themselves, so this recurses through SizeForGroup until it meets objects without one.
    if (const LinearLayoutGroup* group = GroupOf(object)) {
        return PreferredLinearSize(group->settings(),
                                   ChildSizes(LaidOutChildren(object), group->settings(), current));
    }
    if (PreferredSizeSource* source = UiParts::Of(object).sizeSource) {
        // A size source must also be a Component, because the cast's result is used unchecked to
        // read its enabled flag.
        if (dynamic_cast<Component*>(source)->enabled()) return source->PreferredSize(current.x);
    }
    return current;
}

void FitToContent(GameObject& object, RectTransform& rt, const Rect& parent) {
    const bool fitX = Fits(object, true);
    const bool fitY = Fits(object, false);
    if (!fitX && !fitY) return;
    const RectSpec placement = rt.placement();
    const Vec2 current = ResolvedSize(parent, placement);
    const Vec2 preferred = PreferredSize(object, current);
    // An axis that is not fitted gets its current size back, so the conversion to a size delta
    // leaves it as large as it was.
    const Vec2 wanted{fitX ? preferred.x : current.x, fitY ? preferred.y : current.y};
    rt.SetSizeDelta(SizeDeltaFor(parent, placement, wanted));
}

void ArrangeChildren(const GameObject& object, const LinearLayoutGroup& group, const Rect& own) {
    const std::vector<GameObject*> children = LaidOutChildren(object);
    const std::vector<ChildSlot> slots = ArrangeLinear(
        group.settings(), own.size(), ChildSizes(children, group.settings(), own.size()));
    for (std::size_t i = 0; i < children.size(); ++i) {
        auto& rt = *UiParts::Of(*children[i]).rect;
        const ChildSlot& slot = slots[i];
        const Vec2 pivot = rt.pivot();
        // Slots count down from the group's top left corner while y points up, hence the top left
        // anchors and the negated y. A slot at left 10, top 20, sized 100 by 40, with a centred
        // pivot gives the position (60, -40).
        rt.SetAnchorMin({0.0f, 1.0f});
        rt.SetAnchorMax({0.0f, 1.0f});
        rt.SetSizeDelta(slot.size);
        rt.SetAnchoredPosition(
            {slot.left + pivot.x * slot.size.x, -(slot.top + (1.0f - pivot.y) * slot.size.y)});
    }
}

void LayoutObject(GameObject& object, const Rect& parent) {
    const UiParts& parts = UiParts::Of(object);
    RectTransform* rt = parts.rect;
    // An object without a rect is transparent to layout: its children are placed in the rect of
    // the nearest ancestor that has one.
    if (rt == nullptr) {
        for (const auto& child : object.children()) LayoutObject(*child, parent);
        return;
    }
    // The order matters: fitting changes the size that PlaceIn resolves, arranging needs the
    // placed rect, and the children's own placing reads the anchors and sizes that arranging set.
    if (parts.fitter != nullptr) FitToContent(object, *rt, parent);
    if (rt->PlaceIn(parent)) UiRevision::Bump();
    if (parts.layout != nullptr && parts.layout->enabled()) {
        ArrangeChildren(object, *parts.layout, rt->laidOutRect());
    }
    for (const auto& child : object.children()) LayoutObject(*child, rt->laidOutRect());
    // Scrolling comes last because it works on content already laid out. An indicator handed back
    // is laid out once more, as the loop over the children is over.
    if (parts.scroll != nullptr) {
        parts.scroll->ClampContent();
        if (GameObject* indicator = parts.scroll->UpdateIndicator())
            LayoutObject(*indicator, rt->laidOutRect());
    }
}

void LayoutRootCanvas(Canvas& canvas) {
    GameObject& object = canvas.gameObject();
    const Vec2 screen = Canvas::ScreenSize();
    const float scale = canvas.ScaleFactor();
    // With a 1920 by 1080 window and a scale of 2 the canvas is 960 by 540 units, and its own rect
    // starts at (-480, -270), centred on the origin.
    const Vec2 units{screen.x / scale, screen.y / scale};
    Transform& t = object.transform();
    t.SetLocalScale({scale, scale, 1.0f});
    t.SetLocalRotationZ(0.0f);
    const Rect own{-units.x * 0.5f, -units.y * 0.5f, units.x, units.y};
    if (auto* rt = UiParts::Of(object).rect) {
        if (rt->PlaceAsRoot(units, screen * 0.5f)) UiRevision::Bump();
    } else {
        t.SetLocalPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    }
    if (const LinearLayoutGroup* group = GroupOf(object)) ArrangeChildren(object, *group, own);
    for (const auto& child : object.children()) LayoutObject(*child, own);
}

void LayoutAll() {
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        // A nested canvas is reached as a child of the objects above it, so starting from it too
        // would lay it out twice.
        if (canvas->IsRoot()) LayoutRootCanvas(*canvas);
    }
}

}  // namespace

std::uint64_t UiLayout::Ensure() {
    LayoutState& state = State();
    // A call made during a pass does not start another; it gets a key built from the counters as
    // they stand.
    if (!state.running &&
        (UiRevision::Layout() != state.revision || SceneChanges::Structure() != state.structure))
        Force();
    // A transform moved by a tween needs no new layout (rects sit in their parents' rects,
    // whatever those parents' positions), but it is seen.
    std::uint64_t key = state.structure;
    Mix(key, UiRevision::Current());
    Mix(key, SceneChanges::Transforms());
    return key;
}

void UiLayout::Force() {
    LayoutState& state = State();
    if (state.running) return;
    state.running = true;
    ++state.passes;
    LayoutAll();
    state.running = false;
    // Read after the pass, because the pass itself bumps the layout counter when a rect moves.
    // Values taken before it would make the next Ensure lay out again for the pass's own changes.
    state.revision = UiRevision::Layout();
    state.structure = SceneChanges::Structure();
}

std::uint64_t UiLayout::Passes() {
    return State().passes;
}

}  // namespace engine
