/*
 * Keeps a list of the canvases that have woken and sorts it on request into drawing order. Awake
 * adds a canvas and the destructor takes it out, so the raw pointers in the list do not outlive
 * what they point to. The window size is one value shared by all canvases, and scale factors are
 * worked out from it when asked for.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRevision.h"

namespace engine {
namespace {

std::vector<Canvas*>& Registered() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Vec2& Screen() {
    static Vec2 screen = Canvas::kDefaultReference;
    return screen;
}

// The position of an object in a depth-first walk, as the list of sibling indices.
std::vector<int> TreePath(const GameObject& object) {
    std::vector<int> path;
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        path.push_back(o->GetSiblingIndex());
    }
    // The climb gathered indices from the object upwards; comparing paths needs the root's index
    // first.
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace

float CanvasScaleFactor(Vec2 screen, Vec2 reference) {
    // Keeps the division below from meeting zero. For example, a 540 x 1920 window with a 1080 x
    // 1920 reference gives min(0.5, 1) = 0.5.
    if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Canvas::~Canvas() {
    auto& all = Registered();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    UiRevision::Bump();
}

void Canvas::Awake() {
    UiComponent::Awake();
    Registered().push_back(this);
    UiRevision::Bump();
}

void Canvas::SetSortOrder(int order) {
    if (SetAndMark(sortOrder_, order)) UiRevision::BumpHits();
}
void Canvas::SetReferenceResolution(Vec2 size) {
    SetAndMark(reference_, size);
}

Vec2 Canvas::ScreenSize() {
    return Screen();
}
void Canvas::SetScreenSize(Vec2 pixels) {
    SetAndMark(Screen(), pixels);
}

float Canvas::ScaleFactor() const {
    return CanvasScaleFactor(Screen(), reference_);
}

bool Canvas::IsRoot() const {
    for (const GameObject* o = gameObject().parent(); o != nullptr; o = o->parent()) {
        if (o->GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

std::vector<Canvas*> Canvas::InDrawOrder() {
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* canvas : Registered()) {
        // A destroyed canvas stays registered until its destructor runs.
        if (canvas->IsDestroyed() || canvas->gameObject().IsDestroyed()) continue;
        keyed.emplace_back(TreePath(canvas->gameObject()), canvas);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        if (a.second->sortOrder() != b.second->sortOrder()) {
            return a.second->sortOrder() < b.second->sortOrder();
        }
        // Paths compare index by index, a prefix first: {0, 1}, then its child {0, 1, 0}, then {0,
        // 2}.
        return a.first < b.first;
    });
    std::vector<Canvas*> ordered;
    for (auto& [path, canvas] : keyed) ordered.push_back(canvas);
    return ordered;
}

}  // namespace engine
