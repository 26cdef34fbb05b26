#pragma once
// Draws sprites that have no file (the animal and merge pictures) when first asked for.
#include <optional>
#include <string_view>

#include "engine/assets/Sprite.h"

namespace engine {

class SpriteProvider {
public:
    virtual ~SpriteProvider() = default;
    // Whether the name is one of this provider's; the store asks nobody else for it then.
    virtual bool Knows(std::string_view name) const = 0;
    // The sprite for a known name; none (with a logged reason) when it cannot be drawn.
    virtual std::optional<Sprite> Make(std::string_view name) = 0;
};

}  // namespace engine
