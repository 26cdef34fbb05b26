/*
 * Keeps the Chinese template text of a label and formats it again through Util on each LangChange.
 * FollowLanguage attaches the component across a tree.
 */
#include "game/shell/TemplateText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/shell/TextTable.h"
#include "game/ui/LangProxy.h"
#include "game/ui/Util.h"

namespace game {

void TemplateText::Awake() {
    txt_ = engine::Ref<engine::Text>(gameObject().GetComponent<engine::Text>());
    // Leaving before the subscription means OnLangChange never runs without a label.
    if (!txt_) return;
    source_ = txt_->text();
    Apply();
    subs_.Add(SendType::LangChange, this, &TemplateText::OnLangChange);
}

void TemplateText::OnLangChange(const Payload&) {
    if (IsDestroyed() || txt_->text() != applied_) return;
    Apply();
}

void TemplateText::Apply() {
    Util::SetTextFormat(txt_, source_);
    // Read back from the label, so the later comparison is with the text really shown.
    applied_ = txt_->text();
}

void FollowLanguage(engine::GameObject& root) {
    const engine::Text* text = root.GetComponent<engine::Text>();
    // The component checks make a second walk over the same tree harmless.
    if (text && HasChinese(text->text()) && !root.GetComponent<LangProxy>() &&
        !root.GetComponent<TemplateText>()) {
        root.AddComponent<TemplateText>();
    }
    for (const auto& child : root.children()) FollowLanguage(*child);
}

}  // namespace game
