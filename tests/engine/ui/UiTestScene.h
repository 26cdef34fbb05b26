#pragma once
// Small UI trees for the UI tests: a root canvas of a chosen window size and rect children.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {

inline GameObject& MakeCanvas(Vec2 screen = Canvas::kDefaultReference, std::string name = "UIRoot") {
    Canvas::SetScreenSize(screen);
    GameObject& root = Scene::CreateGameObject(std::move(name));
    root.AddComponent<RectTransform>();
    root.AddComponent<Canvas>();
    return root;
}

inline GameObject& MakeRect(GameObject& parent, std::string name, RectSpec spec = {}) {
    GameObject& object = Scene::CreateGameObject(std::move(name), &parent);
    object.AddComponent<RectTransform>().SetSpec(spec);
    return object;
}

inline RectSpec Sized(Vec2 size, Vec2 position = {}) {
    RectSpec spec;
    spec.sizeDelta = size;
    spec.anchoredPosition = position;
    return spec;
}

inline RectSpec Stretch() {
    RectSpec spec;
    spec.anchorMin = {0, 0};
    spec.anchorMax = {1, 1};
    spec.sizeDelta = {0, 0};
    return spec;
}

inline RectTransform& RectOf(GameObject& object) { return *object.GetComponent<RectTransform>(); }

}  // namespace engine::test
