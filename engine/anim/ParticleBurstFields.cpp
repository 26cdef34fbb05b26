// ParticleBurst::ReadFields: the template form of a particle burst (described in ParticleBurst.h).
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/ParticleBurst.h"
#include "engine/ui/FieldReader.h"

namespace engine {
namespace {

// Limits what one Play emits, not the number in flight, since bursts add up.
constexpr int kMostParticles = 10000;

// [min, max] or one number for both; false (and logged) for anything else.
bool ReadRange(const FieldReader& fields, const char* key, float& low, float& high) {
    // One number sets both ends, so 5 gives 5 to 5, while [0.4, 0.8] sets them separately. An
    // absent key counts as success, and on failure neither `low` nor `high` is touched.
    const nlohmann::json& all = fields.fields();
    const auto found = all.find(key);
    if (found == all.end()) return true;
    if (found->is_number()) {
        low = high = found->get<float>();
        return true;
    }
    const bool pair = found->is_array() && found->size() == 2 && (*found)[0].is_number() &&
                      (*found)[1].is_number();
    if (pair && (*found)[0].get<float>() <= (*found)[1].get<float>()) {
        low = (*found)[0].get<float>();
        high = (*found)[1].get<float>();
        return true;
    }
    fields.Warn(key, "must be a number or [min, max] with min <= max");
    return false;
}

// Whether the field is absent or holds what the typed read wanted.
template <typename T>
bool ReadOptional(const FieldReader& fields, const char* key, T& value) {
    // Read returns false both for an absent field and for a wrong one; Has tells the two apart, so
    // only a field that is present but unusable counts as a problem.
    return fields.Read(key, value) || !fields.Has(key);
}

}  // namespace

bool ParticleBurst::ReadFields(const FieldReader& fields) {
    // Works on a copy that starts from the current settings, so fields left out or in error keep
    // their values. SetSettings at the end applies the good ones even when others failed.
    ParticleSettings s = settings_;
    bool clean = ReadOptional(fields, "sprite", s.sprite);
    Color colour = color();
    if (fields.Read("color", colour)) {
        // The colour belongs to the graphic and not to ParticleSettings, so it is set directly.
        SetColor(colour);
    } else {
        clean = !fields.Has("color") && clean;
    }
    int count = s.count;
    if (fields.Read("count", count)) {
        if (count >= 0 && count <= kMostParticles) {
            s.count = count;
        } else {
            fields.Warn("count", "must be from 0 to " + std::to_string(kMostParticles));
            clean = false;
        }
    } else {
        clean = !fields.Has("count") && clean;
    }
    // The call stands to the left of `&& clean` on purpose: the other way round, an earlier
    // problem would skip the read and later fields would be neither applied nor reported.
    clean = ReadRange(fields, "lifetime", s.lifetimeMin, s.lifetimeMax) && clean;
    clean = ReadRange(fields, "speed", s.speedMin, s.speedMax) && clean;
    clean = ReadOptional(fields, "gravity", s.gravity) && clean;
    clean = ReadOptional(fields, "size", s.size) && clean;
    clean = ReadOptional(fields, "direction", s.direction) && clean;
    clean = ReadOptional(fields, "spread", s.spread) && clean;
    clean = ReadOptional(fields, "fadeOut", s.fadeOut) && clean;
    SetSettings(s);
    return clean;
}

}  // namespace engine
