#pragma once
// Small UI trees for the UI tests: a root canvas of a chosen window size and rect children.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

inline GameObject& MakeCanvas(Vec2 screen = Canvas::kDefaultReference,
                              std::string name = "UIRoot") {
    Canvas::SetScreenSize(screen);
    GameObject& root = Scene::CreateGameObject(std::move(name));
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    return root;
}

inline GameObject& MakeRect(GameObject& parent, std::string name, RectSpec placement = {}) {
    GameObject& object = Scene::CreateGameObject(std::move(name), &parent);
    object.AddComponent<RectTransform>().SetSpec(placement);
    return object;
}

inline RectSpec Sized(Vec2 size, Vec2 position = {}) {
    RectSpec placement;
    placement.sizeDelta = size;
    placement.anchoredPosition = position;
    return placement;
}

// Anchored and pivoted at the middle of the parent's top edge.
inline RectSpec TopAnchored(Vec2 size, Vec2 position = {}) {
    RectSpec placement = Sized(size, position);
    placement.anchorMin = placement.anchorMax = placement.pivot = {0.5f, 1};
    return placement;
}

inline RectSpec Stretch() {
    RectSpec placement;
    placement.anchorMin = {0, 0};
    placement.anchorMax = {1, 1};
    placement.sizeDelta = {0, 0};
    return placement;
}

inline RectTransform& RectOf(GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

}  // namespace engine::test

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiImage.h"

namespace engine::test {

// A plain image (a raycast target).
inline GameObject& MakeImageAt(GameObject& parent, std::string name, RectSpec placement) {
    GameObject& object = MakeRect(parent, std::move(name), placement);
    object.AddComponent<UiImage>();
    return object;
}
inline GameObject& MakeImage(GameObject& parent, std::string name, Vec2 size, Vec2 position = {}) {
    return MakeImageAt(parent, std::move(name), Sized(size, position));
}

// A layer canvas filling its root, as the four window layers are.
inline GameObject& MakeLayer(GameObject& root, std::string name, int sortOrder) {
    GameObject& layer = MakeRect(root, std::move(name), Stretch());
    layer.AddComponent<Canvas>().SetSortOrder(sortOrder);
    return layer;
}

// Window pixels of a canvas point on a 1080 x 1920 window (scale 1): y flips.
inline PointF WindowPoint(Vec2 canvas) {
    return {540.0f + canvas.x, 960.0f - canvas.y};
}

inline void Press(Vec2 canvas, int pointer = 0) {
    const PointF p = WindowPoint(canvas);
    EventSystem::Handle({PointerEvent::Kind::Down, p.x, p.y, 0, 0, pointer});
}
inline void MoveTo(Vec2 canvas, int pointer = 0) {
    const PointF p = WindowPoint(canvas);
    EventSystem::Handle({PointerEvent::Kind::Move, p.x, p.y, 0, 0, pointer});
}
inline void Release(Vec2 canvas, int pointer = 0) {
    const PointF p = WindowPoint(canvas);
    EventSystem::Handle({PointerEvent::Kind::Up, p.x, p.y, 0, 0, pointer});
}
inline void Tap(Vec2 canvas) {
    Press(canvas);
    Release(canvas);
}

}  // namespace engine::test
