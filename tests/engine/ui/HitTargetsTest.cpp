/*
 * Checks that hover stays right when the UI changes under a mouse that stands still, and that
 * unrelated changes cause no needless work. The first test runs a table of cases: each builds a
 * scene, lets the mouse settle, makes one change, calls Process without events and compares the
 * enter and exit log. It then compares the hits on a grid of points with those found after
 * HitTargets is reset. The second test watches the raycast and gather counters over several
 * frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HitTargets.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using namespace test;

// The log must be set before the first pointer event and must outlive the component, since both
// handlers write through it unchecked.
struct Recorder : CopyableComponent<Recorder>, PointerEnterHandler, PointerExitHandler {
    std::string* log = nullptr;
    void OnPointerEnter(const PointerEventData&) override { *log += "enter "; }
    void OnPointerExit(const PointerEventData&) override { *log += "exit "; }
};

// Where the mouse rests in every case, in canvas units of a 1080 x 1920 window.
constexpr Vec2 kRest{150, 0};
// 300 units from kRest along both axes, so a button of 100 by 100 at one place does not reach the
// other.
constexpr Vec2 kFar{450, 300};

// The square reaches 50 units each way, so At(kRest) covers x 100 to 200 and y -50 to 50.
RectSpec At(Vec2 position) {
    return Sized({100, 100}, position);
}

// A mouse resting over a small UI: a button that records its hover, in the normal layer.
struct RestingMouse {
    RestingMouse() {
        root = &MakeCanvas();
        normal = &MakeLayer(*root, "NormalPanel", 0);
        modal = &MakeLayer(*root, "ModalPanel", 1);
    }
    // The body runs before the members are destroyed, so the log still exists while the scene is
    // reset.
    ~RestingMouse() {
        EventSystem::ResetForTests();
        Scene::ResetForTests();
    }

    // Remembers the new button so that a case's change can find it; a second call would replace
    // the first.
    GameObject& MakeButton(GameObject& parent, RectSpec placement) {
        button = &MakeImageAt(parent, "button", placement);
        button->AddComponent<Recorder>().log = &log;
        return *button;
    }
    UiImage& Image(GameObject& object) { return *object.GetComponent<UiImage>(); }

    // The mouse comes to rest; what its arrival recorded is forgotten.
    void Rest() {
        MoveTo(kRest);
        // Settles the hover before the log is cleared. Otherwise the enter of a button made at
        // kRest would show up in the case's result.
        EventSystem::Process({});
        log.clear();
    }

    GameObject* root = nullptr;
    GameObject* normal = nullptr;
    GameObject* modal = nullptr;
    GameObject* button = nullptr;
    std::string log;
};

// What is hit on a grid over the middle of the window.
std::vector<GameObject*> HitsAround() {
    std::vector<GameObject*> hits;
    // 13 columns from -300 to 600 by 11 rows from -400 to 350 give 143 points. Some fall on a
    // button at kRest and some on one at kFar.
    for (float x = -300; x <= 600; x += 75) {
        for (float y = -400; y <= 400; y += 75) hits.push_back(HitTargets::At(WindowPoint({x, y})));
    }
    return hits;
}

TEST(HitTargetsTest, HoverFollowsWhatChangesUnderAStillPointer) {
    // One change under a resting mouse, with the exact hover record it must leave behind.
    struct Case {
        const char* name;
        std::function<void(RestingMouse&)> setUp;  // makes the button (and what else)
        std::function<void(RestingMouse&)> change;
        const char* log;
    };
    const Case cases[] = {
        {"moves under it", [](RestingMouse& m) { m.MakeButton(*m.normal, At(kFar)); },
         [](RestingMouse& m) { RectOf(*m.button).SetAnchoredPosition(kRest); }, "enter "},
        {"moves away", [](RestingMouse& m) { m.MakeButton(*m.normal, At(kRest)); },
         [](RestingMouse& m) { RectOf(*m.button).SetAnchoredPosition(kFar); }, "exit "},
        {"is carried under it by a tween of its parent",
         [](RestingMouse& m) {
             // The button sits in the middle of its holder, so it starts at kFar and follows
             // wherever the holder goes.
             GameObject& holder = MakeRect(*m.normal, "holder", Sized({10, 10}, kFar));
             m.MakeButton(holder, At({}));
         },
         [](RestingMouse& m) {
             Transform& t = m.button->parent()->transform();
             // Moves the holder by -300 on both axes, from kFar to kRest. It goes through the
             // plain Transform and not the anchored position, and the button itself is not
             // touched.
             t.SetLocalPosition(t.localPosition() - Vec3{kFar.x - kRest.x, kFar.y - kRest.y, 0});
         },
         "enter "},
        {"grows under it",
         [](RestingMouse& m) {
             m.MakeButton(*m.normal, At({0, 0}));
         },
         [](RestingMouse& m) {
             // The button reached x = 50 and now reaches 200, past the mouse at 150.
             RectOf(*m.button).SetSizeDelta({400, 100});
         },
         "enter "},
        {"appears", [](RestingMouse& m) { m.MakeButton(*m.normal, At(kRest)).SetActive(false); },
         [](RestingMouse& m) { m.button->SetActive(true); }, "enter "},
        {"is hidden", [](RestingMouse& m) { m.MakeButton(*m.normal, At(kRest)); },
         [](RestingMouse& m) { m.button->SetActive(false); }, "exit "},
        {"stops taking the pointer", [](RestingMouse& m) { m.MakeButton(*m.normal, At(kRest)); },
         [](RestingMouse& m) { m.Image(*m.button).SetRaycastTarget(false); }, "exit "},
        {"starts taking the pointer",
         [](RestingMouse& m) {
             m.Image(m.MakeButton(*m.normal, At(kRest))).SetRaycastTarget(false);
         },
         [](RestingMouse& m) { m.Image(*m.button).SetRaycastTarget(true); }, "enter "},
        {"is under a group that stops blocking",
         [](RestingMouse& m) { m.MakeButton(*m.normal, At(kRest)); },
         [](RestingMouse& m) { m.button->AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         "exit "},
        {"is covered by a window that opens",
         [](RestingMouse& m) {
             m.MakeButton(*m.normal, At(kRest));
             // Made inactive during set-up, so that the change only has to show it.
             MakeImageAt(*m.modal, "cover", Stretch()).SetActive(false);
         },
         [](RestingMouse& m) { m.modal->Find("cover")->SetActive(true); }, "exit "},
        {"is covered by a layer raised over it",
         [](RestingMouse& m) {
             m.MakeButton(*m.normal, At(kRest));
             // At order -1 the cover lies behind the normal layer, and raising it to 2 puts it in
             // front of both others.
             MakeImageAt(MakeLayer(*m.root, "low", -1), "cover", Stretch());
         },
         [](RestingMouse& m) { m.root->Find("low")->GetComponent<Canvas>()->SetSortOrder(2); },
         "exit "},
        {"is scrolled under it",
         [](RestingMouse& m) {
             GameObject& scroll = MakeRect(*m.normal, "Scroll", Sized({400, 400}));
             scroll.AddComponent<ScrollRect>().SetContentPath("Viewport");
             GameObject& content = MakeRect(scroll, "Viewport", TopAnchored({400, 1000}));
             // The view covers y 200 to -200 and the row -250 to -350, so it starts clipped.
             // Moving the content up by 300 brings the row to 50 to -50, under the mouse.
             m.MakeButton(content, TopAnchored({400, 100}, {0, -450}));
         },
         [](RestingMouse& m) {
             RectOf(*m.button->parent()).SetAnchoredPosition({0, 300});
         },
         "enter "},
        {"is clipped by its scroll view shrinking",
         [](RestingMouse& m) {
             GameObject& scroll = MakeRect(*m.normal, "Scroll", Sized({400, 400}));
             auto& view = scroll.AddComponent<ScrollRect>();
             view.SetContentPath("Viewport");
             view.SetAxes(false, true);
             GameObject& content = MakeRect(scroll, "Viewport", TopAnchored({400, 1000}));
             m.MakeButton(content, TopAnchored({400, 100}, {0, -150}));
         },
         [](RestingMouse& m) {
             // The view now ends at x = 100 and the mouse is at 150. The button is still 400 wide
             // and lies under the mouse, so the clipping alone causes the exit.
             RectOf(*m.button->parent()->parent()).SetSizeDelta({200, 400});
         },
         "exit "},
        {"is moved off by a window resize",
         [](RestingMouse& m) { m.MakeButton(*m.normal, At(kRest)); },
         [](RestingMouse&) {
             // The mouse stays at window x = 690 while the window's middle moves from 540 to 1080.
             // It is now left of the middle, and the button is still to the right.
             Canvas::SetScreenSize({2160, 3840});
         },
         "exit "},
        {"only fades", [](RestingMouse& m) { m.MakeButton(*m.normal, At(kRest)); },
         [](RestingMouse& m) {
             m.Image(*m.button).SetColor({255, 255, 255, 40});
         },
         ""},
        {"has a neighbour that moves",
         [](RestingMouse& m) {
             m.MakeButton(*m.normal, At(kRest));
             MakeImage(*m.normal, "neighbour", {100, 100}, kFar);
         },
         [](RestingMouse& m) {
             // The neighbour is a target too, but it passes nowhere near the mouse, so the hover
             // must stay as it is.
             RectOf(*m.normal->Find("neighbour")).SetAnchoredPosition(kFar + Vec2{0, 100});
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for every case, torn down at the end of the round, so no case sees another's
        // objects.
        RestingMouse mouse;
        c.setUp(mouse);
        mouse.Rest();
        c.change(mouse);
        EventSystem::Process({});
        EXPECT_EQ(mouse.log, c.log);
        // What was followed in place hits what a fresh walk hits, everywhere around.
        const std::vector<GameObject*> followed = HitsAround();
        HitTargets::ResetForTests();
        EXPECT_EQ(followed, HitsAround());
    }
}

TEST(HitTargetsTest, AStillPointerOverAnAnimatedScreenMakesNoRaycast) {
    RestingMouse mouse;
    mouse.MakeButton(*mouse.normal, At(kRest));
    GameObject& cloud = MakeImage(*mouse.normal, "cloud", {200, 100}, {0, 600});
    // The cloud takes no pointer, the counter below has no image, and the button will only change
    // colour, so none of the frames alters what can be hit.
    mouse.Image(cloud).SetRaycastTarget(false);
    GameObject& counter = MakeRect(*mouse.normal, "counter", Sized({100, 40}, {0, 800}));
    GameObject& flyer = MakeImage(*mouse.normal, "flyer", {100, 100}, {-400, -600});
    mouse.Rest();

    // Both counters keep running, so the checks compare against their values once the mouse has
    // settled.
    const std::uint64_t raycasts = EventSystem::Raycasts();
    const std::uint64_t gathers = HitTargets::Gathers();
    for (int frame = 1; frame <= 10; ++frame) {
        cloud.transform().SetLocalPosition(cloud.transform().localPosition() + Vec3{3, 0, 0});
        RectOf(counter).SetSizeDelta({100.0f + static_cast<float>(frame), 40});
        mouse.Image(*mouse.button)
            .SetColor({255, 255, 255, static_cast<std::uint8_t>(200 + frame)});
        EventSystem::Process({});
    }
    EXPECT_EQ(EventSystem::Raycasts(), raycasts);
    EXPECT_EQ(HitTargets::Gathers(), gathers);

    // A target flying elsewhere is followed without a walk; the pointer looks again, cheaply.
    RectOf(flyer).SetAnchoredPosition({-300, -600});
    EventSystem::Process({});
    EXPECT_EQ(HitTargets::Gathers(), gathers);
    // The flyer is a target, so its move costs one new raycast even though it stays far from the
    // mouse.
    EXPECT_EQ(EventSystem::Raycasts(), raycasts + 1);
    EXPECT_EQ(mouse.log, "");

    // The pointer moving looks once per move.
    MoveTo(kRest + Vec2{5, 0});
    EventSystem::Process({});
    // The mouse is at x = 155, still on the button. MoveTo and the Process after it cost one
    // raycast together.
    EXPECT_EQ(EventSystem::Raycasts(), raycasts + 2);
}

}  // namespace
}  // namespace engine
