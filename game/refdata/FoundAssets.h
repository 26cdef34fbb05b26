#pragma once
// What the asset lookups hand back until the engine turns them into live objects: the asset
// path asked for and the file found for it (templates also carry their JSON text).
#include <filesystem>
#include <string>

namespace game {

// A view template (window, prefab): JSON text.
struct TemplateAsset {
    std::string path;
    std::filesystem::path file;
    std::string text;
};

// A sprite or a sound clip. A sprite drawn by the UI (an animal picture) has no file.
struct MediaAsset {
    std::string path;
    std::filesystem::path file;
};

}  // namespace game
