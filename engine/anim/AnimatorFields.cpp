// Animator::ReadFields: the template form of an animator (described in Animator.h).
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using nlohmann::json;

class FieldReader {
public:
    explicit FieldReader(std::string owner) : owner_(std::move(owner)) {}

    void Problem(const std::string& what) {
        Log::Warning("ANIM: animator of " + owner_ + ": " + what);
        clean_ = false;
    }
    bool clean() const { return clean_; }

    std::string String(const json& object, const char* key) {
        const auto found = object.find(key);
        if (found == object.end()) return {};
        if (found->is_string()) return found->get<std::string>();
        Problem(std::string("\"") + key + "\" is not a text");
        return {};
    }

    bool Bool(const json& object, const char* key) {
        const auto found = object.find(key);
        if (found == object.end()) return false;
        if (found->is_boolean()) return found->get<bool>();
        Problem(std::string("\"") + key + "\" is not true or false");
        return false;
    }

    std::optional<AnimProperty> Property(const std::string& name) {
        if (name == "position") return AnimProperty::Position;
        if (name == "scale") return AnimProperty::Scale;
        if (name == "rotation") return AnimProperty::RotationZ;
        if (name == "alpha") return AnimProperty::Alpha;
        Problem("unknown property \"" + name + "\" (position, scale, rotation or alpha)");
        return std::nullopt;
    }

    std::optional<Vec3> Value(const json& value, AnimProperty property) {
        const bool scalar = property == AnimProperty::RotationZ || property == AnimProperty::Alpha;
        if (scalar) {
            if (value.is_number()) return Vec3{value.get<float>(), 0.0f, 0.0f};
            Problem("a rotation or alpha key needs a number");
            return std::nullopt;
        }
        const bool sized = value.is_array() && (value.size() == 2 || value.size() == 3);
        if (!sized || !value[0].is_number() || !value[1].is_number() || (value.size() == 3 && !value[2].is_number())) {
            Problem("a position or scale key needs [x, y] or [x, y, z]");
            return std::nullopt;
        }
        const float z = value.size() == 3 ? value[2].get<float>() : (property == AnimProperty::Scale ? 1.0f : 0.0f);
        return Vec3{value[0].get<float>(), value[1].get<float>(), z};
    }

    std::optional<AnimTrack> Track(const json& object) {
        if (!object.is_object()) {
            Problem("a track is not an object");
            return std::nullopt;
        }
        const auto property = Property(String(object, "property"));
        if (!property) return std::nullopt;
        AnimTrack track;
        track.path = String(object, "path");
        track.property = *property;
        if (const std::string ease = String(object, "ease"); !ease.empty()) {
            if (const auto curve = EaseFromName(ease)) {
                track.ease = *curve;
            } else {
                Problem("unknown ease \"" + ease + "\"; the track stays linear");
            }
        }
        const auto keys = object.find("keys");
        if (keys == object.end() || !keys->is_array()) {
            Problem("a track has no \"keys\" list");
            return std::nullopt;
        }
        for (const json& key : *keys) {
            const auto time = key.is_object() ? key.find("time") : key.end();
            const auto value = key.is_object() ? key.find("value") : key.end();
            if (!key.is_object() || time == key.end() || !time->is_number() || value == key.end()) {
                Problem("a key needs a \"time\" number and a \"value\"");
                continue;
            }
            if (const auto read = Value(*value, *property)) track.AddKey(time->get<float>(), *read);
        }
        return track;
    }

private:
    std::string owner_;
    bool clean_ = true;
};

}  // namespace

bool Animator::ReadFields(const nlohmann::json& fields) {
    FieldReader reader(gameObject().name());
    if (!fields.is_object()) {
        reader.Problem("the fields are not an object");
        return false;
    }
    if (reader.Bool(fields, "unscaledTime")) SetUpdate(TweenClock::Unscaled);

    const auto states = fields.find("states");
    if (states != fields.end() && !states->is_array()) reader.Problem("\"states\" is not a list");
    if (states != fields.end() && states->is_array()) {
        for (const json& state : *states) {
            if (!state.is_object()) {
                reader.Problem("a state is not an object");
                continue;
            }
            const std::string name = reader.String(state, "name");
            if (name.empty()) {
                reader.Problem("a state has no name");
                continue;
            }
            AnimClip clip;
            clip.loop = reader.Bool(state, "loop");
            if (const auto tracks = state.find("tracks"); tracks != state.end() && tracks->is_array()) {
                for (const json& track : *tracks) {
                    if (auto read = reader.Track(track)) clip.tracks.push_back(std::move(*read));
                }
            } else if (tracks != state.end()) {
                reader.Problem("\"tracks\" of state \"" + name + "\" is not a list");
            }
            AddState(name, std::move(clip), reader.String(state, "next"));
        }
    }

    const auto transitions = fields.find("transitions");
    if (transitions != fields.end() && !transitions->is_array()) reader.Problem("\"transitions\" is not a list");
    if (transitions != fields.end() && transitions->is_array()) {
        for (const json& transition : *transitions) {
            if (!transition.is_object()) {
                reader.Problem("a transition is not an object");
                continue;
            }
            const std::string trigger = reader.String(transition, "trigger");
            const std::string to = reader.String(transition, "to");
            const std::string from = reader.String(transition, "from");
            if (trigger.empty() || !FindState(to) || (!from.empty() && !FindState(from))) {
                reader.Problem("a transition needs a \"trigger\", a known \"to\" state and a known or empty \"from\"");
                continue;
            }
            AddTransition(trigger, to, from);
        }
    }

    if (const std::string initial = reader.String(fields, "defaultState"); !initial.empty()) {
        if (FindState(initial)) {
            SetDefaultState(initial);
        } else {
            reader.Problem("unknown default state \"" + initial + "\"");
        }
    }
    return reader.clean();
}

}  // namespace engine
