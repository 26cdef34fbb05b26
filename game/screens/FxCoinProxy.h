#pragma once
// A small coin (or diamond) of the fly effect: it bursts out from where it was spawned in a
// random direction, then flies to the currency counter and goes back to the pool. Passing the
// pointer over it once the burst is over collects it at once.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vec3.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class UiImage;
}

namespace game {

class FxCoinProxy final : public engine::CopyableComponent<FxCoinProxy>,
                          public engine::PointerEnterHandler {
public:
    // Canvas units per unit of the effect's distances and speed (radius, speed).
    static constexpr float kUnit = 200.0f;

    FxCoinProxy() = default;
    FxCoinProxy(const FxCoinProxy& other);

    void SetData(const std::string& iconStr);
    void Spawn(engine::Vec3 spawnPos, engine::Vec3 targetPos, float radius, float size);
    void Collect();
    void PointerEnter(const engine::PointerEventData& data);
    void ClearData();

    void OnPointerEnter(const engine::PointerEventData& data) override { PointerEnter(data); }

    engine::Ref<engine::UiImage> imgCoin;
    engine::Vec3 spawnPos;
    engine::Vec3 flyPos;
    engine::Vec3 targetPos;
    engine::Tween tweener;
    bool canCollect = false;
    float speed = 5.0f;
};

}  // namespace game
