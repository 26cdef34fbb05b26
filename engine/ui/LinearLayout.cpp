/*
 * Computes the boxes of a row or column of children from plain sizes, keeping nothing between
 * calls. PreferredLinearSize adds sizes along the axis and takes the largest across it;
 * ArrangeLinear uses that total to find the leftover room, then walks the children in order with a
 * cursor.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

namespace engine {
namespace {

// 0 = start (left/top), 0.5 = centre, 1 = end (right/bottom) for each axis.
Vec2 AlignmentFraction(ChildAlignment a) {
    // The remainder is the column and the quotient the row: MiddleRight is 5, so 5 % 3 = 2 gives x
    // 1 and 5 / 3 = 1 gives y 0.5.
    const int index = static_cast<int>(a);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace

Vec2 PreferredLinearSize(const LinearLayoutSettings& settings,
                         const std::vector<Vec2>& childSizes) {
    const bool vertical = settings.axis == LayoutAxis::Vertical;
    float along = 0.0f;
    float across = 0.0f;
    for (const Vec2& size : childSizes) {
        along += vertical ? size.y : size.x;
        across = std::max(across, vertical ? size.x : size.y);
    }
    // One gap fewer than children: heights 20 and 30 with spacing 5 make 55. Without the empty
    // check the unsigned size() - 1 would wrap to a huge number.
    if (!childSizes.empty()) along += settings.spacing * static_cast<float>(childSizes.size() - 1);
    const float padX = settings.padding.left + settings.padding.right;
    const float padY = settings.padding.top + settings.padding.bottom;
    return vertical ? Vec2{across + padX, along + padY} : Vec2{along + padX, across + padY};
}

std::vector<ChildSlot> ArrangeLinear(const LinearLayoutSettings& settings, Vec2 groupSize,
                                     const std::vector<Vec2>& childSizes) {
    const bool vertical = settings.axis == LayoutAxis::Vertical;
    const Padding& pad = settings.padding;
    const Vec2 inner{groupSize.x - pad.left - pad.right, groupSize.y - pad.top - pad.bottom};
    const Vec2 align = AlignmentFraction(settings.childAlignment);
    const bool fillAcross = vertical ? settings.controlChildWidth : settings.controlChildHeight;

    const Vec2 content = PreferredLinearSize(settings, childSizes);
    // Padding comes off again because innerAlong does not include it either.
    const float contentAlong =
        vertical ? content.y - pad.top - pad.bottom : content.x - pad.left - pad.right;
    const float innerAlong = vertical ? inner.y : inner.x;
    const float innerAcross = vertical ? inner.x : inner.y;
    // Room of 100, content of 55 and middle alignment start the cursor at 22.5. Content longer
    // than the room starts at the leading edge whatever the alignment, since the leftover is held
    // at 0.
    float cursor = std::max(0.0f, innerAlong - contentAlong) * (vertical ? align.y : align.x);

    std::vector<ChildSlot> slots;
    slots.reserve(childSizes.size());
    for (const Vec2& original : childSizes) {
        Vec2 size = original;
        // The conditional names one of size's own fields, so this assigns to it; a filled child
        // then gets offsetAcross 0.
        if (fillAcross) (vertical ? size.x : size.y) = innerAcross;
        const float sizeAcross = vertical ? size.x : size.y;
        // Not held at 0, unlike the cursor: a centred child 120 across in 100 of room starts at
        // -10 and sticks out on both sides.
        const float offsetAcross = (innerAcross - sizeAcross) * (vertical ? align.x : align.y);
        ChildSlot slot{0.0f, 0.0f, size};
        if (vertical) {
            slot.left = pad.left + offsetAcross;
            slot.top = pad.top + cursor;
            cursor += size.y + settings.spacing;
        } else {
            slot.left = pad.left + cursor;
            slot.top = pad.top + offsetAcross;
            cursor += size.x + settings.spacing;
        }
        slots.push_back(slot);
    }
    return slots;
}

}  // namespace engine
