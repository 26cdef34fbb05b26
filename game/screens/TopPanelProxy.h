#pragma once
// The left-hand panel of the main window: the current boost multiplier button (it opens the
// shop), and the rows of hired CEOs and tips.
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/SendType.h"
#include "game/base/Subscriptions.h"

namespace engine {
class GameObject;
class Transform;
class Text;
class RectTransform;
}  // namespace engine

namespace game {

class CEOPanelProxy;
class TipPanelProxy;

class TopPanelProxy {
public:
    explicit TopPanelProxy(engine::GameObject* itemGO);
    ~TopPanelProxy();
    TopPanelProxy(const TopPanelProxy&) = delete;
    TopPanelProxy& operator=(const TopPanelProxy&) = delete;

    void OnOpen();
    void OnClose();
    void RefreshBoost();

    engine::Ref<engine::GameObject> ItemGO;
    engine::Ref<engine::Transform> Trans;
    engine::Ref<engine::Text> txtMultiple;
    engine::Ref<engine::Button> btnMultiple;
    std::unique_ptr<CEOPanelProxy> ceoPanelProxy;
    std::unique_ptr<TipPanelProxy> tipPanelProxy;
    engine::Ref<engine::RectTransform> recMul;
    const float width = 75.0f;

private:
    void OnTotalBoostMulChange(const Payload& o);
    void OnUnlockAllView(const Payload& o);

    bool open_ = false;
    engine::ButtonConnection mulListener_;
    Subscriptions subs_;
};

}  // namespace game
