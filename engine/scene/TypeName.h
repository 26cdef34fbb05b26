#pragma once
// Readable C++ type names for log lines and for objects named after a type.
#include <string>
#include <typeinfo>

namespace engine {

// The demangled name without namespaces: "CoDelegator" for game::CoDelegator.
std::string TypeNameOf(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return TypeNameOf(typeid(T));
}

}  // namespace engine
