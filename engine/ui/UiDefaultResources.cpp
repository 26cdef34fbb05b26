/*
 * Builds one text system and one sprite store, keeps them in a holder that is never freed, and
 * hands UiResources plain pointers to them.
 */
#include "engine/ui/UiDefaultResources.h"

#include <memory>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/SpriteStore.h"
#include "engine/assets/TextSystem.h"
#include "engine/ui/UiResources.h"

namespace engine {
namespace {

struct Defaults {
    std::unique_ptr<TextSystem> text;
    std::unique_ptr<SpriteStore> sprites;
};

// Kept to the end of the process, like the widgets that point at them.
Defaults& Held() {
    static Defaults* held = new Defaults();
    return *held;
}

}  // namespace

void UiDefaultResources::Install() {
    // Only the text system is tested, so a host that set its own keeps its sprite store setting
    // too, even a null one.
    if (UiResources::text() != nullptr) return;
    Defaults& held = Held();
    held.text = std::make_unique<TextSystem>(TextSystem::FindDefaultFont());
    held.sprites = std::make_unique<SpriteStore>();
    held.sprites->SetFileResolver(
        [](std::string_view name) { return AssetRoot::Resolve(name, AssetKind::Sprite); });
    UiResources::Set(held.text.get(), held.sprites.get());
}

}  // namespace engine
