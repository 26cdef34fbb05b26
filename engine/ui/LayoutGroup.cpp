/*
 * Setters for the layout settings, each handing the stored field and the new value to SetAndMark;
 * no positions are computed here.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/UiRevision.h"

namespace engine {
void LinearLayoutGroup::SetPadding(Padding padding) {
    SetAndMark(settings_.padding, padding);
}
void LinearLayoutGroup::SetSpacing(float spacing) {
    SetAndMark(settings_.spacing, spacing);
}
void LinearLayoutGroup::SetChildAlignment(ChildAlignment alignment) {
    SetAndMark(settings_.childAlignment, alignment);
}
// ArrangeLinear reads just the flag across the axis: width in a vertical group, height in a
// horizontal one.
void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    SetAndMark(settings_.controlChildWidth, width);
    SetAndMark(settings_.controlChildHeight, height);
}

void ContentSizeFitter::SetFit(Fit horizontal, Fit vertical) {
    SetAndMark(horizontal_, horizontal);
    SetAndMark(vertical_, vertical);
}

}  // namespace engine
