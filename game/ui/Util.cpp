/*
 * Implements the shared view helpers for translated text, atlas sprites and active flags; a null
 * target makes each of them do nothing.
 */
#include "game/ui/Util.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/refdata/LocalAssetMgr.h"
#include "game/shell/TextTable.h"

namespace game {

void Util::SetTextFormat(engine::Text* text, std::string_view str,
                         std::span<const engine::FormatArg> objs) {
    if (!text) return;
    // Translation comes before formatting, so the lookup sees the pattern with its {0} still in
    // place.
    text->SetText(engine::FormatComposite(Tr(str), objs));
}

void Util::SetSprite(engine::UiImage* image, std::string_view spriteName,
                     std::string_view atlasName, bool setNative) {
    if (!image) return;
    // The atlas comes first here, the reverse of this method's own parameter order.
    const auto asset = LocalAssetMgr::Instance().Load_UISprite(atlasName, spriteName);
    if (!asset || !image->SetSpriteByName(asset->path)) {
        engine::Log::Error("Sprite is null " + std::string(atlasName) + "/" +
                           std::string(spriteName));
        // Clearing keeps a reused image from showing its previous sprite.
        image->SetSprite(std::nullopt);
        return;
    }
    if (setNative) image->SetNativeSize();
}

void Util::SetExpandActive(engine::GameObject* obj, bool active) {
    if (obj && obj->activeSelf() != active) obj->SetActive(active);
}

}  // namespace game
