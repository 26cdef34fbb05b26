/*
 * Maps type names to factories that build a component on an object, and runs the matching one on
 * request. Each access goes through Factories, which fills in the built-in types the first time.
 */
#include "engine/ui/ComponentRegistry.h"

#include <map>

#include "engine/anim/AnimComponentReaders.h"
#include "engine/core/Log.h"
#include "engine/ui/UiComponentReaders.h"

namespace engine {
namespace {

using FactoryMap = std::map<std::string, ComponentRegistry::Factory, std::less<>>;

// The widgets are registered on first use, before anything else, so a game type registered
// under a widget's name replaces it.
FactoryMap& Factories() {
    static FactoryMap factories;
    static bool builtinsAdded = false;
    if (!builtinsAdded) {
        // Set before the calls below: registering leads back here through Add, and with the flag
        // still false it would recurse without end.
        builtinsAdded = true;
        RegisterUiComponents();
        RegisterAnimComponents();
    }
    return factories;
}

}  // namespace

void ComponentRegistry::Add(std::string typeName, Factory factory) {
    Factories()[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

Component* ComponentRegistry::Create(std::string_view typeName, GameObject& object,
                                     const FieldReader& fields, std::string_view context) {
    auto& factories = Factories();
    // The map's std::less<> lets it be searched by string_view without building a string.
    auto it = factories.find(typeName);
    if (it == factories.end()) {
        Log::Warning("TEMPLATE: " + std::string(context) + ": unknown component type '" +
                     std::string(typeName) + "' skipped");
        return nullptr;
    }
    return &it->second(object, fields);
}

}  // namespace engine
