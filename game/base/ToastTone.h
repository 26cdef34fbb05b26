#pragma once
// What a toast tells the player, and so the sound it opens with.
namespace game {

enum class ToastTone {
    Refusal,  // not now: too few diamonds, an advert not ready, a failed file
    Success,  // it worked: bought, saved
    Notice,   // something to know: a boost ended, the sound muted
};

}  // namespace game
