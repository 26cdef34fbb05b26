#pragma once
// The buy-step toggle on the barn's roof: one press moves every floor row's upgrade button on
// to the next step (×1, ×10, Max), kept for the next session.
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class BuyStepProxy {
public:
    explicit BuyStepProxy(engine::GameObject& button);
    BuyStepProxy(const BuyStepProxy&) = delete;
    BuyStepProxy& operator=(const BuyStepProxy&) = delete;

    void OnOpen();
    void OnClose();
    // The label for the kept step (also after a language change).
    void Fresh();
    void OnClick();

    engine::Ref<engine::Button> btnStep;
    engine::Ref<engine::Text> txtStep;

private:
    engine::ButtonConnection click_;
};

}  // namespace game
