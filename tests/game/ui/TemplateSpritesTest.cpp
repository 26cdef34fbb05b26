// Every sprite a template names can be drawn: a misspelt or deleted picture would otherwise
// only log a line at run time and show nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/SpriteStore.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UiResources.h"
#include "tests/game/screens/ScreenTestSupport.h"

namespace {

namespace fs = std::filesystem;

struct Named {
    std::string where;  // the template and the child path
    std::string sprite;
};

// Walks depth first and adds one name to where per level, so an Image on the child icon under a
// root named Root in ui/Win_A is listed as "ui/Win_A:Root/icon (Image)".
void Collect(const engine::TemplateNode& node, const std::string& where, std::vector<Named>& out) {
    for (const engine::TemplateComponent& component : node.components) {
        const auto sprite = component.fields.find("sprite");
        // The type check must come before get<std::string>, which throws on another JSON type.
        // Absent and empty names are passed over, as they ask for no picture.
        if (sprite != component.fields.end() && sprite->is_string() &&
            !sprite->get<std::string>().empty())
            out.push_back({where + " (" + component.type + ")", sprite->get<std::string>()});
    }
    for (const engine::TemplateNode& child : node.children)
        Collect(child, where + "/" + child.name, out);
}

TEST(TemplateSpritesTest, EverySpriteATemplateNamesExists) {
    screens_test::MainScreen screen;  // the game's sprites and sprite providers
    const fs::path& assets = engine::AssetRoot::Folder();
    std::vector<Named> named;
    for (const char* folder : {"ui", "Prefab"}) {
        for (const auto& entry : fs::recursive_directory_iterator(assets / folder)) {
            if (entry.path().extension() != ".json") continue;
            // The library takes names relative to the asset folder, with forward slashes and no
            // extension: ui/Win_A.json becomes ui/Win_A.
            const std::string name =
                fs::relative(entry.path(), assets).replace_extension().generic_string();
            const auto root = engine::TemplateLibrary::Load(name);
            if (!root) {
                // A template that fails to load fails the test, but the walk goes on so that one
                // run reports the others too.
                ADD_FAILURE() << name << " does not load";
                continue;
            }
            Collect(*root, name + ":" + root->name, named);
        }
    }
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(named.empty()) << "the walk found no sprite names at all";
    for (const Named& n : named)
        EXPECT_TRUE(engine::UiResources::sprites()->Find(n.sprite))
            << n.where << " names the sprite \"" << n.sprite << "\", which does not exist";
}

}  // namespace
