/*
 * Loads JSON window templates from a temporary asset folder, builds live object trees from them
 * and copies such trees, checking what comes out of each step. SetUp registers a component type
 * with its field reader, points the asset root at the folder and writes two templates, one
 * including the other. The tests then go through TemplateLibrary or Instantiate and look children
 * up by path. Log capture, asset root, template cache and scene are reached through static calls
 * and outlive a fixture, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A game-side settings component as a window template carries one.
struct TipSettings : CopyableComponent<TipSettings> {
    int windowType = 0;
    // The default differs from the template's 0.5, so a value that was never read shows up in the
    // tests.
    float animTime = 0.3f;
    bool mask = false;
    Vec3 openPos;
    // What Awake saw, and the controls it found below.
    float animTimeInAwake = -1;
    // Points at a child's Text without owning it, so a copied component needs the lookup in Awake
    // to run again for its own child.
    Text* title = nullptr;

    void Awake() override {
        animTimeInAwake = animTime;
        if (GameObject* child = gameObject().Find("Root/txtTitle"))
            title = child->GetComponent<Text>();
    }
};

class TemplateInstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::StartCapture();
        ComponentRegistry::Register<TipSettings>(
            "TipSettings", [](TipSettings& s, const FieldReader& f) {
                // The template holds a name and the field gets its number: "Tips" becomes 2.
                f.ReadEnum("windowType", s.windowType, {{"Normal", 0}, {"Modal", 1}, {"Tips", 2}});
                f.Read("animTime", s.animTime);
                f.Read("mask", s.mask);
                f.Read("openPos", s.openPos);
            });
        // A fatal failure here keeps the test body from running against the wrong folder.
        ASSERT_TRUE(AssetRoot::SetFolder(assets.Path()));
        assets.Write("ui/Prefab/WindowMask.json", R"({"name": "WindowMask",
            "rect": {"stretch": true},
            "components": [{"type": "Image", "color": "#00000099"}, {"type": "Button"}]})");
        assets.Write("ui/Win_MsgTipWindow.json", R"({
            "name": "Win_MsgTipWindow", "rect": {"stretch": true},
            "components": [{"type": "TipSettings", "windowType": "Tips", "animTime": 0.5,
                            "mask": true, "openPos": [0, 100]},
                           {"type": "NoSuchComponent", "x": 1}],
            "children": [
                {"include": "ui/Prefab/WindowMask", "name": "Mask"},
                {"name": "Root", "rect": {"size": [600, 200]}, "children": [
                    {"name": "txtTitle", "components": [{"type": "Text", "text": "请等待",
                        "fontSize": 40, "align": "Center", "valign": "Middle", "color": "#FFEE00"}]},
                    {"name": "btnClose", "active": false, "components": [{"type": "Image"},
                        {"type": "Button", "interactable": false}]}]}]})");
        root = &test::MakeCanvas();
    }
    void TearDown() override {
        Scene::ResetForTests();
        // The next test has its own folder and writes its files afresh, so a parsed template kept
        // from this one must not be served there.
        TemplateLibrary::Clear();
        AssetRoot::UseDefaultFolder();
        Log::StopCapture();
    }

    testsupport::TempFolder assets;
    GameObject* root = nullptr;
};

TEST_F(TemplateInstantiateTest, BuildsTheTreeWithRegisteredComponentsAndTheirFields) {
    GameObject* window = TemplateLibrary::Instantiate("ui/Win_MsgTipWindow", root);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->parent(), root);
    const auto* settings = window->GetComponent<TipSettings>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->windowType, 2);
    EXPECT_FLOAT_EQ(settings->animTime, 0.5f);
    EXPECT_TRUE(settings->mask);
    // Two numbers in the template fill x and y; z stays 0.
    EXPECT_EQ(settings->openPos, (Vec3{0, 100, 0}));
    EXPECT_FLOAT_EQ(settings->animTimeInAwake, 0.5f) << "fields are read before Awake";
    ASSERT_NE(settings->title, nullptr) << "children's components exist before the parent's";
    EXPECT_EQ(settings->title->text(), "请等待");
    EXPECT_EQ(settings->title->color(), (Color{255, 238, 0, 255}));
    EXPECT_EQ(settings->title->horizontalAlignment(), HAlign::Center);

    EXPECT_TRUE(Log::CapturedContains(LogLevel::Warning,
                                      "unknown component type 'NoSuchComponent' skipped"));
    EXPECT_FALSE(ComponentRegistry::Has("NoSuchComponent"));
    EXPECT_TRUE(ComponentRegistry::Has("Image"));
    EXPECT_EQ(window->components().size(), 2u);  // the rect transform and the settings

    GameObject* mask = window->Find("Mask");
    ASSERT_NE(mask, nullptr);
    // The colour comes from the included file, while the name Mask comes from the including one.
    EXPECT_EQ(mask->GetComponent<UiImage>()->color(), (Color{0, 0, 0, 0x99}));
    GameObject* close = window->Find("Root/btnClose");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->activeSelf());
    EXPECT_FALSE(close->GetComponent<Button>()->interactable());
    EXPECT_EQ(test::RectOf(*window->Find("Root")).rect().size(), (Vec2{600, 200}));
}

TEST_F(TemplateInstantiateTest, TemplatesAreParsedOnceAndMissingOnesAreReported) {
    const auto first = TemplateLibrary::Load("ui/Win_MsgTipWindow");
    // Comparing the returned handles, not their contents, is what shows that the second call gave
    // back the kept result.
    EXPECT_EQ(TemplateLibrary::Load("ui/Win_MsgTipWindow"), first);
    EXPECT_EQ(TemplateLibrary::Instantiate("ui/Win_Nothing", root), nullptr);
    EXPECT_TRUE(Log::CapturedContains(LogLevel::Error, "TEMPLATE: no template ui/Win_Nothing"));
    EXPECT_EQ(TemplateLibrary::Load("../outside"), nullptr);
    // Valid JSON, but an array: a template root has to be an object, so Instantiate gives null and
    // the reason is logged.
    assets.Write("ui/Win_Broken.json", "[1, 2]");
    EXPECT_EQ(TemplateLibrary::Instantiate("ui/Win_Broken", root), nullptr);
    EXPECT_TRUE(
        Log::CapturedContains(LogLevel::Error, "TEMPLATE: ui/Win_Broken: not a JSON object"));
}

TEST_F(TemplateInstantiateTest, CopiesOfLiveObjectsAreIndependent) {
    GameObject* window = TemplateLibrary::Instantiate("ui/Win_MsgTipWindow", root);
    Text* title = window->Find("Root/txtTitle")->GetComponent<Text>();
    Button* mask = window->Find("Mask")->GetComponent<Button>();
    int clicks = 0;
    // Gives the source a listener, so a count of 0 on the copy means that it was left behind, not
    // that there was none to copy.
    engine::ButtonConnection counting = mask->AddListener([&] { ++clicks; });

    GameObject* copy = Instantiate(*window, root);
    ASSERT_NE(copy, nullptr);
    Text* copiedTitle = copy->Find("Root/txtTitle")->GetComponent<Text>();
    ASSERT_NE(copiedTitle, nullptr);
    EXPECT_EQ(copiedTitle->text(), "请等待");
    copiedTitle->SetText("钻石不多");
    EXPECT_EQ(title->text(), "请等待");
    // A title pointer copied over unchanged would still name the source's Text.
    EXPECT_EQ(copy->GetComponent<TipSettings>()->title, copiedTitle) << "Awake ran on the copy";
    EXPECT_EQ(copy->Find("Mask")->GetComponent<Button>()->listenerCount(), 0u)
        << "listeners belong to the code that added them";

    test::RectOf(*copy->Find("Root")).SetAnchoredPosition({0, 300});
    EXPECT_EQ(test::RectOf(*window->Find("Root")).anchoredPosition(), (Vec2{0, 0}));
}

TEST_F(TemplateInstantiateTest, CopiedScrollViewScrollsItsOwnContent) {
    GameObject& scroll = test::MakeRect(*root, "Scroll", test::Sized({400, 200}));
    // The path is set before the child exists, so it cannot be resolved on the spot and has to be
    // looked up later.
    scroll.AddComponent<ScrollRect>().SetContentPath("Viewport");
    test::MakeRect(scroll, "Viewport", test::TopAnchored({400, 1000}));
    // The source has found its content by now, so a copy that took over that pointer would fail
    // the check below.
    ASSERT_NE(scroll.GetComponent<ScrollRect>()->content(), nullptr);

    GameObject* copy = Instantiate(scroll, root);
    ScrollRect* copied = copy->GetComponent<ScrollRect>();
    ASSERT_NE(copied->content(), nullptr);
    EXPECT_EQ(&copied->content()->gameObject(), copy->Find("Viewport"));
    // Zero is the end of the content: 1000 units in a 200 unit view leave 800 to scroll. The
    // source has to stay at 0.
    copied->SetNormalizedPosition({0, 0});
    EXPECT_FLOAT_EQ(copied->content()->anchoredPosition().y, 800);
    EXPECT_FLOAT_EQ(scroll.GetComponent<ScrollRect>()->content()->anchoredPosition().y, 0);
}

}  // namespace
}  // namespace engine
