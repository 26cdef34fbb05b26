/*
 * Small display helpers that accept null: a missing image or object is skipped, while a sprite
 * that cannot be set is logged.
 */
#include "game/screens/ScreenControls.h"

#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"

namespace game {

void SetUISprite(engine::UiImage* image, const std::string& name) {
    if (!image) return;
    if (!image->SetSpriteByName("Atlas/UI/" + name)) engine::Log::Error("Sprite is null UI/" + name);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace game
