#pragma once
// A text widget: content, size, colour, alignment, wrapping, line spacing and the rich-text
// tags of the text system, set inside its rect. The layout is kept until the text, its style,
// its box or the canvas scale changes; an unchanged label costs nothing to draw again.
#include <memory>
#include <string>

#include "engine/assets/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class Text final : public CopyableComponent<Text, Graphic>, public PreferredSizeSource {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    float fontSize() const { return style_.size; }
    void SetFontSize(float size);
    HAlign horizontalAlignment() const { return style_.horizontal; }
    VAlign verticalAlignment() const { return style_.vertical; }
    void SetAlignment(HAlign horizontal, VAlign vertical);
    bool wrap() const { return style_.wrap; }
    void SetWrap(bool wrap);
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool richText() const { return style_.richText; }
    void SetRichText(bool rich);

    Vec2 PreferredSize(float width) override;
    void AppendDrawItems(const UiNode& node, const GraphicPaint& paint,
                         std::vector<DrawItem>& out) override;

private:
    struct Cached {
        std::shared_ptr<const TextLayout> layout;
        TextStyle style;
        SizeF box;
        float scale = 0.0f;
        bool valid = false;
    };
    std::shared_ptr<const TextLayout> LayoutFor(Cached& cache, const TextStyle& style, SizeF box,
                                                float scale);
    // A new text or style: laid out again only where the text sizes a rect.
    void Changed();
    bool SizesARect() const;

    std::string text_;
    TextStyle style_;
    Cached own_;
    Cached shadow_;  // the same text in a shadow's colour
};

}  // namespace engine
