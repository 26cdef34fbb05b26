#pragma once
// The merge pictures "Fusion/animal<a>_<b>", composed from the two parents' pictures: the
// first large on the left, the second smaller on the right, over a band whose colour comes
// from the ordered pair, so a pair and its reverse (the skin) never look alike.
#include <functional>
#include <optional>
#include <utility>

#include "engine/assets/SpriteProvider.h"
#include "engine/render/Color.h"

namespace game {

class FusionSpriteProvider final : public engine::SpriteProvider {
public:
    static constexpr int kSide = 128;
    // The picture of an animal by its ID (normally the sprite store's "animal/animal<ID>").
    using AnimalPictures = std::function<std::optional<engine::Sprite>(int animalId)>;

    explicit FusionSpriteProvider(AnimalPictures animals) : animals_(std::move(animals)) {}

    bool Knows(std::string_view name) const override { return ParseName(name).has_value(); }
    std::optional<engine::Sprite> Make(std::string_view name) override;

    // The two IDs of "Fusion/animal<a>_<b>", in order; none for any other name.
    static std::optional<std::pair<int, int>> ParseName(std::string_view name);
    static engine::Color BandColor(int first, int second);

private:
    AnimalPictures animals_;
};

}  // namespace game
