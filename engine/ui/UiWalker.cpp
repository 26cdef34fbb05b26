/*
 * Turns the object tree into UiNodes, each derived from a copy of its parent's node, and hands
 * them to a visitor. Walk brings the layout up to date, then takes each canvas's node from NodeOf
 * and descends with Visit. NodeOf goes through the same ChildOf steps for one object, so both
 * routes agree. It runs no layout itself, so its caller needs laid-out rects already.
 */
#include "engine/ui/UiWalker.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"

namespace engine {
namespace {

// The node arrives with the parent's values. Alphas multiply, so 0.5 above and 0.5 here give 0.25,
// and a switch turned off above cannot be turned on again below.
void ApplyObject(UiNode& node, GameObject& object, const UiParts& parts) {
    node.object = &object;
    node.parts = &parts;
    node.rect = parts.rect;
    if (const auto* group = parts.group; group && group->enabled()) {
        node.alpha *= group->alpha();
        node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts();
        node.interactable = node.interactable && group->interactable();
    }
}

}  // namespace

// Needs a node with a rect. All four corners are mapped because rotation can make any of them the
// extreme one. The y flip swaps the ends: in a 600 px window, world y 100 to 300 becomes top 300,
// bottom 500.
RectF UiWalker::WindowBox(const UiNode& node) {
    const Rect r = node.rect->laidOutRect();
    const Vec2 corners[] = {r.min(), {r.max().x, r.y}, r.max(), {r.x, r.max().y}};
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (Vec2 corner : corners) {
        const PointF p = node.ToWindow(node.world.Apply(corner));
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

namespace {

// What a child inherits: the clip of a scroll view is added for everything below it.
UiNode ChildOf(const UiNode& parent, GameObject& child, const UiParts& childParts) {
    UiNode node = parent;
    if (parent.rect != nullptr) {
        // The scroll view is sought on the parent, so its own box does not clip it; nested views
        // leave the overlap of their boxes.
        if (const auto* scroll = parent.parts->scroll; scroll && scroll->enabled()) {
            const RectF box = UiWalker::WindowBox(parent);
            node.clip = parent.clip ? Intersect(*parent.clip, box) : box;
        }
    }
    node.world = parent.world * Affine2D::FromLocal(child.transform());
    ApplyObject(node, child, childParts);
    return node;
}

void Visit(UiVisitor& visitor, const UiNode& node) {
    if (!visitor.Enter(node)) return;
    for (const auto& child : node.object->children()) {
        // activeSelf is enough here, since NodeOf has already checked everything above the canvas.
        if (!child->activeSelf() || child->IsDestroyed()) continue;
        const UiParts& parts = UiParts::Of(*child);
        if (parts.canvas != nullptr && parts.canvas->enabled()) continue;
        Visit(visitor, ChildOf(node, *child, parts));
    }
    visitor.Leave(node);
}

}  // namespace

std::optional<UiNode> UiWalker::NodeOf(GameObject& object) {
    if (!object.activeInHierarchy() || object.IsDestroyed()) return std::nullopt;
    std::vector<GameObject*> chain;
    for (GameObject* o = &object; o != nullptr; o = o->parent()) chain.push_back(o);
    std::reverse(chain.begin(), chain.end());
    // Searching from the top finds the outermost enabled canvas, so a nested canvas inherits its
    // scale, opacity and clip.
    auto root = std::find_if(chain.begin(), chain.end(), [](GameObject* o) {
        const auto* canvas = UiParts::Of(*o).canvas;
        return canvas != nullptr && canvas->enabled();
    });
    if (root == chain.end()) return std::nullopt;

    UiNode node;
    node.windowHeight = Canvas::ScreenSize().y;
    node.canvasScale = UiParts::Of(**root).canvas->ScaleFactor();
    // Objects above the root canvas contribute their transforms but not their groups or scroll
    // views.
    for (auto it = chain.begin(); it != root; ++it) {
        node.world = node.world * Affine2D::FromLocal((*it)->transform());
    }
    node.world = node.world * Affine2D::FromLocal((*root)->transform());
    ApplyObject(node, **root, UiParts::Of(**root));
    for (auto it = root + 1; it != chain.end(); ++it) node = ChildOf(node, **it, UiParts::Of(**it));
    return node;
}

void UiWalker::Walk(UiVisitor& visitor) {
    UiLayout::Ensure();
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        if (!canvas->isActiveAndEnabled()) continue;
        if (auto node = NodeOf(canvas->gameObject())) Visit(visitor, *node);
    }
}

}  // namespace engine
