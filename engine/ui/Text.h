#pragma once
// A text widget: content, size, colour, alignment, wrapping, line spacing and the rich-text
// tags of the text system, set inside its rect. The layout is kept until the text, its style,
// its box or the canvas scale changes; an unchanged label costs nothing to draw again.
// Every text is set at its own size times one shared factor (the player's text size), so a
// larger text size needs no change to any template. A text in a fixed box grows only as far as
// the box holds it, never below its own size; a rect sized from its text grows with it.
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
    // The size as authored; it is set at up to fontSize() * SizeScale().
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

    // The factor every text's size is multiplied by (1 by default) as far as its box allows.
    // Changing it lays every text out again at the next frame.
    // NOTE: sizes given in rich-text tags are left as they stand.
    static void SetSizeScale(float scale);
    static float SizeScale();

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
    TextStyle ScaledStyle() const;
    struct Need {
        float w = 0;
        float h = 0;
        int lines = 0;
    };
    // The room the text takes at that size, wrapped in that width, and its lines, laid out
    // at `scale` pixels a unit (a small window can wrap a line more).
    Need NeedAt(float size, float width, float scale) const;
    // The size the text is set at in a box of its own rect's size.
    float SizeIn(SizeF box, float scale) const;
    // A new text or style: laid out again only where the text sizes a rect.
    void Changed();
    bool SizesARect() const;

    std::string text_;
    TextStyle style_;
    Cached own_;
    Cached shadow_;  // the same text in a shadow's colour
};

}  // namespace engine
