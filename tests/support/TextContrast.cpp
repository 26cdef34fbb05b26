/*
 * Measures how well text stands out, working from colours that come from template fields or from
 * the pixels of a sprite. Translucent colours go through Over first, because Luminance and
 * Contrast ignore alpha.
 */
#include "support/TextContrast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/SpriteStore.h"
#include "support/ImageChecks.h"

namespace testsupport {

using engine::Color;

double Luminance(Color c) {
    // Undoes the sRGB curve for one channel: values up to 10 (10 / 255 is about 0.0392) take the
    // straight part, and 11 upwards the power.
    auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double Contrast(Color a, Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so argument order does not matter. White on black gives 1.05
    // / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Over(Color top, Color bottom) {
    auto mix = [&](std::uint8_t t, std::uint8_t b) {
        // White at alpha 128 over black gives 128 per channel. The bottom's own alpha is ignored
        // and the result is opaque.
        return static_cast<std::uint8_t>(std::lround((t * top.a + b * (255 - top.a)) / 255.0));
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255};
}

Color MainColour(const std::string& sprite) {
    // Results are kept by name for the whole process. A failed load is not stored, so each later
    // call tries again and reports again.
    static std::map<std::string, Color> known;
    if (const auto it = known.find(sprite); it != known.end()) return it->second;
    engine::SpriteStore store(1);
    const auto found = store.FromFile(engine::AssetRoot::Folder() / (sprite + ".svg"));
    EXPECT_TRUE(found) << sprite;
    if (!found) return Color::White();
    std::map<std::uint32_t, int> counts;
    const engine::Image& image = *found->image;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            const Color c = PixelAt(image, x, y);
            // Only full alpha counts, which leaves out blended edge pixels. The key packs the
            // channels as 0xRRGGBB.
            if (c.a == 255) ++counts[(std::uint32_t{c.r} << 16) | (c.g << 8) | c.b];
        }
    // The map is ordered by key and max_element keeps the first maximum, so a tie goes to the
    // smallest packed colour. With no opaque pixel the map is empty and white is used.
    const auto most = std::max_element(counts.begin(), counts.end(),
                                       [](auto& a, auto& b) { return a.second < b.second; });
    const Color main = most == counts.end()
                           ? Color::White()
                           : Color{std::uint8_t(most->first >> 16), std::uint8_t(most->first >> 8),
                                   std::uint8_t(most->first), 255};
    known[sprite] = main;
    return main;
}

const engine::TemplateComponent* Find(const engine::TemplateNode& node, const char* type) {
    for (const auto& c : node.components)
        if (c.type == type) return &c;
    return nullptr;
}

Color FieldColour(const engine::TemplateComponent& component) {
    if (!component.fields.contains("color")) return Color::White();
    return engine::ParseHexColor(component.fields["color"].get<std::string>())
        .value_or(Color::White());
}

}  // namespace testsupport
