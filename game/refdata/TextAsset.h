#pragma once
// A text asset as the loader hands it on: its name (the file name without extension, for
// example "floor") and its whole text.
#include <string>

namespace game {

struct TextAsset {
    std::string name;
    std::string text;
};

}  // namespace game
