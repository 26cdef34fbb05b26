// Texts on the shipped button pictures stay readable: at least 4.5:1 against the picture's
// main colour (the colour most of its opaque pixels have), as the art direction asks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/AssetRoot.h"
#include "engine/ui/TemplateLibrary.h"
#include "support/TextContrast.h"

namespace {

namespace fs = std::filesystem;
using engine::Color;
using testsupport::Contrast;
using testsupport::FieldColour;
using testsupport::Find;
using testsupport::MainColour;

// Pictures whose texts are held to the rule.
constexpr const char* kButtonPictures[] = {"Atlas/UI/button_green"};

// Every text below `node` down to the next picture, against `background`.
void CheckTexts(const engine::TemplateNode& node, Color background, const std::string& where,
                int& checked) {
    if (const auto* text = Find(node, "Text")) {
        ++checked;
        const Color colour = FieldColour(*text);
        EXPECT_GE(Contrast(colour, background), 4.5)
            << where << "/" << node.name << ": text "
            << (text->fields.contains("text") ? text->fields["text"].get<std::string>() : "");
    }
    for (const auto& child : node.children) {
        const auto* image = Find(child, "Image");
        if (image && image->fields.contains("sprite")) continue;
        CheckTexts(child, background, where + "/" + node.name, checked);
    }
}

void Walk(const engine::TemplateNode& node, const std::string& where,
          const std::map<std::string, Color>& pictures, int& checked) {
    if (const auto* image = Find(node, "Image"); image && image->fields.contains("sprite")) {
        const auto picture = pictures.find(image->fields["sprite"].get<std::string>());
        if (picture != pictures.end())
            CheckTexts(node, engine::Modulate(picture->second, FieldColour(*image)), where,
                       checked);
    }
    for (const auto& child : node.children) Walk(child, where + "/" + node.name, pictures, checked);
}

TEST(ButtonTextContrastTest, TextsOnButtonPicturesReachFourAndAHalfToOne) {
    std::map<std::string, Color> pictures;
    for (const char* name : kButtonPictures) pictures[name] = MainColour(name);
    int checked = 0;
    for (const char* folder : {"ui", "ui/Prefab", "Prefab"}) {
        for (const auto& entry : fs::directory_iterator(engine::AssetRoot::Folder() / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = std::string(folder) + "/" + entry.path().stem().string();
            const auto node = engine::TemplateLibrary::Load(name);
            if (node) Walk(*node, name, pictures, checked);
        }
    }
    EXPECT_GT(checked, 0);  // the walk found the buttons at all
}

}  // namespace
