#pragma once
// A surface the UI is drawn on. A canvas with no canvas above it is a root: it covers the
// whole window, in canvas units of a portrait reference resolution scaled to the window so
// that the whole reference area stays visible (the scale is the smaller of window width /
// reference width and window height / reference height; the other axis gets extra room).
// A canvas below another one is a layer: it is laid out like any rect, and every canvas is
// drawn on its own, in order of sortOrder (ties in tree order), lowest first.
// World space under a root canvas is window pixels with the origin at the bottom-left corner
// and y up (the root sits at the window's centre, scaled by the scale factor).
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Canvas final : public CopyableComponent<Canvas, UiComponent> {
public:
    static constexpr Vec2 kDefaultReference{1080.0f, 1920.0f};

    int sortOrder() const { return sortOrder_; }
    void SetSortOrder(int order);
    Vec2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 size);

    // The window the root canvases fill, in pixels (the host sets the renderer's size).
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);
    // Window pixels per canvas unit for a root canvas.
    float ScaleFactor() const;
    // True when no ancestor carries a canvas.
    bool IsRoot() const;

    // Live canvases in the order they are drawn (roots' subtrees included).
    static std::vector<Canvas*> InDrawOrder();

    ~Canvas() override;

protected:
    void Awake() override;

private:
    int sortOrder_ = 0;
    Vec2 reference_ = kDefaultReference;
};

float CanvasScaleFactor(Vec2 screen, Vec2 reference);

}  // namespace engine
