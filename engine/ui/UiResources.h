#pragma once
// The text system and sprite store the widgets draw from. The host sets them at start-up;
// until then (and in tests that do not need them) texts lay out nothing and sprites are absent.
namespace engine {

class SpriteStore;
class TextSystem;

class UiResources {
public:
    static TextSystem* text();
    static SpriteStore* sprites();
    // Not owned; pass nullptr to forget them.
    static void Set(TextSystem* text, SpriteStore* sprites);
};

}  // namespace engine
