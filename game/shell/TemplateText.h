#pragma once
// A template label written in Chinese, shown in the player's language: set from its template
// text when created and again on each language change, while the label still shows what it
// set. A label the code has written since is the code's to refresh (the template text over it
// would show a stale level or price).
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"

namespace game {

class TemplateText final : public engine::CopyableComponent<TemplateText> {
public:
    TemplateText() = default;
    // A copy finds its own label.
    TemplateText(const TemplateText& other) : CopyableComponent(other) {}

protected:
    void Awake() override;

private:
    void OnLangChange(const Payload& payload);
    void Apply();

    engine::Ref<engine::Text> txt_;
    std::string source_;   // the template's Chinese
    std::string applied_;  // what Apply set last
    Subscriptions subs_;
};

// Every Text under `root` (inactive ones too) whose text has Chinese gets a TemplateText.
void FollowLanguage(engine::GameObject& root);

}  // namespace game
