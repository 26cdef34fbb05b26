// Every text the game ships, in its templates and its tables, is drawn from real glyphs: no
// character falls through to the font's empty box.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/FontFace.h"
#include "engine/assets/TextSystem.h"
#include "engine/assets/Utf8Reader.h"
#include "engine/ui/TemplateLibrary.h"

namespace {

namespace fs = std::filesystem;

// Collects the texts of this node and then of everything below it, appending to `out`. A Text
// component without a text field adds nothing.
void TemplateTexts(const engine::TemplateNode& node, std::vector<std::string>& out) {
    for (const engine::TemplateComponent& component : node.components)
        if (component.type == "Text" && component.fields.contains("text"))
            out.push_back(component.fields["text"].get<std::string>());
    for (const engine::TemplateNode& child : node.children) TemplateTexts(child, out);
}

// Each text with where it comes from.
std::vector<std::pair<std::string, std::string>> ShippedTexts() {
    std::vector<std::pair<std::string, std::string>> texts;
    const fs::path& root = engine::AssetRoot::Folder();
    // Listing a folder does not go into its subfolders, so ui/Prefab is named besides ui.
    for (const char* folder : {"ui", "ui/Prefab", "Prefab"}) {
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            if (entry.path().extension() != ".json") continue;
            // Templates are loaded by their path below the asset root, without the extension.
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            const auto node = engine::TemplateLibrary::Load(name);
            EXPECT_NE(node, nullptr) << name;
            // A template that fails to load is reported above, and the rest are still read.
            if (!node) continue;
            std::vector<std::string> found;
            TemplateTexts(*node, found);
            for (std::string& text : found) texts.emplace_back(name, std::move(text));
        }
    }
    // Every cell of every table, descriptions and column names included.
    for (const auto& entry : fs::directory_iterator(root / "refdata")) {
        if (entry.path().extension() != ".txt") continue;
        // Lines are kept whole rather than split into cells, which is enough for a check that goes
        // character by character.
        std::ifstream file(entry.path());
        std::string line;
        while (std::getline(file, line)) texts.emplace_back(entry.path().filename().string(), line);
    }
    return texts;
}

TEST(ShippedTextGlyphsTest, EveryCharacterOfTheTemplatesAndTablesHasAGlyph) {
    const auto font = engine::TextSystem::FindDefaultFont();
    // Without a font nothing can be checked, so the test fails here instead of passing unseen.
    ASSERT_TRUE(font) << "no Chinese font installed: run tools/setup.sh";
    auto face = engine::FontFace::Open(*font, 32);
    ASSERT_NE(face, nullptr);
    const auto texts = ShippedTexts();
    // Guards against a pass that looked at no text at all.
    ASSERT_FALSE(texts.empty());
    // Each missing character is reported once, with the first text that uses it, so one gap in the
    // font does not flood the output.
    std::set<char32_t> reported;
    for (const auto& [source, text] : texts) {
        // Reads whole code points, since a Chinese character takes several bytes in UTF-8.
        engine::Utf8Reader reader(text);
        while (!reader.Done()) {
            const char32_t c = reader.Next();
            // Control characters such as tabs and carriage returns, and the byte order mark U+FEFF
            // that may open a text file, are not drawn and need no glyph.
            if (c < 0x20 || c == 0xFEFF || reported.contains(c)) continue;
            if (!face->Provides(c)) {
                reported.insert(c);
                ADD_FAILURE() << "U+" << std::hex << std::uppercase << static_cast<unsigned>(c)
                              << " in " << source << ": \"" << text << "\" draws a box";
            }
        }
    }
}

}  // namespace
