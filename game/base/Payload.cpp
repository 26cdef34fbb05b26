/*
 * Handles the failure side of typed slot reads. When Get or GetRef meets a missing slot or the
 * wrong kind, ThrowTypeError puts the expected and the held kind in one message and throws, so the
 * readers can dereference their pointer right after the check.
 */
#include "game/base/Payload.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {
namespace {

// The type's name as written in code ("game::MissionType").
std::string TypeName(std::type_index type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that the caller owns, hence free as the deleter. On
    // failure it returns null and the mangled name is used instead.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

std::string PayloadValue::KindName() const {
    struct Namer {
        std::string operator()(std::int32_t) const { return "int"; }
        std::string operator()(std::int64_t) const { return "long"; }
        std::string operator()(float) const { return "float"; }
        std::string operator()(double) const { return "double"; }
        std::string operator()(bool) const { return "bool"; }
        std::string operator()(const std::string&) const { return "string"; }
        std::string operator()(const engine::Vec3&) const { return "vector"; }
        std::string operator()(const EnumValue& e) const { return "enum " + TypeName(e.type); }
        std::string operator()(const ObjectRef& r) const {
            return "reference to " + TypeName(r.type);
        }
    };
    return std::visit(Namer{}, _value);
}

void Payload::ThrowTypeError(size_t slot, const std::string& expected) const {
    std::string message = "payload slot " + std::to_string(slot) + " read as " + expected + " but ";
    // The bound is tested before _values is indexed: reading slot 2 of a two-slot payload reports
    // "the payload has 2 slots".
    if (slot < _values.size()) {
        message += "it holds " + _values[slot].KindName();
    } else {
        message += "the payload has " + std::to_string(_values.size()) + " slots";
    }
    throw PayloadTypeError(message);
}

void Payload::ThrowTypeError(size_t slot, const char* kindPrefix, std::type_index type) const {
    ThrowTypeError(slot, kindPrefix + TypeName(type));
}

}  // namespace game
