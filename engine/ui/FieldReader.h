#pragma once
// Typed reads of a component's fields in a template. A missing field leaves the value as it
// was (the component's default); a field of the wrong type is logged with the template and
// component it belongs to and leaves the value too.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Color.h"
#include "engine/scene/Vec3.h"
#include "engine/ui/Geometry.h"

namespace engine {

class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, std::string context)
        : fields_(fields), context_(std::move(context)) {}

    bool Has(std::string_view key) const { return fields_.contains(key); }
    const nlohmann::json& fields() const { return fields_; }

    // Each returns true when the field was there and read.
    bool Read(std::string_view key, bool& value) const;
    bool Read(std::string_view key, int& value) const;
    bool Read(std::string_view key, float& value) const;
    bool Read(std::string_view key, std::string& value) const;
    // "#RRGGBB" or "#RRGGBBAA".
    bool Read(std::string_view key, Color& value) const;
    // [x, y] and [x, y, z] (z may be left out: 0).
    bool Read(std::string_view key, Vec2& value) const;
    bool Read(std::string_view key, Vec3& value) const;

    // An enumeration written by name (or by its number): {{"Normal", 0}, {"Modal", 1}}.
    template <typename E>
    bool ReadEnum(std::string_view key, E& value,
                  std::initializer_list<std::pair<std::string_view, E>> names) const {
        auto it = fields_.find(key);
        if (it == fields_.end()) return false;
        for (const auto& [name, e] : names) {
            if ((it->is_string() && it->get<std::string>() == name) ||
                (it->is_number_integer() && it->get<int>() == static_cast<int>(e))) {
                value = e;
                return true;
            }
        }
        Warn(key, "is not one of the known names");
        return false;
    }

    // Logs a problem with a field of this component.
    void Warn(std::string_view key, std::string_view problem) const;

private:
    const nlohmann::json& fields_;
    std::string context_;
};

}  // namespace engine
