/*
 * Builds the process-wide text system and sprite store and publishes them through UiResources.
 * Providers may be added before or after that: early ones wait in the list until Install runs
 * them, later ones run at once.
 */
#include "engine/ui/UiDefaultResources.h"

#include <memory>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/SpriteStore.h"
#include "engine/assets/TextSystem.h"
#include "engine/ui/UiResources.h"

namespace engine {
namespace {

struct Defaults {
    std::unique_ptr<TextSystem> text;
    std::unique_ptr<SpriteStore> sprites;
    std::vector<UiDefaultResources::ProviderInstaller> installers;
};

// Kept to the end of the process, like the widgets that point at them.
Defaults& Held() {
    static Defaults* held = new Defaults();
    return *held;
}

}  // namespace

void UiDefaultResources::Install() {
    // Resources set beforehand win, and a repeated call ends here too.
    if (UiResources::text() != nullptr) return;
    Defaults& held = Held();
    held.text = std::make_unique<TextSystem>(TextSystem::FindDefaultFont());
    held.sprites = std::make_unique<SpriteStore>();
    SpriteStore& sprites = *held.sprites;
    sprites.SetFileResolver(
        [](std::string_view name) { return AssetRoot::Resolve(name, AssetKind::Sprite); });
    // Providers run before the store is published, so users of UiResources find their pictures
    // from the start.
    for (const auto& installer : held.installers) installer(sprites, *held.text);
    UiResources::Set(held.text.get(), held.sprites.get());
}

void UiDefaultResources::AddProviders(ProviderInstaller installer) {
    Defaults& held = Held();
    if (held.sprites) installer(*held.sprites, *held.text);
    held.installers.push_back(std::move(installer));
}

}  // namespace engine
