#pragma once
// Where a font lives: its file and, in a collection (.ttc), which face.
#include <filesystem>
#include <string>

namespace engine {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;
    std::string family;
};

}  // namespace engine
