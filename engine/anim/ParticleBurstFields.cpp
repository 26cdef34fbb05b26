// ParticleBurst::ReadFields: the template form of a particle burst (described in ParticleBurst.h).
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/ParticleBurst.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using nlohmann::json;

class FieldReader {
public:
    FieldReader(const json& fields, std::string owner) : fields_(fields), owner_(std::move(owner)) {}

    void Problem(const std::string& what) {
        Log::Warning("PARTICLES: burst of " + owner_ + ": " + what);
        clean_ = false;
    }
    bool clean() const { return clean_; }

    void Number(const char* key, float& out) {
        const auto found = fields_.find(key);
        if (found == fields_.end()) return;
        if (found->is_number()) {
            out = found->get<float>();
        } else {
            Problem(std::string("\"") + key + "\" is not a number");
        }
    }

    // [min, max] or a single number for both.
    void Range(const char* key, float& low, float& high) {
        const auto found = fields_.find(key);
        if (found == fields_.end()) return;
        if (found->is_number()) {
            low = high = found->get<float>();
        } else if (found->is_array() && found->size() == 2 && (*found)[0].is_number() && (*found)[1].is_number() &&
                   (*found)[0].get<float>() <= (*found)[1].get<float>()) {
            low = (*found)[0].get<float>();
            high = (*found)[1].get<float>();
        } else {
            Problem(std::string("\"") + key + "\" is not a number or [min, max]");
        }
    }

    void Count(const char* key, int& out) {
        const auto found = fields_.find(key);
        if (found == fields_.end()) return;
        if (found->is_number_integer() && found->get<long long>() >= 0 && found->get<long long>() <= 10000) {
            out = found->get<int>();
        } else {
            Problem(std::string("\"") + key + "\" is not a whole number from 0 to 10000");
        }
    }

    void Flag(const char* key, bool& out) {
        const auto found = fields_.find(key);
        if (found == fields_.end()) return;
        if (found->is_boolean()) {
            out = found->get<bool>();
        } else {
            Problem(std::string("\"") + key + "\" is not true or false");
        }
    }

    void Text(const char* key, std::string& out) {
        const auto found = fields_.find(key);
        if (found == fields_.end()) return;
        if (found->is_string()) {
            out = found->get<std::string>();
        } else {
            Problem(std::string("\"") + key + "\" is not a text");
        }
    }

    void Colour(const char* key, Color& out) {
        std::string text;
        Text(key, text);
        if (text.empty()) return;
        if (const auto colour = ParseHexColor(text)) {
            out = *colour;
        } else {
            Problem(std::string("\"") + key + "\" is not a colour like \"#RRGGBB\"");
        }
    }

private:
    const json& fields_;
    std::string owner_;
    bool clean_ = true;
};

}  // namespace

bool ParticleBurst::ReadFields(const nlohmann::json& fields) {
    FieldReader reader(fields, gameObject().name());
    if (!fields.is_object()) {
        reader.Problem("the fields are not an object");
        return false;
    }
    ParticleSettings s = settings_;
    reader.Text("sprite", s.sprite);
    reader.Colour("color", s.color);
    reader.Count("count", s.count);
    reader.Range("lifetime", s.lifetimeMin, s.lifetimeMax);
    reader.Range("speed", s.speedMin, s.speedMax);
    reader.Number("gravity", s.gravity);
    reader.Number("size", s.size);
    reader.Number("direction", s.direction);
    reader.Number("spread", s.spread);
    reader.Flag("fadeOut", s.fadeOut);
    settings_ = s;
    return reader.clean();
}

}  // namespace engine
