#pragma once
// Visits the active UI objects in draw order: the canvases by sort order, each canvas's
// objects parent before children, siblings in order; an object carrying a canvas of its own
// is left for that canvas's turn.
#include "engine/ui/UiNode.h"

namespace engine {

class UiVisitor {
public:
    // Before the object's children; false skips them (and Leave).
    virtual bool Enter(const UiNode& node) = 0;
    // After its children.
    virtual void Leave(const UiNode& /*node*/) {}

protected:
    ~UiVisitor() = default;
};

class UiWalker {
public:
    // Lays out first when needed (UiLayout::Ensure).
    static void Walk(UiVisitor& visitor);
    // The node of one object as the walk would see it; none when it is not shown.
    static std::optional<UiNode> NodeOf(GameObject& object);
    // The node's rect as an upright window-pixel box (what a scroll view shows through).
    static RectF WindowBox(const UiNode& node);
};

}  // namespace engine
