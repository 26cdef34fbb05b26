#pragma once
// Contrast of text against what it is drawn on, as WCAG measures it, and the main colour of a
// shipped picture (the colour most of its opaque pixels have).
#include <string>

#include "engine/render/Color.h"
#include "engine/ui/TemplateNode.h"

namespace testsupport {

// WCAG relative luminance, 0 (black) to 1 (white).
double Luminance(engine::Color c);
// WCAG contrast ratio, 1 to 21.
double Contrast(engine::Color a, engine::Color b);
// `top` drawn over the opaque `bottom` with top's alpha.
engine::Color Over(engine::Color top, engine::Color bottom);
// The colour most opaque pixels of the picture have; the picture is a sprite name below the
// asset root ("Atlas/UI/panel"), read from its SVG. White when it cannot be read.
engine::Color MainColour(const std::string& sprite);

// A template node's first component of the type, or nullptr.
const engine::TemplateComponent* Find(const engine::TemplateNode& node, const char* type);
// A template component's "color" field; white when it has none or it cannot be read.
engine::Color FieldColour(const engine::TemplateComponent& component);

}  // namespace testsupport
