/*
 * Remembers the label's key once, then rewrites the label from it on creation and on each language
 * change.
 */
#include "game/ui/LangProxy.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/FieldReader.h"
#include "engine/ui/Text.h"
#include "game/ui/Util.h"

namespace game {

void LangProxy::Read(LangProxy& proxy, const engine::FieldReader& fields) {
    fields.Read("key", proxy.key);
}

void LangProxy::Awake() {
    txt = gameObject().GetComponent<engine::Text>();
    if (!txt) return;
    // Taken before Apply overwrites the label; reading txt later would give the translated text,
    // not the key.
    langKey = key.empty() ? txt->text() : key;
    Apply();
    subs_.Add(SendType::LangChange, this, &LangProxy::OnLangChange);
}

void LangProxy::OnLangChange(const Payload&) {
    // Destroyed this frame and not yet freed: skipped.
    if (IsDestroyed()) return;
    Apply();
}

void LangProxy::Apply() {
    Util::SetTextFormat(txt, langKey);
}

}  // namespace game
