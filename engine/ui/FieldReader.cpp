/*
 * Looks up a template field by key, checks its JSON type and only then writes the caller's
 * variable. A missing key returns false silently, while a value of the wrong kind also goes
 * through Warn, which puts the context in front of the message. The vector overloads share
 * ReadNumbers, which checks the whole array before it writes.
 */
#include "engine/ui/FieldReader.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Copies an array of minCount to maxCount numbers into out, which needs room for maxCount floats.
// Slots past the array's length are not written, so a caller that allows fewer must preset them.
bool ReadNumbers(const nlohmann::json& value, float* out, std::size_t minCount,
                 std::size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return false;
    // A separate pass, so that [1, "a"] fails before anything is copied.
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
    }
    for (std::size_t i = 0; i < value.size(); ++i) out[i] = value[i].get<float>();
    return true;
}

}  // namespace

void FieldReader::Warn(std::string_view key, std::string_view problem) const {
    Log::Warning("TEMPLATE: " + context_ + ": field '" + std::string(key) + "' " +
                 std::string(problem));
}

bool FieldReader::Read(std::string_view key, bool& value) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return false;
    if (!it->is_boolean()) {
        Warn(key, "must be true or false");
        return false;
    }
    value = it->get<bool>();
    return true;
}

bool FieldReader::Read(std::string_view key, int& value) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return false;
    // A number written as 3.0 is held as floating point by the JSON library and is refused here;
    // the float overload takes both 3 and 3.5.
    if (!it->is_number_integer()) {
        Warn(key, "must be a whole number");
        return false;
    }
    value = it->get<int>();
    return true;
}

bool FieldReader::Read(std::string_view key, float& value) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return false;
    if (!it->is_number()) {
        Warn(key, "must be a number");
        return false;
    }
    value = it->get<float>();
    return true;
}

bool FieldReader::Read(std::string_view key, std::string& value) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return false;
    if (!it->is_string()) {
        Warn(key, "must be a text");
        return false;
    }
    value = it->get<std::string>();
    return true;
}

bool FieldReader::Read(std::string_view key, Color& value) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return false;
    // A value that is not a string and a string ParseHexColor turns down both end as nullopt, so
    // one warning serves both.
    const std::optional<Color> color =
        it->is_string() ? ParseHexColor(it->get<std::string>()) : std::nullopt;
    if (!color) {
        Warn(key, "must be a colour like \"#RRGGBB\" or \"#RRGGBBAA\"");
        return false;
    }
    value = *color;
    return true;
}

bool FieldReader::Read(std::string_view key, Vec2& value) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return false;
    // Needs no initial values: with both limits at 2, success means both slots were written.
    float v[2];
    if (!ReadNumbers(*it, v, 2, 2)) {
        Warn(key, "must be [x, y]");
        return false;
    }
    value = {v[0], v[1]};
    return true;
}

bool FieldReader::Read(std::string_view key, Vec3& value) const {
    auto it = fields_.find(key);
    if (it == fields_.end()) return false;
    // The zeros supply a missing z: [4, 5] fills two slots and gives {4, 5, 0}.
    float v[3] = {0, 0, 0};
    if (!ReadNumbers(*it, v, 2, 3)) {
        Warn(key, "must be [x, y, z]");
        return false;
    }
    value = {v[0], v[1], v[2]};
    return true;
}

}  // namespace engine
