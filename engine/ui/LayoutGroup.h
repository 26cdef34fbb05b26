#pragma once
// Vertical and horizontal layout groups: the group places its active children one after the
// other (see LinearLayout.h), setting their anchors to its top-left corner. The layout pass
// (UiLayout) runs the arrangement.
#include "engine/ui/LinearLayout.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class LinearLayoutGroup : public UiComponent {
public:
    const LinearLayoutSettings& settings() const { return settings_; }
    void SetPadding(Padding padding);
    void SetSpacing(float spacing);
    void SetChildAlignment(ChildAlignment alignment);
    void SetControlChildSize(bool width, bool height);

protected:
    explicit LinearLayoutGroup(LayoutAxis axis) { settings_.axis = axis; }
    LinearLayoutGroup(const LinearLayoutGroup&) = default;

private:
    LinearLayoutSettings settings_;
};

class VerticalLayoutGroup final : public CopyableComponent<VerticalLayoutGroup, LinearLayoutGroup> {
public:
    VerticalLayoutGroup() : CopyableComponent(LayoutAxis::Vertical) {}
};

class HorizontalLayoutGroup final
    : public CopyableComponent<HorizontalLayoutGroup, LinearLayoutGroup> {
public:
    HorizontalLayoutGroup() : CopyableComponent(LayoutAxis::Horizontal) {}
};

// Sizes its own rect to its preferred size on the chosen axes: the size its layout group asks
// for, or else the size its text needs.
class ContentSizeFitter final : public CopyableComponent<ContentSizeFitter, UiComponent> {
public:
    enum class Fit { Unconstrained, PreferredSize };

    Fit horizontalFit() const { return horizontal_; }
    Fit verticalFit() const { return vertical_; }
    void SetFit(Fit horizontal, Fit vertical);

private:
    Fit horizontal_ = Fit::Unconstrained;
    Fit vertical_ = Fit::Unconstrained;
};

// What a widget that knows its own content size (a text) tells the layout pass.
class PreferredSizeSource {
public:
    // The size the content needs when it may be `width` units wide.
    virtual Vec2 PreferredSize(float width) = 0;

protected:
    ~PreferredSizeSource() = default;
};

}  // namespace engine
