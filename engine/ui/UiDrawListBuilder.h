#pragma once
// Turns the UI into the renderer's draw list: canvases in order, each object's shadows then
// graphics, children over their parent, scroll views clipping what lies below them. The list
// is rebuilt, and its revision moved on, only when something that is seen changed; otherwise
// it is left alone and the renderer skips the frame.
#include <cstdint>
#include <optional>

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;

// The colour the object's first enabled graphic is drawn with: its own colour under its
// button's tint and the groups' opacity. None when it is not shown or has no graphic.
std::optional<Color> DrawnColor(GameObject& object);

class UiDrawListBuilder {
public:
    // True when the list was rebuilt.
    bool Build(DrawList& list);
    // The next Build rebuilds whatever changed (a new renderer, a lost device).
    void Invalidate() { built_ = false; }

private:
    std::uint64_t lastKey_ = 0;
    bool built_ = false;
};

}  // namespace engine
