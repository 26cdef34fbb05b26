#pragma once
// The flyer that crosses the main screen with a bonus now and then: it comes in from the
// right, wobbles between waypoints, and flies off after 30 s unless tapped. A tap opens the fly
// reward window. Every way of leaving tells the boost manager, which times the next flyer.
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec3.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"
#include "game/features/FlyRewardOffer.h"

namespace engine {
class GameObject;
class Transform;
class UiImage;
}  // namespace engine

namespace game {

class FlyRewardProxy {
public:
    static constexpr float ANIM_TIME = 4.0f;
    static constexpr float WAIT_TIME = 3.0f;
    static constexpr float Z_POS = 99.0f;
    static constexpr float REWARD_DISAPPEAR_TIME = 30.0f;
    // Canvas units per unit of the flight's waypoints: the spawn point at x 4 is the screen's
    // right edge.
    static constexpr float UNIT = 135.0f;

    // The main window's "Root/FlyReward"; hidden until a flyer is due.
    explicit FlyRewardProxy(engine::GameObject& itemGO);
    FlyRewardProxy(const FlyRewardProxy&) = delete;
    FlyRewardProxy& operator=(const FlyRewardProxy&) = delete;

    void OnOpen();
    void OnClose();
    void Update();
    // Tells the frame loop when Update next has work: every frame while the reward flies.
    void ReportDue() const;

    void OnRewardClick();
    // Waypoints in flight units: n points from `start` to `end`, wobbling up and down.
    static std::vector<engine::Vec3> GetMovePath(engine::Vec3 start, engine::Vec3 end, int n);

    bool Visible() const;
    const FlyRewardOffer& offer() const { return offer_; }

    engine::Ref<engine::GameObject> ItemGO;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::UiImage> imgIcon;
    std::vector<engine::Ref<engine::GameObject>> rewardModelList;
    int dir = 1;
    float startTime = 0.0f;
    engine::Vec3 offsetPos{0.0f, -1.0f, 0.0f};
    engine::Vec3 spawnPos;
    engine::Vec3 repePos;
    std::vector<engine::Vec3> posList;
    bool isRecycle = false;

private:
    void OnShowFlyReward(const Payload& o);
    void OnFusionUnlock(const Payload& o);
    void Show();
    // Only the model of the current bonus.
    void ShowModel();
    void Hide();
    void StopMotion();
    void Reset();
    void RepeMove();
    void RandomPos();
    void Leave();
    engine::Transform& Trans() const;
    // The flyer's position in flight units.
    engine::Vec3 Position() const;
    static std::vector<engine::Vec3> ToCanvas(std::vector<engine::Vec3> points);

    FlyRewardOffer offer_;
    engine::Tween moveTW;
    engine::Tween repeTW;
    // Seconds until the next leg of the flight; below zero while none is due.
    float repeatIn_ = -1.0f;
    bool open_ = false;
    engine::ButtonConnection clickListener_;
    Subscriptions subs_;
};

}  // namespace game
