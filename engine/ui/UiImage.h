#pragma once
// An image widget: a sprite (or, without one, a plain rectangle) in its colour, optionally
// filled only in part (progress bars) or kept at the sprite's aspect. Named UiImage because
// engine::Image is the renderer's pixel buffer; templates call it "Image".
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class UiImage final : public CopyableComponent<UiImage, Graphic> {
public:
    enum class FillMethod { Horizontal, Vertical };
    enum class FillOrigin { Start, End };  // left or bottom, right or top

    const std::optional<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::optional<Sprite> sprite);
    // The name it was set by (empty when set directly or cleared).
    const std::string& spriteName() const { return spriteName_; }
    // Looks the name up in the sprite store; false (and no sprite shown) when it is absent.
    bool SetSpriteByName(std::string name);

    bool filled() const { return filled_; }
    void SetFilled(bool filled);
    FillMethod fillMethod() const { return fillMethod_; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillMethod(FillMethod method, FillOrigin origin = FillOrigin::Start);
    // 0..1 (clamped); only drawn when filled.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool preserve);
    // Resizes the rect to the sprite's native size; nothing without a sprite.
    void SetNativeSize();

    void AppendDrawItems(const UiNode& node, const GraphicPaint& paint,
                         std::vector<DrawItem>& out) override;

private:
    std::optional<Sprite> sprite_;
    std::string spriteName_;
    bool filled_ = false;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
