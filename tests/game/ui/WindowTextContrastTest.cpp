// Every text of the windows reads on what it is drawn on (WCAG AA, as the art direction in
// assets/ui/README.md asks): 4.5:1, or 3:1 for large text. What a text is drawn on is the
// nearest picture at or above it in its template, a picture's colour being its sprite's main
// colour under the image's tint, laid over what is below it by its alpha.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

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
using testsupport::Over;

// Text this large (canvas units) is large text.
constexpr double kLargeText = 56;
// Drawn as part of the main screen and held to its own checks.
const std::set<std::string> kMainScreen = {"ui/Win_MainWindow", "ui/Win_TopDataWindow",
                                           "ui/Win_LoadingWindow"};
// Windows open on a cream panel.
const Color kPanel = engine::ParseHexColor("#FFF4DC").value();

// Tints the views give a control in place of the template's, each a state the control shows.
struct ViewTint {
    std::string window;
    std::string path;  // the end of the control's path in the template
    std::vector<std::string> tints;
};
const ViewTint kViewTints[] = {
    {"ui/Win_FusionWindow", "Root/btnMerge", {"#BB5FFF", "#D1D1D1"}},
    {"ui/Win_FusionWindow", "Lock/btnUnlock", {"#BB5FFF", "#D1D1D1"}},
};

// A picture's colour at full opacity, and its alpha.
Color Painted(const engine::TemplateComponent& image, std::optional<Color> tint = {}) {
    // Pictures drawn by a sprite provider (animals) have no file and carry no text.
    const std::string sprite = image.fields.value("sprite", std::string());
    const bool file =
        !sprite.empty() && fs::exists(engine::AssetRoot::Folder() / (sprite + ".svg"));
    const Color picture = file ? MainColour(sprite) : Color::White();
    return engine::Modulate(picture, tint.value_or(FieldColour(image)));
}

struct Pair {
    std::string where, text;
    Color colour, background;
    double ratio, bound;
};

using Tints = std::function<std::optional<Color>(const std::string& path)>;

void Walk(const engine::TemplateNode& node, Color under, const std::string& path,
          const Tints& tintOf, std::vector<Pair>& pairs) {
    Color here = under;
    if (const auto* image = Find(node, "Image")) here = Over(Painted(*image, tintOf(path)), under);
    if (const auto* text = Find(node, "Text")) {
        const double size = text->fields.value("fontSize", 40.0);
        const Color colour = Over(FieldColour(*text), here);
        pairs.push_back({path, text->fields.value("text", std::string()), colour, here,
                         Contrast(colour, here), size >= kLargeText ? 3.0 : 4.5});
    }
    for (const auto& child : node.children)
        Walk(child, here, path + "/" + child.name, tintOf, pairs);
}

std::vector<std::string> Windows() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(engine::AssetRoot::Folder() / "ui")) {
        const std::string name = "ui/" + entry.path().stem().string();
        if (entry.path().extension() == ".json" && name.starts_with("ui/Win_") &&
            !kMainScreen.contains(name))
            names.push_back(name);
    }
    return names;
}

std::string Hex(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
    return text;
}

std::string Report(const std::vector<Pair>& pairs, int& below) {
    std::ostringstream out;
    for (const Pair& p : pairs)
        if (p.ratio < p.bound) {
            ++below;
            out << p.where << " \"" << p.text << "\": " << Hex(p.colour) << " on "
                << Hex(p.background) << ", " << p.ratio << ":1 (needs " << p.bound << ")\n";
        }
    return out.str();
}

TEST(WindowTextContrastTest, EveryWindowTextReadsOnWhatItIsDrawnOn) {
    std::vector<Pair> pairs;
    const auto windows = Windows();
    ASSERT_GT(windows.size(), 10u);
    for (const std::string& name : windows) {
        const auto node = engine::TemplateLibrary::Load(name);
        ASSERT_TRUE(node) << name;
        Walk(
            *node, kPanel, name, [](const std::string&) { return std::nullopt; }, pairs);
    }
    int below = 0;
    const std::string report = Report(pairs, below);
    EXPECT_EQ(below, 0) << report;
}

TEST(WindowTextContrastTest, TextsReadOnEveryTintTheViewsGiveTheirControls) {
    for (const ViewTint& control : kViewTints) {
        const auto node = engine::TemplateLibrary::Load(control.window);
        ASSERT_TRUE(node) << control.window;
        for (const std::string& tint : control.tints) {
            std::vector<Pair> pairs;
            bool found = false;
            Walk(
                *node, kPanel, control.window,
                [&](const std::string& path) -> std::optional<Color> {
                    if (!path.ends_with("/" + control.path)) return std::nullopt;
                    found = true;
                    return engine::ParseHexColor(tint);
                },
                pairs);
            EXPECT_TRUE(found) << control.window << ": no " << control.path;
            std::erase_if(pairs, [&](const Pair& p) {
                return p.where.find("/" + control.path + "/") == std::string::npos;
            });
            int below = 0;
            const std::string report = Report(pairs, below);
            EXPECT_EQ(below, 0) << "tinted " << tint << ":\n" << report;
        }
    }
}

}  // namespace
