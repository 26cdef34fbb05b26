#pragma once
// Reads PNG and SVG files (anything SDL_image reads) into images.
#include <filesystem>

#include "engine/assets/Sprite.h"
#include "engine/core/Result.h"

namespace engine {

// The whole file as a sprite. An SVG keeps its declared size as the native size and is
// rasterised at `svgScale` times that. Fails with "SPRITE: cannot read <file>: <why>".
Result<Sprite> LoadSpriteFile(const std::filesystem::path& path, float svgScale);

}  // namespace engine
