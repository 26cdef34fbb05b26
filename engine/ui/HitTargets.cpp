#include "engine/ui/HitTargets.h"

#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneChanges.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiRevision.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

struct WatchedRect {
    const RectTransform* rect = nullptr;
    Rect laidOut;
    bool clips = false;  // a scroll view's: the clip boxes of the targets inside it follow it
};

struct Gathered {
    bool valid = false;
    std::vector<UiNode> targets;  // in draw order: the last that holds a point is on top
    // Every transform on or above a target, once: the targets' world maps are made of these.
    std::vector<const Transform*> chains;
    std::vector<WatchedRect> rects;  // of the targets and of the scroll views around them
    // What the targets were last known good for.
    std::uint64_t structure = 0;
    std::uint64_t hits = 0;
    std::uint64_t layout = 0;
    std::uint64_t transforms = 0;
    std::uint64_t revision = 0;
    std::uint64_t gathers = 0;
};

Gathered& State() {
    static Gathered state;
    return state;
}

bool IsTarget(const UiNode& node) {
    for (const Graphic* graphic : node.parts->graphics) {
        if (graphic->enabled() && graphic->raycastTarget()) return true;
    }
    return false;
}

class GatherVisitor final : public UiVisitor {
public:
    explicit GatherVisitor(Gathered& into) : into_(into) {}

    bool Enter(const UiNode& node) override {
        if (!node.blocksRaycasts) return false;
        if (node.rect == nullptr) return true;
        if (const auto* scroll = node.parts->scroll; scroll && scroll->enabled())
            into_.rects.push_back({node.rect, node.rect->laidOutRect(), true});
        if (!IsTarget(node)) return true;
        into_.targets.push_back(node);
        into_.rects.push_back({node.rect, node.rect->laidOutRect(), false});
        // Chains share their upper part: stop where one gathered before joins.
        for (const GameObject* o = node.object; o != nullptr; o = o->parent()) {
            if (!seen_.insert(&o->transform()).second) break;
            into_.chains.push_back(&o->transform());
        }
        return true;
    }

private:
    Gathered& into_;
    std::unordered_set<const Transform*> seen_;
};

void Gather(Gathered& state) {
    state.targets.clear();
    state.chains.clear();
    state.rects.clear();
    GatherVisitor visitor(state);
    UiWalker::Walk(visitor);
    state.valid = true;
    state.structure = SceneChanges::Structure();
    state.hits = UiRevision::Hits();
    ++state.revision;
    ++state.gathers;
}

bool AnyChainMoved(const Gathered& state) {
    for (const Transform* transform : state.chains) {
        if (transform->ChangedAt() > state.transforms) return true;
    }
    return false;
}

// Follows moves and resizes in place: a flying target is placed again alone, without a walk.
// False when a scroll view changed size, which the clips of everything inside it follow.
bool FollowMoves(Gathered& state) {
    bool moved = false;
    for (WatchedRect& watched : state.rects) {
        if (watched.rect->laidOutRect() == watched.laidOut) continue;
        if (watched.clips) return false;
        watched.laidOut = watched.rect->laidOutRect();
        moved = true;
    }
    if (AnyChainMoved(state)) {
        for (UiNode& node : state.targets) {
            if (node.object->transform().ChainChangedAt() <= state.transforms) continue;
            std::optional<UiNode> now = UiWalker::NodeOf(*node.object);
            if (!now) return false;
            node = *now;
            moved = true;
        }
    }
    if (moved) ++state.revision;
    return true;
}

// Brings the targets up to date. The tree's shape is checked first: the pointers kept are only
// read while no object or component has gone.
const Gathered& Current() {
    UiLayout::Ensure();
    Gathered& state = State();
    const bool sameTree = state.valid && state.structure == SceneChanges::Structure() &&
                          state.hits == UiRevision::Hits();
    const bool still =
        state.transforms == SceneChanges::Transforms() && state.layout == UiRevision::Layout();
    if (!sameTree || (!still && !FollowMoves(state))) Gather(state);
    state.transforms = SceneChanges::Transforms();
    state.layout = UiRevision::Layout();
    return state;
}

bool InBox(PointF point, const RectF& box) {
    return point.x >= box.x && point.x < box.Right() && point.y >= box.y && point.y < box.Bottom();
}

}  // namespace

GameObject* HitTargets::At(PointF window) {
    const Gathered& state = Current();
    for (auto it = state.targets.rbegin(); it != state.targets.rend(); ++it) {
        const UiNode& node = *it;
        if (node.clip && !InBox(window, *node.clip)) continue;
        Vec2 local;
        if (node.ToLocal(window, local) && node.rect->laidOutRect().Contains(local))
            return node.object;
    }
    return nullptr;
}

std::uint64_t HitTargets::Revision() {
    return Current().revision;
}

std::uint64_t HitTargets::Gathers() {
    return State().gathers;
}

void HitTargets::ResetForTests() {
    Gathered& state = State();
    state.valid = false;
    state.targets.clear();
    state.chains.clear();
    state.rects.clear();
}

}  // namespace engine
