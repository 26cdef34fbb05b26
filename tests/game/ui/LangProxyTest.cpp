/*
 * Tests the component that sets a label's text from a key and sets it again when the language
 * changes. Labels are instantiated from small templates written to disk, so the proxy gets its key
 * as it would from a shipped template. The broadcast table of Send shows how many proxies are
 * listening, which is how the tests see registration and clean-up.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "game/base/Send.h"
#include "game/ui/LangProxy.h"
#include "game/ui/UiComponentTypes.h"
#include "tests/game/ui/WindowTestSupport.h"

namespace {

using engine::GameObject;
using game::SendType;

class LangProxyTest : public windowtest::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Needed before any label is made, as the templates name LangProxy by its type string.
        game::RegisterUiComponentTypes();
    }
    // A label made from a template, as the views make theirs.
    engine::Text& Label(std::string_view key, std::string_view templateText) {
        // The counter runs on across tests, so no two labels share a template path.
        static int made = 0;
        const std::string path = "ui/Prefab/Label" + std::to_string(++made);
        // Key and text go into the JSON unescaped, so they must hold no quotes or backslashes.
        Write(path + ".json", R"({"name": "Label", "components": [{"type": "Text", "text": ")" +
                                  std::string(templateText) +
                                  R"("}, {"type": "LangProxy", "key": ")" + std::string(key) +
                                  R"("}]})");
        GameObject* label = engine::TemplateLibrary::Instantiate(path, nullptr);
        EXPECT_NE(label, nullptr);
        return *label->GetComponent<engine::Text>();
    }
    static std::size_t LangListeners() {
        const auto& table = game::Send::Instance().GetBroadcastTable();
        // The table may have no entry for this message at all, which counts as zero listeners.
        const auto found = table.find(SendType::LangChange);
        return found == table.end() ? 0 : found->second.size();
    }
};

TEST_F(LangProxyTest, TheLabelShowsItsKeyOrElseItsTemplateText) {
    // An empty key leaves the template's text, and a key wins over it. The last case shows that
    // the template's text is formatted too: doubled braces come out single.
    const struct {
        const char* key;
        const char* templateText;
        const char* shown;
    } cases[] = {
        {"", "金币", "金币"},
        {"钻石", "金币", "钻石"},
        {"", "{{0}}", "{0}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Label(c.key, c.templateText).text(), c.shown) << c.key << c.templateText;
    EXPECT_EQ(LangListeners(), 3u);
}

TEST_F(LangProxyTest, ALanguageChangeSetsTheLabelAgain) {
    engine::Text& kept = Label("商店", "");
    engine::Text& gone = Label("任务", "");
    // Overwritten by hand so that the change back to the key's text can be seen.
    kept.SetText("changed by hand");
    engine::Scene::Destroy(&gone.gameObject());
    game::Send::SendMsg(SendType::LangChange);
    EXPECT_EQ(kept.text(), "商店");
    engine::Scene::EndFrame();
    EXPECT_EQ(LangListeners(), 1u) << "a destroyed label no longer listens";
    // Sent once more after the label has been freed: a listener left behind would now be called on
    // a dead object.
    game::Send::SendMsg(SendType::LangChange);
}

TEST_F(LangProxyTest, WithoutATextNothingIsSetOrRegistered) {
    GameObject& plain = engine::Scene::CreateGameObject("Plain");
    plain.AddComponent<game::LangProxy>().key = "金币";
    EXPECT_EQ(LangListeners(), 0u);
    EXPECT_EQ(plain.GetComponent<game::LangProxy>()->txt, nullptr);
}

}  // namespace
