/*
 * Composes a merge picture from two animal pictures fetched through the callback given at
 * construction. The name yields an ordered pair, and the band, the first animal and the second are
 * painted in that order onto a new image. If either animal has no picture, Make logs it and
 * returns nothing.
 */
#include "game/art/FusionSpriteProvider.h"

#include <string>

#include "engine/assets/SpritePainting.h"
#include "engine/core/Log.h"
#include "game/art/AssetNames.h"

namespace game {

using namespace engine;

namespace {

constexpr std::string_view kPrefix = "Fusion/animal";

RectF Square(float x, float y, float side) {
    return {x, y, side, side};
}

}  // namespace

std::optional<std::pair<int, int>> FusionSpriteProvider::ParseName(std::string_view name) {
    if (!name.starts_with(kPrefix)) return std::nullopt;
    name.remove_prefix(kPrefix.size());
    // Splits at the first underscore: "3_1" gives 3 and 1, while "3_1_2" fails because "1_2" is
    // not a whole number.
    const std::size_t cut = name.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    const auto first = ParsePositiveId(name.substr(0, cut));
    const auto second = ParsePositiveId(name.substr(cut + 1));
    if (!first || !second) return std::nullopt;
    return std::pair{*first, *second};
}

// A hash of the ordered pair picks the hue, so (a, b) and (b, a) get different bands.
Color FusionSpriteProvider::BandColor(int first, int second) {
    // Unsigned 32-bit arithmetic wraps on overflow, so a pair gets the same hash on each run.
    std::uint32_t h = static_cast<std::uint32_t>(first) * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(second) + 0x7F4A7C15u + (h << 6) + (h >> 2);
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    // Gives 3600 hue steps from 0 up to but not including 1; a remainder of 900 becomes 0.25.
    // Different pairs can share a step.
    return HueColor((h % 3600) / 3600.0, 0.45, 0.95);
}

std::optional<Sprite> FusionSpriteProvider::Make(std::string_view name) {
    const auto pair = ParseName(name);
    if (!pair) return std::nullopt;
    const auto big = animals_(pair->first);
    const auto small = animals_(pair->second);
    if (!big || !small) {
        // Names one animal only: the first when both are missing.
        Log::Error("SPRITE: no picture of animal " +
                   std::to_string(big ? pair->second : pair->first) + " for " + std::string(name));
        return std::nullopt;
    }
    auto picture = Image::Create(kSide, kSide);
    if (!picture) return std::nullopt;
    PaintItems(
        *picture,
        {
            FillItem{.rect = {0, 78, kSide, 34}, .color = BandColor(pair->first, pair->second)},
            SpriteItem{.image = big->image, .source = big->source, .dest = Square(0, 10, 92)},
            SpriteItem{.image = small->image, .source = small->source, .dest = Square(70, 52, 58)},
        });
    return Sprite{picture, {0, 0, kSide, kSide}, {kSide, kSide}};
}

}  // namespace game
