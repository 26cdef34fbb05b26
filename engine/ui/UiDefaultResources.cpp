#include "engine/ui/UiDefaultResources.h"

#include <memory>
#include <string>

#include "engine/assets/AnimalSpriteProvider.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/FontLocator.h"
#include "engine/assets/FusionSpriteProvider.h"
#include "engine/assets/SpriteStore.h"
#include "engine/assets/TextSystem.h"
#include "engine/ui/UiResources.h"

namespace engine {
namespace {

constexpr const char* kUiAtlas = "Atlas/UI/";
constexpr const char* kEmojiMap = "Atlas/UI/animal/emoji";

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
    if (UiResources::text() != nullptr) return;
    Defaults& held = Held();
    held.text = std::make_unique<TextSystem>(TextSystem::FindDefaultFont());
    held.sprites = std::make_unique<SpriteStore>();
    SpriteStore& sprites = *held.sprites;
    sprites.SetFileResolver(
        [](std::string_view name) { return AssetRoot::Resolve(name, AssetKind::Sprite); });
    const auto emojiMap = AssetRoot::Resolve(kEmojiMap, AssetKind::Any);
    sprites.AddProvider(kUiAtlas, std::make_unique<AnimalSpriteProvider>(
                                      emojiMap.value_or(std::filesystem::path()),
                                      FontLocator::FindEmoji(), held.text.get()));
    sprites.AddProvider(
        kUiAtlas, std::make_unique<FusionSpriteProvider>([&sprites](int id) {
            return sprites.Find(std::string(kUiAtlas) + "animal/animal" + std::to_string(id));
        }));
    UiResources::Set(held.text.get(), held.sprites.get());
}

}  // namespace engine
