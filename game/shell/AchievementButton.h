#pragma once
// The main screen's achievement button: opens the achievement window and wears a badge with
// the number of rewards waiting. Added to the main window's object, so it ends with it.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"

namespace engine {
class Text;
}

namespace game {

class AchievementButton final : public engine::Component {
public:
    static constexpr std::string_view kPath = "Root/btnRecords";

    void RefreshBadge();

protected:
    void Awake() override;

private:
    void OnChange(const Payload& payload);

    engine::Ref<engine::Button> button_;
    engine::Ref<engine::GameObject> badge_;
    engine::Ref<engine::Text> count_;
    engine::ButtonConnection click_;
    Subscriptions subs_;
};

}  // namespace game
