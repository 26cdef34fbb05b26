#pragma once
// Readable C++ type names for log lines and for objects named after a type.
#include <string>
#include <typeinfo>

namespace engine {

// The demangled name without namespaces: "CoDelegator" for game::CoDelegator.
std::string TypeNameOf(const std::type_info& type);

// Demangled once per type: windows and views ask for their names every frame.
template <typename T>
const std::string& TypeName() {
    static const std::string name = TypeNameOf(typeid(T));
    return name;
}

}  // namespace engine
