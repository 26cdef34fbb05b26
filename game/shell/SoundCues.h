#pragma once
// Plays the game's music and effects at the natural points: every button press, coins flying
// to the counter, a floor upgrade, a merge and the reveal after it, a prestige, the wheel
// turning and stopping, an advert's reward, a mission collected, a floor paying out (softly,
// and not every time), a toast (a success, a notice or a refusal), an achievement's toast. The
// clips are "Sound/<name>"; SoundMgr spaces repeats of one effect and the settings set the channel
// volumes.
#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "game/ads/AdEvent.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"

namespace game {

class SoundCues final : public engine::Component {
public:
    static constexpr std::string_view kMusic = "bgm";
    // Every clip the cues play.
    static constexpr std::array<std::string_view, 16> kClips{
        "bgm",      "tap",  "coins",     "collect", "payout", "upgrade", "merge",  "reveal",
        "prestige", "spin", "spin_stop", "reward",  "refuse", "success", "notice", "achievement"};
    // Floors pay out many times a minute: their soft tick sounds at most this often.
    static constexpr double kPayoutSpacing = 1.5;

    // The music starts once the main screen is there.
    static void StartMusic();
    // The next toast to open plays this clip in place of the sound of its tone.
    static void PlayOnNextToast(std::string_view clip) { nextToastClip_ = clip; }

protected:
    void Start() override;
    void Update() override;
    // Windows open and close in frames that had input or work due; the loop runs on a few
    // frames after those, which is when the cues notice.
    bool SaysWhenDue() const override { return true; }

private:
    void OnFlyCoin(const Payload& payload);
    void OnMissionComplete(const Payload& payload);
    void OnFloorEarn(const Payload& payload);
    void OnFloorUpgrade(const Payload& payload);
    void OnPrestige(const Payload& payload);
    void OnMerge(const Payload& payload);

    static inline std::string_view nextToastClip_;
    int toastsHeard_ = 0;
    bool revealShown_ = false;
    bool spinning_ = false;
    engine::PressObservation pressSound_;
    AdSubscription rewardSound_;
    Subscriptions subs_;
};

}  // namespace game
