/*
 * Moves a pooled coin in two legs: Spawn tweens it from its start to a point in a random
 * direction, and the end of that tween calls Collect, which sends it to the target and then
 * recycles it. SetData has to come first, as it finds the icon, shows the coin and resets
 * canCollect, the flag that lets the second leg start once per burst.
 */
#include "game/screens/FxCoinProxy.h"

#include <cmath>

#include "engine/anim/TransformTweens.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/economy/ToolMgr.h"
#include "game/ui/ObjectPool.h"
#include "game/ui/Util.h"

namespace game {
namespace {

float Distance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}

}  // namespace

// A copy is a fresh coin: no running move, its icon found again.
FxCoinProxy::FxCoinProxy(const FxCoinProxy& other) : CopyableComponent(other), speed(other.speed) {}

void FxCoinProxy::SetData(const std::string& iconStr) {
    imgCoin = Util::GetChildControl<engine::UiImage>(gameObject(), "imgIcon");
    Util::SetSprite(imgCoin, iconStr, "UI", false);
    canCollect = false;
    gameObject().SetActive(true);
}

void FxCoinProxy::Spawn(engine::Vec3 spawn, engine::Vec3 target, float radius, float size) {
    transform().SetPosition(spawn);
    spawnPos = spawn;
    targetPos = target;
    transform().SetLocalScale({size, size, size});
    const ToolMgr& tools = ToolMgr::Instance();
    const auto angle = static_cast<float>(tools.RangeWithMax(0, 360));
    const engine::Vec3 up{spawn.x, spawn.y + radius * kUnit, spawn.z};
    flyPos = tools.GetRotPos(up, spawn, angle, false);
    // Half a second per 200 canvas units, so a burst with radius 1 lasts 0.5 s.
    const float duration = 0.5f * Distance(spawn, flyPos) / kUnit;
    tweener =
        engine::TweenMove(transform(), flyPos, duration, engine::Space::World).OnComplete([this] {
            canCollect = true;
            Collect();
        });
}

void FxCoinProxy::Collect() {
    // A pointer passing during either leg finds the flag false, so it cannot restart the flight.
    if (!canCollect) return;
    canCollect = false;
    tweener.Kill();
    // At the default speed of 5 the coin covers 1000 canvas units a second, so 500 units take 0.5
    // s.
    const float duration = Distance(transform().position(), targetPos) / (speed * kUnit);
    tweener = engine::TweenMove(transform(), targetPos, duration, engine::Space::World)
                  .OnComplete([this] { ClearData(); });
}

void FxCoinProxy::PointerEnter(const engine::PointerEventData& /*data*/) {
    Collect();
}

void FxCoinProxy::ClearData() {
    tweener.Kill();
    ObjectPool::Instance().Recycle(gameObject(), false);
}

}  // namespace game
