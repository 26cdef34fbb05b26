/*
 * Turns pointer events into hover, press, drag, click and wheel calls on the components under the
 * pointer. Handle finds the state kept for the pointer's id, lets a second finger turn the touch
 * into a gesture, and otherwise passes the event on by its kind. A Down remembers the handlers
 * that later Move and Up events work with. Press, Release, Click and PointerEnter send events of
 * their own making down the same path. Process ends with a hover refresh, because targets can
 * change under a pointer at rest.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTargets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParts.h"
#include "engine/ui/UiWalker.h"

namespace engine {
namespace {

// Negative, so IsFinger never takes it for a touch. RefreshHover skips it too: its hover changes
// only through its own events.
constexpr int kAutomationPointer = -1;

struct PointerState {
    bool down = false;
    bool dragging = false;
    bool present = false;  // over the window: the mouse once seen, a touch while down
    bool gesture = false;  // a finger of a touch with several (a pinch): ignored until lifted
    PointF at;             // where it was last seen
    PointF downAt;
    PointF lastAt;
    // Held as Refs because these objects can be destroyed between one event and the next. An empty
    // clickHandler means that the press can no longer become a click.
    Ref<Component> clickHandler;
    Ref<Component> pressHandler;  // told when the press ends
    Ref<ScrollRect> scroll;
    Ref<GameObject> hovered;
};

std::map<int, PointerState>& Pointers() {
    // A map keeps references to its entries valid when others are added. Handle relies on this: it
    // holds one while handlers run, and they may send events for another pointer.
    static std::map<int, PointerState> pointers;
    return pointers;
}

// The targets' revision hover was last refreshed for.
std::uint64_t& HoverRevision() {
    static std::uint64_t revision = 0;
    return revision;
}

std::uint64_t& RaycastCount() {
    static std::uint64_t count = 0;
    return count;
}

// The first enabled component of type H on the object or above it.
template <typename H>
H* FindUp(GameObject* object, GameObject** owner = nullptr) {
    for (GameObject* o = object; o != nullptr; o = o->parent()) {
        for (const auto& component : o->components()) {
            if (component->IsDestroyed() || !component->enabled()) continue;
            if (auto* handler = dynamic_cast<H*>(component.get())) {
                if (owner) *owner = o;
                return handler;
            }
        }
    }
    return nullptr;
}

Component* ClickHandlerOf(GameObject* object) {
    // PointerClickHandler is not itself a Component, so this casts across to the other base of the
    // same object. Nothing found stays null.
    return dynamic_cast<Component*>(FindUp<PointerClickHandler>(object));
}

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (const GameObject* o = object; o != nullptr; o = o->parent()) {
        if (o == ancestor) return true;
    }
    return false;
}

// A click reaches a button only when it and every group above it let it.
bool MayClick(Component& handler) {
    if (auto* button = dynamic_cast<Button*>(&handler); button && !button->interactable()) {
        return false;
    }
    // An object the walker has no node for refuses the click as well.
    const auto node = UiWalker::NodeOf(handler.gameObject());
    return node && node->interactable;
}

std::vector<GameObject*> ChainOf(GameObject* object) {
    std::vector<GameObject*> chain;
    for (GameObject* o = object; o != nullptr; o = o->parent()) chain.push_back(o);
    return chain;
}

template <typename H, typename Call>
void DeliverAlong(const std::vector<GameObject*>& chain, const std::vector<GameObject*>& except,
                  Call call) {
    for (GameObject* o : chain) {
        // Once a shared ancestor is reached, all above it is shared too, so the walk stops. Moving
        // from A/B to A/C sends exit to B and enter to C, and nothing to A; moving from B up to A
        // sends only B's exit.
        if (std::find(except.begin(), except.end(), o) != except.end()) break;
        for (const auto& component : o->components()) {
            if (component->IsDestroyed() || !component->enabled()) continue;
            if (auto* handler = dynamic_cast<H*>(component.get())) call(*handler);
        }
    }
}

void UpdateHover(PointerState& state, const PointerEventData& data, GameObject* now) {
    GameObject* before = state.hovered.get();
    if (before == now) return;
    const auto oldChain = ChainOf(before);
    const auto newChain = ChainOf(now);
    // Stored before any handler runs, so an event sent from inside one compares against the new
    // object and does not repeat these calls.
    state.hovered = now;
    DeliverAlong<PointerExitHandler>(oldChain, newChain,
                                     [&](PointerExitHandler& h) { h.OnPointerExit(data); });
    DeliverAlong<PointerEnterHandler>(newChain, oldChain,
                                      [&](PointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void Track(PointerState& state, const PointerEventData& data) {
    state.present = true;
    state.at = data.position;
}

void EndPress(PointerState& state, const PointerEventData& data) {
    Component* handler = state.pressHandler.get();
    // Cleared before the call, so the press ends once even if the handler causes another event.
    // The cast below cannot fail: OnDown stores only components that are also a PointerUpHandler.
    state.pressHandler = {};
    if (handler) {
        dynamic_cast<PointerUpHandler*>(handler)->OnPointerUp(data);
    }
}

void OnDown(PointerState& state, const PointerEventData& data) {
    Track(state, data);
    GameObject* hit = EventSystem::Raycast(data.position);
    // A touch has no Move before its Down, so this is where the object under it gets its enter,
    // ahead of the press.
    UpdateHover(state, data, hit);
    state.down = true;
    state.dragging = false;
    state.downAt = state.lastAt = data.position;
    state.clickHandler = ClickHandlerOf(hit);
    state.scroll = FindUp<ScrollRect>(hit);
    if (auto* pressed = FindUp<PointerDownHandler>(hit)) {
        auto* up = dynamic_cast<PointerUpHandler*>(pressed);
        // Only the nearest down handler is told of the press, and the same component is told of
        // its end. It is stored before OnPointerDown, so a press ended from inside that call still
        // reaches it.
        state.pressHandler = up ? dynamic_cast<Component*>(up) : nullptr;
        pressed->OnPointerDown(data);
    }
}

void OnMove(PointerState& state, const PointerEventData& data) {
    Track(state, data);
    UpdateHover(state, data, EventSystem::Raycast(data.position));
    if (!state.down) return;
    // Only a press that began over a scroll rect can become a drag. Elsewhere the pointer may
    // wander any distance and still click, if it comes up over the same handler.
    if (!state.dragging && state.scroll &&
        std::hypot(data.position.x - state.downAt.x, data.position.y - state.downAt.y) >
            EventSystem::kDragThreshold) {
        state.dragging = true;
        // A drag gives up the click, so scrolling a list by one of its buttons does not press that
        // button.
        state.clickHandler = {};
        EndPress(state, data);
    }
    if (state.dragging && state.scroll) {
        // The step counts from the last event, not from the press. Pressed at x = 100 and moved to
        // 104, then to 115 where the threshold is first passed, the content scrolls by 11, not 15.
        state.scroll->DragBy({data.position.x - state.lastAt.x, data.position.y - state.lastAt.y});
    }
    state.lastAt = data.position;
}

void OnUp(PointerState& state, const PointerEventData& data, bool isTouch) {
    if (state.down && !state.dragging && state.clickHandler) {
        Component* handler = ClickHandlerOf(EventSystem::Raycast(data.position));
        // Handlers are compared, not hit objects: going down on a button's label and up on its
        // icon is still a click. MayClick is asked at this moment, so a button disabled during the
        // press does not react.
        if (handler == state.clickHandler.get() && MayClick(*handler)) {
            dynamic_cast<PointerClickHandler*>(handler)->OnPointerClick(data);
        }
    }
    // Comes after the click, so a component that handles both gets OnPointerClick before
    // OnPointerUp.
    EndPress(state, data);
    state.down = state.dragging = false;
    state.clickHandler = {};
    state.scroll = {};
    Track(state, data);
    if (isTouch) {  // a lifted finger is over nothing
        state.present = false;
        UpdateHover(state, data, nullptr);
    }
}

bool IsFinger(int pointerId) {
    return pointerId > 0;
}

// A second finger makes the touch a gesture the game does not play (a pinch, say): what the
// fingers down have begun ends without a click, and they are ignored until lifted.
bool StartsGesture(const PointerEvent& event) {
    if (event.kind != PointerEvent::Kind::Down || !IsFinger(event.pointerId)) return false;
    return std::any_of(Pointers().begin(), Pointers().end(), [&](const auto& p) {
        // A repeated Down of the same finger does not count as a second one. A finger already in a
        // gesture does, so a third finger joins while any other is still held.
        return IsFinger(p.first) && p.first != event.pointerId &&
               (p.second.down || p.second.gesture);
    });
}

void JoinGesture(PointerState& state, const PointerEventData& data) {
    state.clickHandler = {};
    EndPress(state, data);
    state.down = state.dragging = false;
    state.scroll = {};
    state.gesture = true;
}

void OnWheel(const PointerEvent& event, const PointerEventData& data) {
    // The wheel goes to the nearest scroll rect at or above what is hit, and leaves the pointer's
    // press and hover as they were.
    auto* scroll = FindUp<ScrollRect>(EventSystem::Raycast(data.position));
    if (scroll == nullptr) return;
    scroll->Wheel(event.wheelY, event.wheelX);
}

// Points of the object's rect in window pixels, the centre first, then a grid nearest the
// centre first: a control partly scrolled away or partly covered is still reached where it
// shows. None when it is not shown.
constexpr int kProbeGrid = 9;

std::vector<PointF> ProbePointsOf(GameObject& object) {
    // The rect read below comes from layout, so layout must be up to date first.
    UiLayout::Ensure();
    const auto node = UiWalker::NodeOf(object);
    if (!node || node->rect == nullptr) return {};
    const Rect r = node->rect->laidOutRect();
    std::vector<Vec2> local{{r.x + r.width * 0.5f, r.y + r.height * 0.5f}};
    for (int i = 0; i < kProbeGrid; ++i) {
        for (int j = 0; j < kProbeGrid; ++j) {
            // Points lie in the middle of the grid's cells: a rect 90 wide from x = 0 is probed at
            // 5, 15 and so on to 85.
            local.push_back({r.x + r.width * (i + 0.5f) / kProbeGrid,
                             r.y + r.height * (j + 0.5f) / kProbeGrid});
        }
    }
    const Vec2 centre = local.front();
    // The sort leaves the first entry alone, as FirstReachingPoint takes index 0 for the centre.
    // Being stable, it tries equally distant points in the same order each time.
    std::stable_sort(local.begin() + 1, local.end(), [&](Vec2 a, Vec2 b) {
        return std::hypot(a.x - centre.x, a.y - centre.y) <
               std::hypot(b.x - centre.x, b.y - centre.y);
    });
    std::vector<PointF> points;
    for (Vec2 p : local) points.push_back(node->ToWindow(node->world.Apply(p)));
    return points;
}

// The first probe point where `reaches` holds for what the pointer hits there, or none; what
// is hit at the centre goes into *atCentre.
template <typename Reaches>
std::optional<PointF> FirstReachingPoint(const std::vector<PointF>& points, Reaches reaches,
                                         GameObject** atCentre) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        GameObject* hit = EventSystem::Raycast(points[i]);
        if (i == 0) *atCentre = hit;
        if (hit != nullptr && reaches(hit)) return points[i];
    }
    return std::nullopt;
}

std::string Describe(const GameObject* object) {
    if (object == nullptr) return "nothing";
    std::string path = object->name();
    for (const GameObject* o = object->parent(); o != nullptr; o = o->parent()) {
        path = o->name() + "/" + path;
    }
    return path;
}

}  // namespace

GameObject* EventSystem::Raycast(PointF window) {
    ++RaycastCount();
    return HitTargets::At(window);
}

std::uint64_t EventSystem::Raycasts() {
    return RaycastCount();
}

void EventSystem::Handle(const PointerEvent& event) {
    PointerState& state = Pointers()[event.pointerId];
    const PointerEventData data{event.pointerId, {event.x, event.y}};
    // Asked before the event is dispatched, so the second finger never presses anything. The loop
    // takes in that finger along with those already down.
    if (StartsGesture(event)) {
        for (auto& [id, finger] : Pointers()) {
            if (IsFinger(id) && (finger.down || id == event.pointerId))
                JoinGesture(finger, {id, finger.at});
        }
    }
    if (state.gesture) {
        Track(state, data);
        if (event.kind == PointerEvent::Kind::Up) {
            // Each finger leaves the gesture by its own Up; one still held stays ignored until it
            // is lifted too.
            state.gesture = false;
            state.present = false;
            UpdateHover(state, data, nullptr);
        }
        return;
    }
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            OnDown(state, data);
            break;
        case PointerEvent::Kind::Move:
            OnMove(state, data);
            break;
        case PointerEvent::Kind::Up:
            OnUp(state, data, event.pointerId > 0);
            break;
        case PointerEvent::Kind::Wheel:
            OnWheel(event, data);
            break;
    }
}

void EventSystem::Process(const std::vector<PointerEvent>& events) {
    for (const PointerEvent& event : events) Handle(event);
    RefreshHover();
}

void EventSystem::RefreshHover() {
    // No pointer over the window: nothing to find, and no layout pass to pay for.
    const bool anyPresent = std::any_of(Pointers().begin(), Pointers().end(), [](const auto& p) {
        return p.first != kAutomationPointer && p.second.present;
    });
    if (!anyPresent) return;
    const std::uint64_t revision = HitTargets::Revision();
    // With the targets unchanged, a resting pointer is still over the same object, and a moving
    // one was dealt with by its Move.
    if (revision == HoverRevision()) return;
    // Noted before handlers run: if one of them changes the targets, the next refresh sees a newer
    // revision and looks again.
    HoverRevision() = revision;
    for (auto& [id, state] : Pointers()) {
        if (id == kAutomationPointer || !state.present) continue;
        UpdateHover(state, {id, state.at}, Raycast(state.at));
    }
}

Result<PointF, UiMiss> EventSystem::Press(GameObject& object) {
    const std::vector<PointF> points = ProbePointsOf(object);
    if (points.empty())
        return Fail(UiMiss{UiMiss::Reason::NotShown, Describe(&object) + " is not shown"});
    Component* wanted = ClickHandlerOf(&object);
    GameObject* atCentre = nullptr;
    const auto at = FirstReachingPoint(
        points,
        [&](GameObject* hit) {
            // A hit outside the object also counts if it leads to the same click handler. Asked to
            // press a button's covered label, this may press the button's visible background
            // instead.
            return IsWithin(hit, &object) || (wanted != nullptr && ClickHandlerOf(hit) == wanted);
        },
        &atCentre);
    if (!at) return Fail(UiMiss{UiMiss::Reason::Blocked, Describe(atCentre) + " is on top"});
    // Checked before any event is sent, so a failed Press leaves the pointer's state untouched.
    if (wanted == nullptr || !MayClick(*wanted)) {
        return Fail(UiMiss{
            UiMiss::Reason::NotInteractable,
            Describe(&object) + (wanted ? " is not interactable" : " has no click handler")});
    }
    PointerEvent event;
    event.pointerId = kAutomationPointer;
    event.x = at->x;
    event.y = at->y;
    event.kind = PointerEvent::Kind::Down;
    Handle(event);
    return *at;
}

void EventSystem::Release(PointF at) {
    PointerEvent event;
    event.pointerId = kAutomationPointer;
    event.x = at.x;
    event.y = at.y;
    event.kind = PointerEvent::Kind::Up;
    Handle(event);
}

UiActionResult EventSystem::Click(GameObject& object) {
    const auto at = Press(object);
    if (!at) return Fail(at.error());
    // Success means that both events were sent. OnUp still decides on the click, and drops it if
    // the press itself moved, covered or disabled the button.
    Release(*at);
    return {};
}

UiActionResult EventSystem::PointerEnter(GameObject& object) {
    const std::vector<PointF> points = ProbePointsOf(object);
    if (points.empty())
        return Fail(UiMiss{UiMiss::Reason::NotShown, Describe(&object) + " is not shown"});
    GameObject* atCentre = nullptr;
    const auto at = FirstReachingPoint(
        points, [&](GameObject* hit) { return IsWithin(hit, &object); }, &atCentre);
    if (!at) return Fail(UiMiss{UiMiss::Reason::Blocked, Describe(atCentre) + " is on top"});
    PointerEvent event;
    event.pointerId = kAutomationPointer;
    event.x = at->x;
    event.y = at->y;
    event.kind = PointerEvent::Kind::Move;
    Handle(event);
    return {};
}

void EventSystem::CancelClick(int pointerId) {
    if (auto found = Pointers().find(pointerId); found != Pointers().end()) {
        // Only the click is forgotten: the press goes on, can still drag, and ends with
        // OnPointerUp. An unknown id does nothing.
        found->second.clickHandler = {};
    }
}

void EventSystem::ResetForTests() {
    // Drops the states without telling handlers, so no exit or up calls are made.
    Pointers().clear();
    HoverRevision() = 0;
    HitTargets::ResetForTests();
}

}  // namespace engine
