#pragma once
// A scroll view: moves its content (a direct child, named by `contentPath`) inside its own
// rect, which clips what lies below it. The content is kept inside the view after every
// layout pass (a content smaller than the view rests at its top-left), so code may set the
// content's anchored position anywhere and gets the nearest allowed place. An optional
// indicator child (named by `indicatorPath`) shows with its child "Thumb" which part of the
// content is in view, while the content is larger than the view.
#include <string>

#include "engine/scene/Ref.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class GameObject;
class RectTransform;

class ScrollRect final : public CopyableComponent<ScrollRect, UiComponent> {
public:
    const std::string& contentPath() const { return contentPath_; }
    void SetContentPath(std::string path);
    // The direct child named by contentPath, found on first use (and again after the path
    // changed or the child went away); nullptr, logged once, when there is none.
    RectTransform* content() const;

    const std::string& indicatorPath() const { return indicatorPath_; }
    void SetIndicatorPath(std::string path) { indicatorPath_ = std::move(path); }

    bool horizontal() const { return horizontal_; }
    bool vertical() const { return vertical_; }
    void SetAxes(bool horizontal, bool vertical);
    // Canvas units moved per wheel step.
    float wheelStep() const { return wheelStep_; }
    void SetWheelStep(float units) { wheelStep_ = units; }

    // 0..1 on each axis: x 0 = left end shown, y 1 = top end shown. A content that fits the
    // view reads 0 (x) and 1 (y).
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    // Moves the content the least that puts `child` (a descendant of the content) wholly in
    // view on the scrolled axes, with `margin` units around it where the content reaches;
    // one larger than the view shows its start.
    void ScrollToShow(const RectTransform& child, float margin = 0.0f);

    // Pointer input (the event system): a drag by window pixels (y down), a wheel turn by
    // steps (positive: towards the top, and to the right). A list that scrolls only sideways
    // takes the ordinary wheel too: up shows its start.
    void DragBy(Vec2 windowPixels);
    void Wheel(float steps, float sidewaysSteps = 0.0f);

    // Layout pass: move the content back inside the view; true when it moved.
    bool ClampContent();
    // Layout pass, after ClampContent: places the indicator's thumb; the indicator to lay
    // out again, or nullptr when there is none.
    GameObject* UpdateIndicator();

    ScrollRect() = default;
    // A copy finds its own content among its own children.
    ScrollRect(const ScrollRect& other);

private:
    // How far the content may move from where it is, per axis, keeping it inside the view.
    struct Range {
        Vec2 min;
        Vec2 max;
    };
    Range AllowedOffsets() const;
    void MoveContent(Vec2 canvasUnits);

    std::string contentPath_ = "Content";
    std::string indicatorPath_;
    mutable Ref<RectTransform> content_;
    mutable std::string foundPath_;  // the path content_ was looked up by
    bool horizontal_ = false;
    bool vertical_ = true;
    float wheelStep_ = 60.0f;
};

}  // namespace engine
