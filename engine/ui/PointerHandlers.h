#pragma once
// What a component implements to hear the pointer. The event system finds the handler on the
// object that was hit or the nearest ancestor that has one.
#include "engine/render/Geometry.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;
    PointF position;  // window pixels, origin top left
};

class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEventData& data) = 0;

protected:
    ~PointerClickHandler() = default;
};

class PointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& data) = 0;

protected:
    ~PointerEnterHandler() = default;
};

class PointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEventData& data) = 0;

protected:
    ~PointerExitHandler() = default;
};

}  // namespace engine
