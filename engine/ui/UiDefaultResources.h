#pragma once
// The text system and sprite store the game's UI uses, made once for the process and handed to
// UiResources: the system's Chinese-capable font and sprites from the asset root's SVG and PNG
// files. Pictures drawn in code come from providers the game adds at start-up.
#include <functional>

namespace engine {

class SpriteStore;
class TextSystem;

class UiDefaultResources {
public:
    // Adds sprite providers to the default store; the text system writes labels on pictures.
    using ProviderInstaller = std::function<void(SpriteStore& sprites, TextSystem& text)>;

    // Does nothing when UiResources already has a text system.
    static void Install();
    // Runs `installer` on the default store when it is made, or now when it already is.
    static void AddProviders(ProviderInstaller installer);
};

}  // namespace engine
