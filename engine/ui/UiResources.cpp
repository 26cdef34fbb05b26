/*
 * Holds two borrowed process-wide pointers, null until Set, which also bumps the layout revision
 * because text sizes may change with them.
 */
#include "engine/ui/UiResources.h"

#include "engine/ui/UiRevision.h"

namespace engine {
namespace {
TextSystem* textSystem = nullptr;
SpriteStore* spriteStore = nullptr;
}  // namespace

TextSystem* UiResources::text() {
    return textSystem;
}
SpriteStore* UiResources::sprites() {
    return spriteStore;
}

void UiResources::Set(TextSystem* text, SpriteStore* sprites) {
    textSystem = text;
    spriteStore = sprites;
    UiRevision::Bump();
}

}  // namespace engine
