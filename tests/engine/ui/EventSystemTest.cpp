/*
 * Drives EventSystem with presses, moves, releases and direct automation calls, and checks which
 * object is hit and which handlers run. Positions are canvas units with the origin in the middle
 * of the window and y pointing up; WindowPoint turns them into window coordinates. The tests build
 * on a canvas with a normal layer and a modal layer above it. EventSystem and Scene keep static
 * state, so both are reset after each test.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using namespace test;

// Builds a canvas with two layers, where the modal layer's higher order puts it in front. The
// pointers refer to scene objects and are of no use after TearDown.
class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = &MakeCanvas();
        normal = &MakeLayer(*root, "NormalPanel", 0);
        modal = &MakeLayer(*root, "ModalPanel", 1);
    }
    void TearDown() override {
        EventSystem::ResetForTests();
        Scene::ResetForTests();
    }

    // A button with an image, counting its clicks.
    Button& MakeButton(GameObject& parent, std::string name, RectSpec placement, int& clicks) {
        GameObject& object = MakeImageAt(parent, std::move(name), placement);
        Button& button = object.AddComponent<Button>();
        // The listener holds a reference to the caller's counter, so that counter must outlive any
        // click on the button.
        connections.push_back(button.AddListener([&clicks] { ++clicks; }));
        return button;
    }

    // A listener ends with its connection, so MakeButton keeps the connections here; dropped at
    // once, they would leave the buttons with nothing to count. They are destroyed with the
    // fixture, after TearDown has reset the scene.
    std::vector<engine::ButtonConnection> connections;

    GameObject* root = nullptr;
    GameObject* normal = nullptr;
    GameObject* modal = nullptr;
};

TEST_F(EventSystemTest, RaycastTakesTheTopMostTarget) {
    GameObject& back = MakeImage(*normal, "back", {400, 400});
    GameObject& later = MakeImage(*normal, "later", {200, 200});
    GameObject& child = MakeImage(back, "child", {300, 300});
    // The squares share one centre and reach 200 (back), 100 (later) and 150 (child) units from
    // it. So 0 lies in all three, 120 in back and child, 180 in back alone, and 300 in none.
    EXPECT_EQ(EventSystem::Raycast(WindowPoint({0, 0})), &later) << "later sibling wins";
    EXPECT_EQ(EventSystem::Raycast(WindowPoint({120, 120})), &child) << "child over parent";
    EXPECT_EQ(EventSystem::Raycast(WindowPoint({180, 180})), &back);
    EXPECT_EQ(EventSystem::Raycast(WindowPoint({300, 300})), nullptr);

    // A later layer covers an earlier one even when it comes first in the tree.
    GameObject& dialog = MakeImage(*modal, "dialog", {100, 100});
    modal->SetSiblingIndex(0);
    EXPECT_EQ(EventSystem::Raycast(WindowPoint({0, 0})), &dialog);
}

TEST_F(EventSystemTest, RaycastSkipsWhatIsHiddenOrLetsThePointerThrough) {
    GameObject& back = MakeImage(*normal, "back", {400, 400});
    // One way to take a covering image out of the pointer's reach.
    struct Case {
        const char* what;
        std::function<void(GameObject&)> change;
    };
    const Case cases[] = {
        {"inactive", [](GameObject& o) { o.SetActive(false); }},
        {"not a raycast target",
         [](GameObject& o) { o.GetComponent<UiImage>()->SetRaycastTarget(false); }},
        {"disabled graphic", [](GameObject& o) { o.GetComponent<UiImage>()->SetEnabled(false); }},
        {"group that lets the pointer through",
         [](GameObject& o) { o.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& cover = MakeImage(*normal, "cover", {400, 400});
        // Shows that the cover is hit before the change, so the change alone explains the hit on
        // back afterwards.
        EXPECT_EQ(EventSystem::Raycast(WindowPoint({0, 0})), &cover);
        c.change(cover);
        EXPECT_EQ(EventSystem::Raycast(WindowPoint({0, 0})), &back);
        // Clears the cover away, so that the next case starts with back alone.
        Scene::Destroy(&cover);
    }
    // A fully transparent group still blocks: only blocksRaycasts lets the pointer through.
    GameObject& invisible = MakeImage(*normal, "invisible", {400, 400});
    invisible.AddComponent<CanvasGroup>().SetAlpha(0);
    EXPECT_EQ(EventSystem::Raycast(WindowPoint({0, 0})), &invisible);
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOnTheSameInteractableButton) {
    int clicks = 0, otherClicks = 0;
    Button& button = MakeButton(*normal, "btn", Sized({200, 100}), clicks);
    // This button covers y 250 to 350 and the first covers -50 to 50, so a release at 300 is on
    // this one only.
    MakeButton(*normal, "other", Sized({200, 100}, {0, 300}), otherClicks);
    // Its label is hit but the click goes to the button above it.
    MakeImage(button.gameObject(), "label", {50, 50});

    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    Press({0, 0});
    Release({0, 300});  // released over another button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(otherClicks, 0);

    button.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
    // A tap on a disabled button just does nothing, whereas Click returns the reason for it.
    const UiActionResult disabled = EventSystem::Click(button.gameObject());
    ASSERT_FALSE(disabled);
    EXPECT_EQ(disabled.error().reason, UiMiss::Reason::NotInteractable);

    button.SetInteractable(true);
    // The group sits on the layer, so it reaches the button as an ancestor while the button's own
    // flag stays true.
    auto& group = normal->AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap({0, 0});
    EXPECT_EQ(clicks, 1) << "a group that is not interactable disables the buttons below";
    group.SetInteractable(true);
    EXPECT_TRUE(EventSystem::Click(button.gameObject()));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, AListenerLastsAsLongAsItsConnection) {
    GameObject& object = MakeImage(*normal, "btn", {200, 100});
    Button& button = object.AddComponent<Button>();
    std::string calls;
    engine::ButtonConnection a = button.AddListener([&] { calls += "a"; });
    engine::ButtonConnection b = button.AddListener([&] { calls += "b"; });
    engine::ButtonConnection c = button.AddListener([&] { calls += "c"; });
    // A listener that removes a later one during the click keeps it from running.
    engine::ButtonConnection remover = button.AddListener([&] { b.Disconnect(); });

    ASSERT_TRUE(EventSystem::Click(object));
    // Listeners run in the order they were added. The remover came last, so b has already run when
    // it is disconnected, and only the second click goes without it.
    EXPECT_EQ(calls, "abc");
    calls.clear();
    EXPECT_TRUE(EventSystem::Click(object));
    EXPECT_EQ(calls, "ac");
    EXPECT_FALSE(b.connected());

    // Moving keeps the one listener; assigning over a connection ends the one it held.
    engine::ButtonConnection moved = std::move(a);
    // The moved-from connection holds nothing any more, while its listener goes on under the new
    // owner.
    EXPECT_FALSE(a.connected());
    c = button.AddListener([&] { calls += "d"; });
    calls.clear();
    EXPECT_TRUE(EventSystem::Click(object));
    // The assignment ended the old "c" listener, and the new one joined at the end of the list.
    EXPECT_EQ(calls, "ad");
    {
        engine::ButtonConnection scoped = button.AddListener([&] { calls += "e"; });
    }
    // Left are the listener now held by moved, the remover and "d". The one for "e" ended with its
    // block.
    EXPECT_EQ(button.listenerCount(), 3u);

    button.RemoveAllListeners();
    // Removal from the button's side shows in the connection as well.
    EXPECT_FALSE(moved.connected());
    calls.clear();
    EXPECT_TRUE(EventSystem::Click(object));
    EXPECT_EQ(calls, "");
}

TEST_F(EventSystemTest, AConnectionThatOutlivesItsButtonLetsGoQuietly) {
    GameObject& object = MakeImage(*normal, "btn", {200, 100});
    engine::ButtonConnection connection = object.AddComponent<Button>().AddListener([] {});
    Scene::Destroy(&object);
    // The connection counts as ended as soon as Destroy is called, before the frame ends.
    EXPECT_FALSE(connection.connected());
    Scene::EndFrame();
    connection.Disconnect();  // the button's memory is gone: nothing may touch it
    EXPECT_FALSE(connection.connected());
}

TEST_F(EventSystemTest, AutomationClickReportsWhatStoodInTheWay) {
    int clicks = 0;
    Button& button = MakeButton(*normal, "btnClose", Sized({200, 100}), clicks);
    // The mask fills the whole canvas from the modal layer, so no part of the button is left to
    // hit.
    GameObject& mask = MakeImage(*modal, "Mask", {1080, 1920});

    const UiActionResult blocked = EventSystem::Click(button.gameObject());
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error().reason, UiMiss::Reason::Blocked);
    EXPECT_NE(blocked.error().detail.find("ModalPanel/Mask"), std::string::npos)
        << blocked.error().detail;
    EXPECT_EQ(clicks, 0);

    // With the mask gone nothing blocks the button, so the reason that remains is that it is
    // inactive.
    mask.SetActive(false);
    button.gameObject().SetActive(false);
    const UiActionResult hidden = EventSystem::Click(button.gameObject());
    ASSERT_FALSE(hidden);
    EXPECT_EQ(hidden.error().reason, UiMiss::Reason::NotShown);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, AutomationReachesAControlWhereverPartOfItShows) {
    // A close-on-empty mask under its window: only the mask's edges show.
    int maskClicks = 0;
    MakeButton(*modal, "Mask", Sized({1080, 1920}), maskClicks);
    // The window leaves strips of the mask 140 wide at the sides and 360 high above and below. The
    // mask's centre is covered, so a click aimed there would hit the window.
    MakeImage(*modal, "Window", {800, 1200});
    // A row scrolled half out of its view, its centre clipped away.
    GameObject& scroll = MakeRect(*normal, "Scroll", Sized({400, 200}, {0, 0}));
    scroll.AddComponent<ScrollRect>().SetContentPath("Viewport");
    GameObject& content = MakeRect(scroll, "Viewport", TopAnchored({400, 1000}));
    int rowClicks = 0;
    // The view covers y 100 to -100 and the content hangs from its top. The row therefore covers
    // -60 to -160, with its centre at -110 clipped and only the 40 units down to -100 showing.
    Button& row = MakeButton(content, "row", TopAnchored({400, 100}, {0, -160}), rowClicks);
    int hoverLog = 0;
    // Counts how often the pointer enters, to show that PointerEnter finds the visible part just
    // as Click does.
    struct Enter : CopyableComponent<Enter>, PointerEnterHandler {
        int* count = nullptr;
        void OnPointerEnter(const PointerEventData&) override { ++*count; }
    };
    row.gameObject().AddComponent<Enter>().count = &hoverLog;

    const UiActionResult onMask = EventSystem::Click(*modal->Find("Mask"));
    EXPECT_TRUE(onMask) << (onMask ? "" : onMask.error().detail);
    EXPECT_EQ(maskClicks, 1);

    // The mask also covers the row, so the modal layer has to go first.
    modal->SetActive(false);
    EXPECT_TRUE(EventSystem::Click(row.gameObject()));
    EXPECT_EQ(rowClicks, 1);
    EXPECT_TRUE(EventSystem::PointerEnter(row.gameObject()));
    EXPECT_EQ(hoverLog, 1);

    // Scrolled wholly out of view it is reached nowhere.
    RectOf(row.gameObject()).SetAnchoredPosition({0, -400});
    // The row now covers y -300 to -400, below the view's lower edge at -100. It is still active,
    // so the reason is Blocked and not NotShown.
    const UiActionResult outOfView = EventSystem::Click(row.gameObject());
    ASSERT_FALSE(outOfView);
    EXPECT_EQ(outOfView.error().reason, UiMiss::Reason::Blocked);
    EXPECT_EQ(rowClicks, 1);
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickAndMovesTheContent) {
    GameObject& scroll = MakeImage(*normal, "Scroll", {400, 400});
    // The content is given as a path because the child is made only on the next line.
    scroll.AddComponent<ScrollRect>().SetContentPath("Viewport");
    GameObject& content = MakeRect(scroll, "Viewport", TopAnchored({400, 1000}));
    int clicks = 0;
    // The view's top is at 200, so the row covers y 50 to -50 and a press at 0, 0 lands on its
    // middle.
    MakeButton(content, "row", TopAnchored({400, 100}, {0, -150}), clicks);

    Press({0, 0});
    MoveTo({0, 5});  // within the threshold: still a click
    Release({0, 5});
    EXPECT_EQ(clicks, 1);

    Press({0, 0});
    MoveTo({0, 30});
    MoveTo({0, 100});
    Release({0, 100});
    EXPECT_EQ(clicks, 1);
    // The content moved by the full 100 units, so the part of the drag spent on passing the
    // threshold is not lost. With 1000 units of content in a view of 400 there is room for this.
    EXPECT_FLOAT_EQ(RectOf(content).anchoredPosition().y, 100);

    // The wheel turns it back towards the top, never past it.
    const PointF p = WindowPoint({0, 0});
    // The event goes straight to Handle, which takes window coordinates, so the canvas point is
    // converted first.
    EventSystem::Handle({PointerEvent::Kind::Wheel, p.x, p.y, 0, 10, 0});
    EXPECT_FLOAT_EQ(RectOf(content).anchoredPosition().y, 0);
}

TEST_F(EventSystemTest, APinchClicksNothingAndScrollsNothing) {
    GameObject& scroll = MakeImage(*normal, "Scroll", {400, 400});
    scroll.AddComponent<ScrollRect>().SetContentPath("Viewport");
    GameObject& content = MakeRect(scroll, "Viewport", TopAnchored({400, 1000}));
    int clicks = 0;
    MakeButton(content, "row", TopAnchored({400, 100}, {0, -150}), clicks);

    // Both fingers lifted where they went down, on the button: no click.
    Press({0, 0}, 1);
    // The row covers y 50 to -50, so finger 1 presses the row and finger 2 the scroll view above
    // it.
    Press({0, 120}, 2);
    MoveTo({0, 2}, 1);
    Release({0, 0}, 1);
    Release({0, 120}, 2);
    EXPECT_EQ(clicks, 0);

    // Spread apart over the scroll view: it stays put.
    Press({0, 0}, 1);
    Press({0, 40}, 2);
    // Each finger moves 60 or 100 units, far enough to scroll if it were alone.
    MoveTo({0, -60}, 1);
    MoveTo({0, 140}, 2);
    Release({0, -60}, 1);
    Release({0, 140}, 2);
    EXPECT_FLOAT_EQ(RectOf(content).anchoredPosition().y, 0);

    // Once every finger is up, one finger taps and drags as before.
    Press({0, 0}, 1);
    Release({0, 0}, 1);
    EXPECT_EQ(clicks, 1);
    Press({0, 0}, 1);
    MoveTo({0, 100}, 1);
    Release({0, 100}, 1);
    EXPECT_FLOAT_EQ(RectOf(content).anchoredPosition().y, 100);
}

TEST_F(EventSystemTest, PointerEnterAndExitFollowThePointer) {
    // The log pointer must be set before the first pointer event, as the handlers write through it
    // unchecked.
    struct Recorder : CopyableComponent<Recorder>, PointerEnterHandler, PointerExitHandler {
        std::string* log = nullptr;
        void OnPointerEnter(const PointerEventData&) override { *log += "enter "; }
        void OnPointerExit(const PointerEventData&) override { *log += "exit "; }
    };
    std::string log;
    GameObject& coin = MakeRect(*normal, "FxFly", Sized({100, 100}));
    coin.AddComponent<Recorder>().log = &log;
    // The hit is the child; the handler sits above.
    GameObject& icon = MakeImage(coin, "imgIcon", {100, 100});

    MoveTo({300, 300});
    MoveTo({0, 0});
    MoveTo({10, 10});  // still over it: nothing new
    MoveTo({300, 300});
    EXPECT_EQ(log, "enter exit ");

    log.clear();
    Press({0, 0}, 1);  // a touch enters when it goes down and leaves when lifted
    Release({0, 0}, 1);
    // A touch has no resting position, so the lift alone brings the exit.
    EXPECT_EQ(log, "enter exit ");

    log.clear();
    EXPECT_TRUE(EventSystem::PointerEnter(coin));
    EXPECT_EQ(log, "enter ");

    // A coin flying under a mouse that stands still is entered too.
    log.clear();
    // No exit is logged here, so the PointerEnter call above ran the handler without leaving the
    // coin hovered.
    MoveTo({300, 300});
    RectOf(coin).SetAnchoredPosition({300, 300});
    // No events are passed in: Process itself looks again at what lies under the resting pointer.
    EventSystem::Process({});
    EXPECT_EQ(log, "enter ");

    // So is one that stops or starts taking the pointer; one that only fades is not left.
    log.clear();
    auto& image = *icon.GetComponent<UiImage>();
    image.SetColor({255, 255, 255, 40});
    EventSystem::Process({});
    image.SetRaycastTarget(false);
    EventSystem::Process({});
    image.SetRaycastTarget(true);
    EventSystem::Process({});
    // The group is put on the coin, but it takes the icon below it out of reach too.
    coin.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    EventSystem::Process({});
    // The fade logged nothing. Then came the exit when the image stopped being a target, the enter
    // when it became one again, and the exit caused by the group.
    EXPECT_EQ(log, "exit enter exit ");
}

TEST_F(EventSystemTest, ScrollViewHidesItsClippedContentFromThePointer) {
    GameObject& scroll = MakeRect(*normal, "Scroll", Sized({400, 200}));
    scroll.AddComponent<ScrollRect>().SetContentPath("Viewport");
    GameObject& content = MakeRect(scroll, "Viewport", TopAnchored({400, 1000}));
    // The view covers y 100 to -100, and this row its upper half, 100 to 0.
    GameObject& visibleRow = MakeImageAt(content, "row0", TopAnchored({400, 100}));
    MakeImageAt(content, "row5", TopAnchored({400, 100}, {0, -500}));
    EXPECT_EQ(EventSystem::Raycast(WindowPoint({0, 50})), &visibleRow);
    // The point lies within row5, which covers y -400 to -500, so only the view's clipping keeps
    // it from being hit.
    EXPECT_EQ(EventSystem::Raycast(WindowPoint({0, -450})), nullptr);  // below the view
}

}  // namespace
}  // namespace engine
