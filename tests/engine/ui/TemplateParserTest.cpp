/*
 * Feeds template text to ParseTemplate and checks the tree, the log lines or the error that comes
 * back. The fixture's map stands in for the template files: a test fills it first, and Parse looks
 * up includes in it by path. Log capture runs from SetUp to TearDown, so a test can read what a
 * parse logged. A fault in one part is logged and the parse still succeeds, while text that is no
 * object, or includes that expand too far, give an error instead of a tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/ui/TemplateParser.h"

namespace engine {
namespace {

class TemplateParserTest : public ::testing::Test {
protected:
    void SetUp() override { Log::StartCapture(); }
    void TearDown() override { Log::StopCapture(); }

    // The name "ui/Test" is what error messages give as the source of the outer text. A path that
    // is not in the map gives nullopt, which the parser reports as a template not found.
    Result<TemplateNode> Parse(std::string_view text) {
        return ParseTemplate(text, "ui/Test", [this](std::string_view path) {
            auto it = files.find(std::string(path));
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    }

    std::map<std::string, std::string> files;
};

// The short forms are spread out on reading: one "anchor" pair sets both anchorMin and anchorMax,
// and the single number 2 for "scale" becomes {2, 2}.
TEST_F(TemplateParserTest, ReadsNamesRectsComponentsAndChildren) {
    const auto root = Parse(R"({
        "name": "Win_Tip", "active": false,
        "rect": {"anchor": [0, 1], "pivot": [0, 1], "pos": [10, -20], "size": [300, 80],
                 "scale": 2, "rotation": 45},
        "components": [{"type": "Image", "sprite": "UI/panel", "color": "#FFFFFFCC"}],
        "children": [{"name": "txtTitle", "rect": {"stretch": true}}]
    })");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "Win_Tip");
    EXPECT_FALSE(root->active);
    EXPECT_EQ(root->rect.anchorMin, (Vec2{0, 1}));
    EXPECT_EQ(root->rect.anchorMax, (Vec2{0, 1}));
    EXPECT_EQ(root->rect.anchoredPosition, (Vec2{10, -20}));
    EXPECT_EQ(root->rect.sizeDelta, (Vec2{300, 80}));
    EXPECT_EQ(root->scale, (Vec2{2, 2}));
    EXPECT_FLOAT_EQ(root->rotation, 45);
    ASSERT_EQ(root->components.size(), 1u);
    EXPECT_EQ(root->components[0].type, "Image");
    EXPECT_EQ(root->components[0].fields["sprite"], "UI/panel");
    // The type has its own member, so it must not turn up a second time among the fields.
    EXPECT_FALSE(root->components[0].fields.contains("type"));
    ASSERT_EQ(root->children.size(), 1u);
    EXPECT_EQ(root->children[0].rect.anchorMax, (Vec2{1, 1}));
    // "stretch" sets the anchors to the parent's corners and the size delta to zero, though the
    // text gives neither.
    EXPECT_EQ(root->children[0].rect.sizeDelta, (Vec2{0, 0}));
}

// Keys given beside "include" are laid over the included root key by key, even inside "rect":
// "pos" is replaced while "size" stays. "overrides" reach deeper nodes by their path of child
// names.
TEST_F(TemplateParserTest, IncludeTakesOwnKeysAndOverridesByChildPath) {
    files["Prefab/Button"] = R"({
        "name": "Button", "rect": {"size": [200, 60], "pos": [0, 0]},
        "components": [{"type": "Image", "sprite": "UI/btn", "color": "#FFFFFF"},
                       {"type": "Button"}],
        "children": [{"name": "Label", "children": [{"name": "Text",
            "components": [{"type": "Text", "text": "OK", "fontSize": 30}]}]}]
    })";
    const auto root = Parse(R"({
        "name": "Root",
        "children": [{
            "include": "Prefab/Button", "name": "btnClose", "rect": {"pos": [5, 6]},
            "components": [{"type": "Image", "color": "#FF0000"}, {"type": "Shadow"}],
            "overrides": {"Label/Text": {"components": [{"type": "Text", "text": "关闭"}]},
                          "Label": {"active": false}},
            "children": [{"name": "Extra"}]
        }]
    })");
    ASSERT_TRUE(root);
    const TemplateNode& button = root->children.at(0);
    EXPECT_EQ(button.name, "btnClose");
    EXPECT_EQ(button.rect.sizeDelta, (Vec2{200, 60}));  // kept from the included template
    EXPECT_EQ(button.rect.anchoredPosition, (Vec2{5, 6}));
    // Components are matched by type. The two Images merge into one at index 0, the included
    // Button stays at index 1, and Shadow, which has no match, is added at index 2, which makes
    // three.
    ASSERT_EQ(button.components.size(), 3u);
    EXPECT_EQ(button.components[0].fields["sprite"], "UI/btn");
    EXPECT_EQ(button.components[0].fields["color"], "#FF0000");
    EXPECT_EQ(button.components[2].type, "Shadow");
    // The included Label comes first and the includer's own child Extra is added after it.
    ASSERT_EQ(button.children.size(), 2u);
    EXPECT_FALSE(button.children[0].active);
    const auto& text = button.children[0].children.at(0).components.at(0).fields;
    EXPECT_EQ(text["text"], "关闭");
    // The override names only "text", so the font size of the included component must survive it.
    EXPECT_EQ(text["fontSize"], 30);
    EXPECT_EQ(button.children[1].name, "Extra");
}

// The path "." names the included root itself. The first row is overridden and the second is not,
// so an override that wrote into a template shared by both includes would make the second row read
// "b" as well.
TEST_F(TemplateParserTest, IncludedTemplatesStayUntouchedForTheNextInclude) {
    files["Prefab/Row"] = R"({"name": "Row", "components": [{"type": "Text", "text": "a"}]})";
    const auto root = Parse(R"({"children": [
        {"include": "Prefab/Row", "overrides": {".": {"components": [{"type": "Text", "text": "b"}]}}},
        {"include": "Prefab/Row"}]})");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->children[0].components[0].fields["text"], "b");
    EXPECT_EQ(root->children[1].components[0].fields["text"], "a");
}

TEST_F(TemplateParserTest, BrokenPartsAreLoggedAndSkipped) {
    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    // A and B include each other, so starting from A the parser meets A again below B and has to
    // stop there.
    files["Prefab/A"] = R"({"name": "A", "children": [{"include": "Prefab/B"}]})";
    files["Prefab/B"] = R"({"name": "B", "children": [{"include": "Prefab/A"}]})";
    files["Prefab/Bad"] = "{ not json";
    // A child with a number for a name and a child that is no object stand before "x". Looking up
    // "x/y" has to get past both, find x, and then report that it has no child y.
    files["Prefab/Odd"] = R"({"children": [{"name": 5}, 7, {"name": "x"}]})";
    const Case cases[] = {
        {"cycle", R"({"children": [{"include": "Prefab/A"}]})", "include cycle through Prefab/A"},
        {"missing include", R"({"children": [{"include": "Prefab/None"}]})",
         "included template not found: Prefab/None"},
        {"malformed include", R"({"children": [{"include": "Prefab/Bad"}]})",
         "Prefab/Bad: not a JSON object"},
        {"missing override path",
         R"({"children": [{"include": "Prefab/B", "overrides": {"nope": {"active": false}}}]})",
         "override of a missing child 'nope' ignored"},
        {"component without type", R"({"components": [{"sprite": "x"}]})",
         "a component needs a \"type\" name"},
        {"bad rect value", R"({"rect": {"size": [1]}})", "rect 'size' must be [x, y]"},
        {"stretch that is no flag", R"({"rect": {"stretch": {"a": 1}}})",
         "rect 'stretch' must be true or false"},
        {"override path past odd children",
         R"({"children": [{"include": "Prefab/Odd", "overrides": {"x/y": {"active": false}}}]})",
         "override of a missing child 'x/y' ignored"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message left from the case before could satisfy the check below.
        Log::ClearCapture();
        EXPECT_TRUE(Parse(c.text));
        // Looks for the message anywhere in the log, since a case may log more than one: the one
        // with the override "nope" includes Prefab/B and so runs into the cycle too.
        EXPECT_TRUE(Log::CapturedContains(c.logged));
    }
}

// A well-formed array and malformed text give the same message, because the parser asks only for
// an object at the top.
TEST_F(TemplateParserTest, TextThatIsNoObjectGivesTheReason) {
    for (const char* text : {"[1, 2]", "{ broken"}) {
        const auto parsed = Parse(text);
        ASSERT_FALSE(parsed) << text;
        EXPECT_EQ(parsed.error().message, "TEMPLATE: ui/Test: not a JSON object") << text;
    }
}

// Each level includes the next one twice: thirteen levels expand to 2^13 copies of the last,
// and a deep chain of distinct includes is as costly as a cycle.
TEST_F(TemplateParserTest, IncludesThatExpandPastTheBoundsAreRefusedByName) {
    // Each leaf also names a template that is missing: a fault repeated at every leaf.
    const std::string leaf =
        R"({"name": "Leaf", "children": [{"name": "a"}, {"name": "b"}, {"include": "Gone"}]})";
    // Level n includes level n + 1, twice in Wide and once in Deep, and level 19 is the leaf. The
    // start level therefore sets the cost: Wide6 reaches 2^13 = 8192 leaves, Wide14 only 2^5 = 32.
    for (int level = 0; level < 20; ++level) {
        files["Prefab/Wide" + std::to_string(level)] =
            level == 19
                ? leaf
                : R"({"children": [{"include": "Prefab/Wide)" + std::to_string(level + 1) +
                      R"("}, {"include": "Prefab/Wide)" + std::to_string(level + 1) + R"("}]})";
        files["Prefab/Deep" + std::to_string(level)] =
            level == 19 ? leaf
                        : R"({"include": "Prefab/Deep)" + std::to_string(level + 1) + R"("})";
    }
    // The second value is a word of the message that tells which bound was hit, the number of
    // objects or the depth of includes.
    for (const auto& [root, named] : {std::pair{R"({"include": "Prefab/Wide6"})", "objects"},
                                      std::pair{R"({"include": "Prefab/Deep0"})", "deep"}}) {
        const auto parsed = Parse(root);
        ASSERT_FALSE(parsed) << root;
        EXPECT_THAT(parsed.error().message, ::testing::StartsWith("TEMPLATE: ui/Test: refused"));
        EXPECT_THAT(parsed.error().message, ::testing::HasSubstr(named));
        // The missing "Gone" in the leaves must not reach the log when the whole template is
        // refused. The log is not cleared between the two roots, so a line from either would fail
        // here.
        EXPECT_THAT(Log::Captured(), ::testing::IsEmpty()) << "the refusal says it all";
    }

    // Within the bounds, the same shapes load.
    Log::ClearCapture();
    const auto wide = Parse(R"({"include": "Prefab/Wide14"})");
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->children.size(), 2u);
    EXPECT_TRUE(Parse(R"({"include": "Prefab/Deep10"})"));
    // Wide19 and Deep19 each include the missing "Gone". The 32 faults from Wide19 are folded into
    // one line with a count, and Deep19 adds the second line.
    ASSERT_EQ(Log::Captured().size(), 2u) << "one line for each template's repeated fault";
    EXPECT_EQ(Log::Captured()[0].text,
              "TEMPLATE: Prefab/Wide19: included template not found: Gone (32 times)");
}

}  // namespace
}  // namespace engine
