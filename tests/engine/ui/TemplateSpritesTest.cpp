/*
 * Parses one template with an include and nested children, then checks the sprite names that
 * TemplateSprites gathers from the finished tree.
 */
#include <gtest/gtest.h>

#include "engine/ui/TemplateParser.h"
#include "engine/ui/TemplateSprites.h"

namespace engine {
namespace {

TEST(TemplateSprites, NamesEachSpriteOnceInTreeOrderIncludesAndDeepChildrenToo) {
    const auto button = R"({"name": "Button",
        "components": [{"type": "Image", "sprite": "UI/btn"}, {"type": "Button"}]})";
    const auto root = ParseTemplate(
        R"({"name": "Win", "components": [{"type": "Image", "sprite": "UI/panel"}],
            "children": [
              {"name": "Ok", "include": "Prefab/Button"},
              {"name": "Row", "children": [{"name": "Icon",
                  "components": [{"type": "Image", "sprite": "UI/coin"}]}]},
              {"name": "Again", "components": [{"type": "Image", "sprite": "UI/panel"}]},
              {"name": "Blank", "components": [{"type": "Image", "sprite": ""}]},
              {"name": "Odd", "components": [{"type": "Image", "sprite": 3}]},
              {"name": "Label", "components": [{"type": "Text", "text": "UI/coin"}]}]})",
        "ui/Win", [&](std::string_view path) {
            return path == "Prefab/Button" ? std::optional<std::string>(button) : std::nullopt;
        });
    ASSERT_TRUE(root);
    // UI/btn comes from the include and UI/coin from two levels down, in the order the tree is
    // walked. The second UI/panel is dropped as a repeat, the empty name and the number 3 are
    // passed over, and the Label's "UI/coin" is plain text, not a sprite.
    EXPECT_EQ(TemplateSprites(*root), (std::vector<std::string>{"UI/panel", "UI/btn", "UI/coin"}));
}

}  // namespace
}  // namespace engine
