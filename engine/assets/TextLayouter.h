#pragma once
// Sets a text into lines of glyph quads from the glyphs its faces cached: explicit line
// breaks, wrapping at the box width (between any two Chinese characters, at spaces between
// Latin words, inside a word only when it is wider than the box, and then after a path's "/"
// where there is one), alignment, rich text.
#include <string_view>

#include "engine/assets/FontFace.h"
#include "engine/assets/TextStyle.h"
#include "engine/render/TextLayout.h"

namespace engine {

// The faces a layout draws from, one per pixel size.
class FaceSource {
public:
    virtual ~FaceSource() = default;
    // Null when there is no font (the text is then left out).
    virtual FontFace* FaceFor(int pixelSize) = 0;
};

// `box` and every size (the style's and those in tags) are in units; `scale` turns units into
// pixels. The result is in pixels, relative to the box's top-left corner.
TextLayout LayoutText(FaceSource& faces, std::string_view text, const TextStyle& style, SizeF box,
                      float scale);

}  // namespace engine
