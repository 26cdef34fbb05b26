#pragma once
// The UI components of one object, looked up once and kept on the object until a component is
// added to it, destroyed or freed (the scene drops the object's cache then). The layout pass,
// the walk and the draw-list builder read these instead of searching every object's components
// several times a frame.
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class LinearLayoutGroup;
class PreferredSizeSource;
class RectTransform;
class ScrollRect;
class Shadow;

struct UiParts final : ObjectCache {
    // The first of each kind, as GetComponent finds it; enabled flags are checked by the user.
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    ScrollRect* scroll = nullptr;
    LinearLayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Button* button = nullptr;
    PreferredSizeSource* sizeSource = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<Shadow*> shadows;

    static const UiParts& Of(const GameObject& object);
};

}  // namespace engine
