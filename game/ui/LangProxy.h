#pragma once
// Sets the text label on its object from its key (or, without a key, from the label's own
// template text) when created and again on every LangChange. The text is used as a format
// text without arguments: "{{" shows one brace.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/base/Payload.h"
#include "game/base/Subscriptions.h"

namespace engine {
class FieldReader;
class Text;
}  // namespace engine

namespace game {

class LangProxy final : public engine::CopyableComponent<LangProxy> {
public:
    LangProxy() = default;
    // A copy finds its own label when it is created.
    LangProxy(const LangProxy& other) : CopyableComponent(other), key(other.key) {}

    std::string key;      // from the template; empty by default
    std::string langKey;  // the key in use
    engine::Ref<engine::Text> txt;

    // Template field: "key".
    static void Read(LangProxy& proxy, const engine::FieldReader& fields);

protected:
    void Awake() override;

private:
    void OnLangChange(const Payload& payload);
    void Apply();

    Subscriptions subs_;
};

}  // namespace game
