#pragma once
// Plays keyed clips on an object and its children through named states. One state plays at a
// time; a trigger moves to another state along a transition; a state may hand over to a next
// state when its clip ends. Triggers stay pending until a transition uses them (or Rebind or
// ResetTrigger clears them), so a trigger set a frame early is not lost.
//
// In code:
//   auto& anim = object.AddComponent<engine::Animator>();
//   anim.AddState("Show", showClip);
//   anim.AddState("Close", closeClip);
//   anim.AddTransition("Close", "Close");   // from any state
//   anim.SetTrigger("Close");               // enters "Close" at its next Update
//
// In a template, as component "Animator" (ReadFields):
//   { "defaultState": "Show", "unscaledTime": false,
//     "states": [ { "name": "Show", "loop": false, "next": "",
//                   "tracks": [ { "path": "", "property": "scale", "ease": "OutBack",
//                                 "keys": [ { "time": 0, "value": [0, 0, 0] },
//                                           { "time": 0.3, "value": [1, 1, 1] } ] } ] },
//                 { "name": "Close", "tracks": [ ... ] } ],
//     "transitions": [ { "from": "", "trigger": "Close", "to": "Close" } ] }
// Properties: "position", "scale" (values [x, y] or [x, y, z]; z defaults to 0 for a position
// and 1 for a scale), "rotation" and "alpha" (a number). "path" names a child below the
// animator's object, "" the object itself; "ease" is an Ease name, Linear when omitted;
// "from": "" means any state. The first state is the default unless "defaultState" names one.
//
// The animator remembers the value every animated property had when it first bound its
// objects (at Start, or the first Play or Rebind); Rebind puts those back before entering the
// default state, so a closed toast opens again as it was authored.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimClip.h"
#include "engine/anim/TweenState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class FieldReader;
class GameObject;

class Animator final : public CopyableComponent<Animator> {
public:
    Animator() = default;
    // A copy has the states and transitions; it binds its own objects when it starts.
    Animator(const Animator& other);

    // `next`: the state entered when this clip ends (not looping); empty to hold the end.
    void AddState(std::string name, AnimClip clip, std::string next = {});
    void SetDefaultState(std::string name);
    // `from` empty: from any state. Earlier transitions win when several triggers are pending.
    void AddTransition(std::string trigger, std::string to, std::string from = {});
    void SetUpdate(TweenClock clock) { clock_ = clock; }

    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    // Enters the state now, at its start. An unknown name is logged and changes nothing.
    void Play(std::string_view state);
    // Back to the initial state: remembered values restored, triggers cleared, the default
    // state entered at its start, child paths looked up again.
    void Rebind();

    // Empty before the first state is entered.
    const std::string& currentState() const { return current_; }
    bool IsInState(std::string_view state) const { return current_ == state; }
    // Seconds into the current state's clip.
    float stateTime() const { return stateTime_; }
    // The current clip has reached its end and holds its last keys.
    bool isHolding() const;

    // Reads the definition from a template's fields (format above), before the component is
    // on its object. Problems are logged with the template ("TEMPLATE: ...") and the part in
    // error is skipped; false when anything was skipped.
    bool ReadFields(const FieldReader& fields);

protected:
    void Start() override;
    void Update() override;

private:
    struct State {
        std::string name;
        AnimClip clip;
        std::string next;
    };
    struct Transition {
        std::string trigger;
        std::string to;
        std::string from;
    };
    // One animated property of one object, shared by every track that animates it.
    struct Binding {
        std::string path;
        AnimProperty property;
        Ref<GameObject> object;
        std::optional<Vec3> initial;  // read when the object was first found
        bool missingReported = false;
    };

    const State* FindState(std::string_view name) const;
    void EnsureBound();
    void Resolve(Binding& binding);
    void Enter(const State& state);
    void ApplyCurrent();
    static Vec3 Read(GameObject& object, AnimProperty property);
    static void Write(GameObject& object, AnimProperty property, Vec3 value);
    Binding* FindBinding(const AnimTrack& track);

    // Definition (copied with the component).
    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::string defaultState_;
    TweenClock clock_ = TweenClock::Scaled;

    // Playing.
    std::vector<Binding> bindings_;
    bool bound_ = false;
    std::vector<std::string> pendingTriggers_;
    std::string current_;
    float stateTime_ = 0.0f;
};

}  // namespace engine
