#pragma once
// Reads PNG and SVG files (anything SDL_image reads) into images.
#include <filesystem>
#include <optional>

#include "engine/assets/Sprite.h"

namespace engine {

// The whole file as a sprite. An SVG keeps its declared size as the native size and is
// rasterised at `svgScale` times that. None (error logged) when the file cannot be read.
std::optional<Sprite> LoadSpriteFile(const std::filesystem::path& path, float svgScale);

}  // namespace engine
