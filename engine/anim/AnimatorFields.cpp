// Animator::ReadFields: the template form of an animator (described in Animator.h).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/FieldReader.h"

namespace engine {
namespace {

using nlohmann::json;

// Reads states and their tracks, reporting each problem against the template field it is in.
class ClipReader {
public:
    // Keeps only a reference, so the FieldReader has to outlive this object; ReadFields builds it
    // on the stack for a single call.
    explicit ClipReader(const FieldReader& fields) : fields_(fields) {}

    // The one way a problem is recorded here: it logs the warning and clears clean_, which nothing
    // sets back, so one bad entry makes ReadFields return false even though reading goes on.
    void Problem(std::string_view key, const std::string& what) {
        fields_.Warn(key, what);
        clean_ = false;
    }
    bool clean() const { return clean_; }

    // An absent key gives an empty text without a report, so callers decide whether empty is
    // allowed. A value of the wrong type is reported and also comes back empty: a state with
    // "name": 5 is reported here and again as a state without a name. The warning is filed under
    // `field`, the top-level template field, not under `key`.
    std::string Text(const json& object, const char* key, std::string_view field) {
        const auto found = object.find(key);
        if (found == object.end()) return {};
        if (found->is_string()) return found->get<std::string>();
        Problem(field, std::string("has a \"") + key + "\" that is not a text");
        return {};
    }

    // Names match exactly, case included. A track with no "property" arrives here as an empty text
    // and is reported as unknown.
    std::optional<AnimProperty> Property(const std::string& name) {
        if (name == "position") return AnimProperty::Position;
        if (name == "scale") return AnimProperty::Scale;
        if (name == "rotation") return AnimProperty::RotationZ;
        if (name == "alpha") return AnimProperty::Alpha;
        Problem("states", "has a track of unknown property \"" + name +
                              "\" (position, scale, rotation or alpha)");
        return std::nullopt;
    }

    // Every property is stored as a Vec3. Rotation and alpha use x alone, so 90 becomes (90, 0,
    // 0); a position [3, 4] becomes (3, 4, 0) and a scale [2, 2] becomes (2, 2, 1).
    std::optional<Vec3> Value(const json& value, AnimProperty property) {
        if (property == AnimProperty::RotationZ || property == AnimProperty::Alpha) {
            if (value.is_number()) return Vec3{value.get<float>(), 0.0f, 0.0f};
            Problem("states", "has a rotation or alpha key whose value is not a number");
            return std::nullopt;
        }
        const bool sized = value.is_array() && (value.size() == 2 || value.size() == 3);
        bool numbers = sized;
        // Starts only when the size check passed, so a value that is not a list is never indexed,
        // and stops at the first element that is not a number.
        for (std::size_t i = 0; numbers && i < value.size(); ++i) numbers = value[i].is_number();
        if (!numbers) {
            Problem("states", "has a position or scale key whose value is not [x, y] or [x, y, z]");
            return std::nullopt;
        }
        // A two-number scale gets z = 1 because 0 would flatten the object along z; for a position
        // 0 is the neutral value.
        const float z = value.size() == 3 ? value[2].get<float>()
                                          : (property == AnimProperty::Scale ? 1.0f : 0.0f);
        return Vec3{value[0].get<float>(), value[1].get<float>(), z};
    }

    // Faults differ in how much they cost: a bad property or a missing key list drops the whole
    // track, while an unknown ease or a bad key is reported and the rest of the track is kept.
    std::optional<AnimTrack> Track(const json& object) {
        if (!object.is_object()) {
            Problem("states", "has a track that is not an object");
            return std::nullopt;
        }
        const auto property = Property(Text(object, "property", "states"));
        if (!property) return std::nullopt;
        AnimTrack track;
        track.path = Text(object, "path", "states");
        track.property = *property;
        if (const std::string ease = Text(object, "ease", "states"); !ease.empty()) {
            if (const auto curve = EaseFromName(ease)) {
                track.ease = *curve;
            } else {
                Problem("states", "has a track of unknown ease \"" + ease + "\" (it stays linear)");
            }
        }
        const auto keys = object.find("keys");
        if (keys == object.end() || !keys->is_array()) {
            Problem("states", "has a track without a \"keys\" list");
            return std::nullopt;
        }
        for (const json& key : *keys) {
            const bool isObject = key.is_object();
            const auto time = isObject ? key.find("time") : key.end();
            const auto value = isObject ? key.find("value") : key.end();
            // The order of these tests matters: `time` is compared with end() before it is
            // dereferenced, and both iterators are end() when the key is not an object.
            if (!isObject || time == key.end() || !time->is_number() || value == key.end()) {
                Problem("states", "has a key without a \"time\" number and a \"value\"");
                continue;
            }
            // Value has already reported a bad value, so the key is simply left out.
            if (const auto read = Value(*value, *property)) track.AddKey(time->get<float>(), *read);
        }
        return track;
    }

private:
    const FieldReader& fields_;
    bool clean_ = true;
};

}  // namespace

// States are read first because transitions and the default state are checked with FindState,
// which can find a state only once AddState has run. A bad entry is skipped rather than ending the
// read, so one pass reports the problems of all the lists.
bool Animator::ReadFields(const FieldReader& fields) {
    ClipReader reader(fields);
    bool unscaled = false;
    // Only true changes the clock; false or an absent field leaves the animator on the one it has.
    if (fields.Read("unscaledTime", unscaled) && unscaled) SetUpdate(TweenClock::Unscaled);

    const json& all = fields.fields();
    if (const auto states = all.find("states"); states != all.end()) {
        if (!states->is_array()) reader.Problem("states", "must be a list");
        // The conditional yields a temporary, either a copy of the list or an empty one, which the
        // loop keeps alive until it ends. References and iterators into `state` are therefore good
        // only inside the loop.
        for (const json& state : states->is_array() ? *states : json::array()) {
            if (!state.is_object()) {
                reader.Problem("states", "has a state that is not an object");
                continue;
            }
            const std::string name = reader.Text(state, "name", "states");
            if (name.empty()) {
                reader.Problem("states", "has a state without a name");
                continue;
            }
            AnimClip clip;
            // Without a usable "loop" the clip keeps AnimClip's own default.
            if (const auto loop = state.find("loop"); loop != state.end()) {
                if (loop->is_boolean()) {
                    clip.loop = loop->get<bool>();
                } else {
                    reader.Problem("states", "has a \"loop\" of state \"" + name +
                                                 "\" that is not true or false");
                }
            }
            // Bad or absent tracks do not drop the state: it is still added, perhaps with no
            // tracks, so transitions that name it can be resolved.
            if (const auto tracks = state.find("tracks"); tracks != state.end()) {
                if (!tracks->is_array())
                    reader.Problem("states",
                                   "has \"tracks\" of state \"" + name + "\" that are not a list");
                for (const json& track : tracks->is_array() ? *tracks : json::array()) {
                    if (auto read = reader.Track(track)) clip.tracks.push_back(std::move(*read));
                }
            }
            // "next" may name a state further down the list, which is not added yet, so it is
            // handed over as text without a FindState check here.
            AddState(name, std::move(clip), reader.Text(state, "next", "states"));
        }
    }

    if (const auto transitions = all.find("transitions"); transitions != all.end()) {
        if (!transitions->is_array()) reader.Problem("transitions", "must be a list");
        for (const json& transition : transitions->is_array() ? *transitions : json::array()) {
            if (!transition.is_object()) {
                reader.Problem("transitions", "has a transition that is not an object");
                continue;
            }
            const std::string trigger = reader.Text(transition, "trigger", "transitions");
            const std::string to = reader.Text(transition, "to", "transitions");
            const std::string from = reader.Text(transition, "from", "transitions");
            // An empty "from" is accepted, but one that is given must name a known state. States
            // skipped above were never added, so one mistake there can cause further reports here.
            if (trigger.empty() || !FindState(to) || (!from.empty() && !FindState(from))) {
                reader.Problem(
                    "transitions",
                    "needs a \"trigger\", a known \"to\" state and a known or empty \"from\"");
                continue;
            }
            AddTransition(trigger, to, from);
        }
    }

    std::string initial;
    if (fields.Read("defaultState", initial)) {
        // An unknown name is reported and SetDefaultState is not called, so the animator's default
        // state stays as it was.
        if (FindState(initial)) {
            SetDefaultState(initial);
        } else {
            reader.Problem("defaultState", "names no state: " + initial);
        }
    }
    return reader.clean();
}

}  // namespace engine
