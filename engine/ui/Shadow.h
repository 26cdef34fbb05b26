#pragma once
// Draws the graphics of its object once more behind them, in one colour and moved by
// `distance` canvas units (x right, y up).
#include "engine/render/Color.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Shadow final : public CopyableComponent<Shadow, UiComponent> {
public:
    Color effectColor() const { return color_; }
    void SetEffectColor(Color color);
    Vec2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vec2 distance);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color_{0, 0, 0, 128};
    Vec2 distance_{1.0f, -1.0f};
};

}  // namespace engine
