#pragma once
// The arithmetic of vertical and horizontal layout groups, on plain sizes: where each child
// goes inside the group's rect, and how large the group wants to be.
#include <vector>

#include "engine/ui/Geometry.h"

namespace engine {

enum class LayoutAxis { Horizontal, Vertical };

// Where leftover room goes: the first word is the vertical side, the second the horizontal;
// listed in rows of three (upper, middle, lower), which the arithmetic relies on.
enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const Padding&, const Padding&) = default;
};

struct LinearLayoutSettings {
    LayoutAxis axis = LayoutAxis::Vertical;
    Padding padding;
    float spacing = 0.0f;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;
    // A controlled size is set by the group: across the axis the child fills the inner room,
    // along the axis it takes its preferred size.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
};

// One laid-out child: its box measured from the group's top-left corner, x right and y down.
struct ChildSlot {
    float left = 0.0f;
    float top = 0.0f;
    Vec2 size;
};

// Boxes for children of the given (preferred or current) sizes inside a group of `groupSize`.
std::vector<ChildSlot> ArrangeLinear(const LinearLayoutSettings& settings, Vec2 groupSize,
                                     const std::vector<Vec2>& childSizes);
// The group's preferred size: its padding around the children placed edge to edge with spacing.
Vec2 PreferredLinearSize(const LinearLayoutSettings& settings, const std::vector<Vec2>& childSizes);

}  // namespace engine
