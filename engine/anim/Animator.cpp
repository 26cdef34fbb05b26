/*
 * Runs a small state machine whose current state is held by name, and writes that state's clip to
 * the animated objects. Start, Play, Rebind and Update all change state through Enter, which
 * resets the time and applies the first values at once. Each track reaches its object through a
 * binding matched by path and property, so EnsureBound must run before a state is entered. Update
 * takes at most one transition, then advances the time and applies the clip.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Bindings, pending triggers and the current state are left at their defaults. Copied bindings
// would refer to the source's objects, and a copied state name would make Start skip entering the
// default state.
Animator::Animator(const Animator& other)
    : CopyableComponent<Animator>(other),
      states_(other.states_),
      transitions_(other.transitions_),
      defaultState_(other.defaultState_),
      clock_(other.clock_) {}

void Animator::AddState(std::string name, AnimClip clip, std::string next) {
    // Must come before the next line, which moves name away.
    if (defaultState_.empty()) defaultState_ = name;
    // Growing the vector can relocate its elements, so a State pointer from FindState must not be
    // kept across this call.
    states_.push_back(State{std::move(name), std::move(clip), std::move(next)});
    bound_ = false;  // new tracks to bind
}

void Animator::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
}

void Animator::AddTransition(std::string trigger, std::string to, std::string from) {
    transitions_.push_back(Transition{std::move(trigger), std::move(to), std::move(from)});
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger set twice before it is used is stored once and causes one transition.
    if (std::find(pendingTriggers_.begin(), pendingTriggers_.end(), trigger) ==
        pendingTriggers_.end()) {
        pendingTriggers_.emplace_back(trigger);
    }
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(pendingTriggers_, trigger);
}

void Animator::Play(std::string_view state) {
    const State* found = FindState(state);
    if (!found) {
        Log::Warning("ANIM: no state \"" + std::string(state) + "\" on the animator of " +
                     gameObject().name());
        return;
    }
    // Play may come before Start. Binding first records the authored values before Enter
    // overwrites them.
    EnsureBound();
    Enter(*found);
}

void Animator::Rebind() {
    EnsureBound();
    // Restoring comes before Enter, because the default state writes only the properties it has
    // tracks for; anything else another state moved would stay where it was left.
    for (Binding& binding : bindings_) {
        Resolve(binding);
        if (binding.object && binding.initial)
            Write(*binding.object, binding.property, *binding.initial);
    }
    pendingTriggers_.clear();
    current_.clear();
    stateTime_ = 0.0f;
    if (const State* initial = FindState(defaultState_)) Enter(*initial);
}

bool Animator::isHolding() const {
    const State* state = FindState(current_);
    return state && !state->clip.loop && state->next.empty() && stateTime_ >= state->clip.Length();
}

void Animator::Start() {
    // Entering the default state here would undo an earlier Play.
    if (!current_.empty()) return;  // played or rebound before its first frame
    EnsureBound();
    if (const State* initial = FindState(defaultState_)) Enter(*initial);
}

void Animator::Update() {
    if (current_.empty()) return;
    // A pending trigger of the first transition that leaves the current state.
    for (const Transition& transition : transitions_) {
        // Transitions are tried in the order they were added, and a trigger that no matching
        // transition uses stays pending for a later Update.
        if (!transition.from.empty() && transition.from != current_) continue;
        const auto pending =
            std::find(pendingTriggers_.begin(), pendingTriggers_.end(), transition.trigger);
        if (pending == pendingTriggers_.end()) continue;
        const State* target = FindState(transition.to);
        // Skipping before the erase keeps the trigger pending when the target name is unknown.
        if (!target) continue;
        pendingTriggers_.erase(pending);
        Enter(*target);
        break;
    }

    // Enter stores only names taken from a State, so this lookup succeeds for a non-empty
    // current_. It is repeated because a transition may just have changed the state.
    const State* state = FindState(current_);
    const float length = state->clip.Length();
    stateTime_ += clock_ == TweenClock::Unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (stateTime_ >= length) {
        // fmod keeps the overshoot: at 1.2 s in a 0.5 s loop, playback continues at 0.2 s. The
        // length check avoids fmod by zero, which gives NaN.
        if (state->clip.loop && length > 0.0f) {
            stateTime_ = std::fmod(stateTime_, length);
        } else if (const State* next = FindState(state->next)) {
            ApplyCurrent();  // the last keys, then the next state from its start
            // Enter restarts at 0, so time past the end is dropped: reaching 0.55 s in a 0.5 s
            // clip does not start the next one at 0.05 s.
            Enter(*next);
            return;
        }
    }
    // With no next state the time keeps growing past the end, and Sample holds the last key's
    // value.
    ApplyCurrent();
}

const Animator::State* Animator::FindState(std::string_view name) const {
    // An empty name means no state, which is how an empty next makes a clip hold. Among states
    // with the same name the first one added is found.
    if (name.empty()) return nullptr;
    for (const State& state : states_) {
        if (state.name == name) return &state;
    }
    return nullptr;
}

// Runs again after AddState clears bound_. Existing bindings are kept with their remembered
// values, and only new pairs of path and property are added.
void Animator::EnsureBound() {
    if (bound_) return;
    bound_ = true;
    for (const State& state : states_) {
        for (const AnimTrack& track : state.clip.tracks) {
            if (FindBinding(track)) continue;
            bindings_.push_back(Binding{track.path, track.property, {}, std::nullopt});
        }
    }
    for (Binding& binding : bindings_) Resolve(binding);
}

void Animator::Resolve(Binding& binding) {
    GameObject* object = binding.path.empty() ? &gameObject() : gameObject().Find(binding.path);
    if (!object) {
        if (!binding.missingReported) {
            Log::Warning("ANIM: the animator of " + gameObject().name() + " has no child \"" +
                         binding.path + "\"");
            binding.missingReported = true;
        }
        // Clearing the reference makes ApplyCurrent skip this binding's tracks; the next Rebind
        // looks the path up again.
        binding.object = {};
        return;
    }
    binding.object = object;
    // Read only once, so resolving again after an animation does not take a half-animated value
    // for the authored one.
    if (!binding.initial) binding.initial = Read(*object, binding.property);
}

Animator::Binding* Animator::FindBinding(const AnimTrack& track) {
    for (Binding& binding : bindings_) {
        if (binding.path == track.path && binding.property == track.property) return &binding;
    }
    return nullptr;
}

void Animator::Enter(const State& state) {
    current_ = state.name;
    stateTime_ = 0.0f;
    ApplyCurrent();
}

void Animator::ApplyCurrent() {
    const State* state = FindState(current_);
    if (!state) return;
    for (const AnimTrack& track : state->clip.tracks) {
        const Binding* binding = FindBinding(track);
        // A track without keys is skipped because Sample would return a zero vector, which would
        // shrink a scale track's object to nothing.
        if (!binding || !binding->object || track.keys.empty()) continue;
        Write(*binding->object, track.property, track.Sample(stateTime_));
    }
}

Vec3 Animator::Read(GameObject& object, AnimProperty property) {
    Transform& transform = object.transform();
    switch (property) {
        case AnimProperty::Position:
            return transform.localPosition();
        case AnimProperty::Scale:
            return transform.localScale();
        case AnimProperty::RotationZ:
            return {transform.localRotationZ(), 0.0f, 0.0f};
        case AnimProperty::Alpha: {
            // An object without a CanvasGroup counts as fully opaque, and reading does not add
            // one. Write adds the group when an alpha value is first applied.
            const auto* group = object.GetComponent<CanvasGroup>();
            return {group ? group->alpha() : 1.0f, 0.0f, 0.0f};
        }
    }
    return {};
}

void Animator::Write(GameObject& object, AnimProperty property, Vec3 value) {
    Transform& transform = object.transform();
    switch (property) {
        case AnimProperty::Position:
            transform.SetLocalPosition(value);
            return;
        case AnimProperty::Scale:
            transform.SetLocalScale(value);
            return;
        case AnimProperty::RotationZ:
            transform.SetLocalRotationZ(value.x);
            return;
        case AnimProperty::Alpha: {
            auto* group = object.GetComponent<CanvasGroup>();
            if (!group) group = &object.AddComponent<CanvasGroup>();
            group->SetAlpha(value.x);
            return;
        }
    }
}

}  // namespace engine
