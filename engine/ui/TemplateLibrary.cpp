/*
 * Parses a template on first request and keeps the result by path, so later loads share one
 * immutable tree. Load is the only way in to the cache; Instantiate goes through it and hands the
 * tree to the free function that builds the objects.
 */
#include "engine/ui/TemplateLibrary.h"

#include <map>
#include <string>

#include "engine/assets/AssetRoot.h"
#include "engine/core/Log.h"
#include "engine/ui/TemplateInstantiate.h"
#include "engine/ui/TemplateParser.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const TemplateNode>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const TemplateNode>, std::less<>> cache;
    return cache;
}

std::optional<std::string> ReadTemplateText(std::string_view path) {
    return AssetRoot::ReadText(path, AssetKind::Template);
}

}  // namespace

std::shared_ptr<const TemplateNode> TemplateLibrary::Load(std::string_view path) {
    auto& cache = Cache();
    // The hit may be a null pointer: that is a refusal kept from an earlier parse.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const std::optional<std::string> text = ReadTemplateText(path);
    if (!text) {
        Log::Error("TEMPLATE: no template " + std::string(path));
        return nullptr;
    }
    // Included templates are read as text for this parse and neither come from the cache nor enter
    // it.
    Result<TemplateNode> parsed = ParseTemplate(*text, path, ReadTemplateText);
    if (!parsed) {
        // Said once: a window that is opened again finds the refusal kept.
        Log::Error(parsed.error().message);
        cache.emplace(std::string(path), nullptr);
        return nullptr;
    }
    auto node = std::make_shared<const TemplateNode>(std::move(parsed).value());
    cache.emplace(std::string(path), node);
    return node;
}

GameObject* TemplateLibrary::Instantiate(std::string_view path, GameObject* parent) {
    const auto node = Load(path);
    // The local shared pointer keeps the tree alive while objects are built, even if Clear runs
    // meanwhile.
    return node ? &engine::Instantiate(*node, parent, path) : nullptr;
}

void TemplateLibrary::Clear() {
    Cache().clear();
}

}  // namespace engine
