#pragma once
// Something a UI object shows: an image or a text. A graphic is drawn with its object and is
// what the pointer hits (when it is a raycast target).
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/UiNode.h"

namespace engine {

// How a graphic is drawn this time: as itself, or as a shadow (in one colour, moved).
struct GraphicPaint {
    Color tint = Color::White();        // multiplies the graphic's own colour
    std::optional<Color> replaceColor;  // a shadow's colour instead of the graphic's
    PointF offset;                      // window pixels
};

class Graphic : public UiComponent {
public:
    Color color() const { return color_; }
    void SetColor(Color color);
    // Whether the pointer can hit it (and so is stopped by it).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target);

    // Appends what it shows, placed as `node` says.
    virtual void AppendDrawItems(const UiNode& node, const GraphicPaint& paint,
                                 std::vector<DrawItem>& out) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
};

// The rect of `node` as a window-pixel box before rotation (which turns about `pivot`), and
// the clockwise on-screen angle.
struct WindowPlacement {
    RectF box;
    PointF pivot;
    float rotation = 0.0f;
};
WindowPlacement PlaceInWindow(const UiNode& node, const Rect& local, PointF offset);

// The colour a paint gives a graphic of colour `own` under group alpha `alpha`.
Color PaintedColor(Color own, const GraphicPaint& paint, float alpha);

}  // namespace engine
