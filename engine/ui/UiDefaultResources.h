#pragma once
// The text system and sprite store the game's UI uses, made once for the process and handed to
// UiResources: the system's Chinese-capable font and sprites from the asset root's SVG and PNG
// files.

namespace engine {

class UiDefaultResources {
public:
    // Does nothing when UiResources already has a text system.
    static void Install();
};

}  // namespace engine
