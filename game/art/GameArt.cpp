/*
 * Registers a callback with the UI's default resources that adds the animal and merge providers to
 * a sprite store, both under the same atlas prefix.
 */
#include "game/art/GameArt.h"

#include <memory>
#include <string>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/FontLocator.h"
#include "engine/assets/SpriteStore.h"
#include "engine/ui/UiDefaultResources.h"
#include "game/art/AnimalSpriteProvider.h"
#include "game/art/FusionSpriteProvider.h"

namespace game {
namespace {

constexpr const char* kUiAtlas = "Atlas/UI/";
constexpr const char* kEmojiMap = "Atlas/UI/animal/emoji";

void AddArt(engine::SpriteStore& sprites, engine::TextSystem& text) {
    // An unresolved map becomes an empty path, which the provider reports before falling back to
    // discs.
    const auto emojiMap = engine::AssetRoot::Resolve(kEmojiMap, engine::AssetKind::Any);
    sprites.AddProvider(
        kUiAtlas, std::make_unique<AnimalSpriteProvider>(emojiMap.value_or(std::filesystem::path()),
                                                         engine::FontLocator::FindEmoji(), &text));
    // Parent pictures are looked up in the same store by full name, such as
    // "Atlas/UI/animal/animal3". The store is captured by reference, so it must outlive the
    // provider's use of it.
    sprites.AddProvider(
        kUiAtlas, std::make_unique<FusionSpriteProvider>([&sprites](int id) {
            return sprites.Find(std::string(kUiAtlas) + "animal/animal" + std::to_string(id));
        }));
}

}  // namespace

void RegisterGameArt() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    engine::UiDefaultResources::AddProviders(AddArt);
}

}  // namespace game
