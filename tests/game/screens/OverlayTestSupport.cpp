/*
 * Lets a headless game run past an advert and reads which sprite an image shows, for tests that
 * compare icons by name.
 */
#include "tests/game/screens/OverlayTestSupport.h"

#include "engine/ui/UiImage.h"

namespace overlay_test {

void OverlayTest::RunPastAdvert() {
    game->RunSeconds(4.0);
}

std::string SpriteAt(const engine::GameObject& root, std::string_view path) {
    engine::GameObject* object = root.Find(path);
    const engine::UiImage* image = object ? object->GetComponent<engine::UiImage>() : nullptr;
    EXPECT_NE(image, nullptr) << path;
    if (!image) return {};
    const std::string& name = image->spriteName();
    constexpr std::string_view kAtlas = "Atlas/UI/";
    // "Atlas/UI/animal/animal3" becomes "animal/animal3"; a name without the prefix is returned
    // unchanged.
    return name.starts_with(kAtlas) ? name.substr(kAtlas.size()) : name;
}

}  // namespace overlay_test
