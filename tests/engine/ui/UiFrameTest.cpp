/*
 * Runs a headless host with the UI frame installed over the real root template, from queued
 * pointer events to the draw list. The list's revision number shows whether a frame drew anything
 * new. The host is made inside the test, and TearDown drops it before it resets the scene, input,
 * events, templates and time that tests share.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TemplateLibrary.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiImage.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

class UiFrameTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.reset();
        Scene::ResetForTests();
        Input::ResetForTests();
        EventSystem::ResetForTests();
        TemplateLibrary::Clear();
        Time::Reset();
    }

    std::unique_ptr<Host> host;
};

// The shipped root with its four layers, a host frame hook, a real pointer click.
TEST_F(UiFrameTest, HostFramesTakeClicksAndDrawOnlyWhatChanged) {
    HostOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    options.drawRate = 60;  // every frame may draw
    host = Host::Create(options);
    ASSERT_NE(host, nullptr);
    UiFrame::Install(*host);

    GameObject* root = TemplateLibrary::Instantiate("ui/UIRoot", nullptr);
    ASSERT_NE(root, nullptr);
    for (const char* layer : {"NormalPanel", "ModalPanel", "TipsPanel", "SystemPanel"}) {
        ASSERT_NE(root->Find(layer), nullptr) << layer;
    }
    GameObject& button = test::MakeImage(*root->Find("NormalPanel"), "btnUnlock", {200, 100});
    int clicks = 0;
    engine::ButtonConnection counting =
        button.AddComponent<Button>().AddListener([&] { ++clicks; });

    host->RunOneFrame();
    // The revision after the first frame is the base for the checks below: idle frames must leave
    // it alone, and one colour change must raise it by exactly one.
    const auto drawn = host->drawList().revision;
    EXPECT_GT(drawn, 0u);
    host->RunFrames(3);
    EXPECT_EQ(host->drawList().revision, drawn) << "idle frames draw nothing new";

    // The window is half the reference size: the button's centre is the window's centre.
    Input::Queue({PointerEvent::Kind::Down, 270, 480, 0, 0, 0});
    // Down and up are queued together, so a single frame has to handle both, in order, to make one
    // click.
    Input::Queue({PointerEvent::Kind::Up, 270, 480, 0, 0, 0});
    host->RunOneFrame();
    EXPECT_EQ(clicks, 1);

    button.GetComponent<UiImage>()->SetColor({10, 20, 30, 255});
    host->RunOneFrame();
    EXPECT_EQ(host->drawList().revision, drawn + 1);

    // The default sprite store finds shipped files.
    UiImage& icon = *button.GetComponent<UiImage>();
    EXPECT_TRUE(icon.SetSpriteByName("Atlas/UI/coin"));
    EXPECT_FALSE(icon.SetSpriteByName("Atlas/UI/nothing"));
    // The failed lookup must also drop the coin set just before, so the image does not go on
    // showing the old sprite.
    EXPECT_FALSE(icon.sprite());
}

}  // namespace
}  // namespace engine
