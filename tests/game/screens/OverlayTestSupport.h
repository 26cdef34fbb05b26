#pragma once
// Shared by the tests of the merge, reveal, prestige and offline windows: the sprite an image
// shows, and rewarded adverts played to their payout.
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "tests/game/screens/PopupTestSupport.h"

namespace overlay_test {

class OverlayTest : public popup_test::PopupTest {
protected:
    // Long enough for a rewarded advert to play and pay out, and for opening animations.
    void RunPastAdvert();
};

// The sprite name the image at the path shows, as the atlas names it ("animal/animal3"); ""
// when it shows none.
std::string SpriteAt(const engine::GameObject& root, std::string_view path);

}  // namespace overlay_test
