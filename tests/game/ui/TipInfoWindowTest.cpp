/*
 * Runs a tip window through open, click and close, and checks that closing hands its tip back
 * exactly once. The test sets tipInfo before opening, opening calls Refresh, and the buttons reach
 * the overridden click handlers. The close button goes through CloseWindow, which recycles the
 * tip, clears the pointer and drops the listeners.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/ui/TipInfoWindow.h"
#include "tests/game/ui/WindowTestSupport.h"

namespace {

using game::WindowMgr;

// Stands in for a real tip and counts its returns, so that a second Recycle would show.
struct FakeTip {
    int recycled = 0;
    void Recycle() { ++recycled; }
};

class GiftTip : public game::TipInfoWindow<GiftTip, FakeTip> {
public:
    void Refresh() override { ++refreshed; }
    void OnOKClick() override { ++okClicks; }
    void OnCloseClick() override { CloseWindow(); }
    int refreshed = 0;
    int okClicks = 0;
};

constexpr const char* kTipContent = R"({"name": "Root", "rect": {"stretch": true}, "children": [
  {"name": "BG", "rect": {"size": [600, 500]}, "components": [{"type": "Image"}], "children": [
    {"name": "title", "rect": {"pos": [0, 180], "size": [400, 60]}, "components": [{"type": "Text"}]},
    {"name": "icon", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]},
    {"name": "btnClose", "rect": {"pos": [260, 210], "size": [60, 60]}, "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "btnOK", "rect": {"pos": [0, -180], "size": [240, 80]}, "components": [{"type": "Image"}, {"type": "Button"}],
     "children": [{"name": "Text", "rect": {"stretch": true}, "components": [{"type": "Text", "raycastTarget": false}]}]}]}]})";

class TipInfoWindowTest : public windowtest::WindowFixture {};

TEST_F(TipInfoWindowTest, TheButtonsWorkWhileOpenAndClosingRecyclesTheTip) {
    WriteWindow("GiftTip", R"("windowType": "Modal")", kTipContent);
    GiftTip& window = *GiftTip::Instance();
    // The window has to have found its controls before the pointers are used below, hence ASSERT.
    ASSERT_TRUE(window.btnClose && window.btnOK && window.txtTitle && window.txtBtn &&
                window.imgIcon);

    FakeTip tip;
    window.tipInfo = &tip;
    WindowMgr::Instance().OpenWindow<GiftTip>();
    EXPECT_EQ(window.refreshed, 1);
    host->RunOneFrame();
    EXPECT_TRUE(engine::EventSystem::Click(window.btnOK->gameObject()));
    EXPECT_EQ(window.okClicks, 1);

    EXPECT_TRUE(engine::EventSystem::Click(window.btnClose->gameObject()));
    EXPECT_FALSE(window.hasOpen);
    EXPECT_EQ(tip.recycled, 1);
    // The tip is a local of this test and dies before the fixture's TearDown, so the window must
    // not keep pointing at it.
    EXPECT_EQ(window.tipInfo, nullptr);
    EXPECT_EQ(window.btnOK->listenerCount(), 0u);
    EXPECT_EQ(window.btnClose->listenerCount(), 0u);

    // This time tipInfo is still null from the first closing, so the count has to stay at 1.
    WindowMgr::Instance().OpenWindow<GiftTip>();
    WindowMgr::Instance().CloseWindow<GiftTip>();
    EXPECT_EQ(tip.recycled, 1) << "a window without a tip recycles nothing";
}

}  // namespace
