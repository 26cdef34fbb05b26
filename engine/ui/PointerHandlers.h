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

// A press on the object, and the end of that press (released anywhere, or turned into a drag).
class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEventData& data) = 0;

protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEventData& data) = 0;

protected:
    ~PointerUpHandler() = default;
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
