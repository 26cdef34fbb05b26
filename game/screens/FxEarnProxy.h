#pragma once
// The floating "+gain" number that rises from a floor row when the floor pays. It lives on a
// pooled copy of the "coinCount" template, in the barn's scroll view (which clips it), follows
// its row while the list scrolls and goes back to the pool after two seconds. Payouts that come
// while it shows add to it, so a fast floor shows one number, not a stack. Its second line says
// the multiplier the payouts were paid at ("x2" while double income runs).
#include <cstdint>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec3.h"
#include "game/economy/ItemState.h"

namespace engine {
class GameObject;
class Text;
class Transform;
class CanvasGroup;
}  // namespace engine

namespace game {

class FloorView;

class FxEarnProxy final : public engine::CopyableComponent<FxEarnProxy> {
public:
    // How far apart (canvas units) numbers of one row may start, either side of the anchor.
    static constexpr float kSpread = 100.0f;
    // Seconds a number is shown.
    static constexpr float kShowTime = 2.0f;
    // Canvas units the text rises over its life.
    static constexpr float kRise = 90.0f;

    // What a floor's payout is multiplied by now: the boosts' total, twice during double income.
    static float PaidMultiplier();

    void SetData(double gain, game::FloorView* floorView, engine::Transform* anchor);
    // A later payout while the number shows: it reads the sum and keeps rising as it was.
    void AddGain(double gain);
    // The multiplier the number says: the one when it appeared.
    float multiplier() const { return multiplier_; }
    void ClearData();
    engine::Routine Delay();

    engine::Ref<engine::Text> txtEarn;
    ItemState State = ItemState::None;
    game::FloorView* FloorView = nullptr;
    engine::Vec3 offset;
    engine::Ref<engine::Transform> coinCount;

protected:
    void Awake() override;
    void Update() override;

private:
    // The number's own animation: the text rises and fades out towards the end.
    void Animate();
    void Follow();
    void ShowGain();

    struct FollowedAt {
        std::uint64_t anchor = 0;  // the latest move of the anchor or above it
        std::uint64_t parent = 0;  // and of this number's parent or above
        engine::Vec3 self;
        bool followed = false;
        bool operator==(const FollowedAt&) const = default;
    };
    FollowedAt followedAt_;

    engine::Ref<engine::CanvasGroup> group_;
    float shownFor_ = 0.0f;
    double gain_ = 0.0;
    float multiplier_ = 1.0f;
};

}  // namespace game
