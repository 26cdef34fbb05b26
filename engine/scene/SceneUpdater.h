#pragma once
// The per-frame passes over the components of the scene, called by the host: Start and
// Update, LateUpdate, and the application focus and quit notifications. Each pass visits the
// components that are enabled and active when it begins, in tree order (roots in order, each
// object before its children, components in the order they were added), and skips any that
// stopped being so meanwhile. Components added during a pass join the next one.
namespace engine {

class Component;

class SceneUpdater {
public:
    // Start (the first time) then Update for each component.
    static void Update();
    // Only components whose Start has run.
    static void LateUpdate();
    static void ApplicationFocus(bool hasFocus);
    static void ApplicationQuit();

    // False once a started component's default hook has run: it has none to call.
    static bool MayUpdate(const Component& component);
    static bool MayLateUpdate(const Component& component);
};

}  // namespace engine
