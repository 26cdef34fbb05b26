/*
 * Translates between scene objects and the text paths that name them. Finding an object parses the
 * whole path first and then goes down one level per step; naming one climbs from the object to its
 * root. Both directions number namesakes in sibling order and leave out destroyed objects, and
 * they have to agree on this for a path to lead back to its object.
 */
#include "engine/host/ScriptPath.h"

#include <memory>

#include "engine/core/NumberParse.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using Siblings = std::vector<std::unique_ptr<GameObject>>;

const Siblings& SiblingsOf(const GameObject& object) {
    return object.parent() ? object.parent()->children() : Scene::roots();
}

GameObject* Pick(const Siblings& siblings, const PathStep& step) {
    int seen = 0;
    for (const auto& candidate : siblings) {
        // Destroyed objects may still be in the list; counting them would shift the numbers of the
        // copies after them.
        if (candidate->IsDestroyed() || candidate->name() != step.name) continue;
        if (++seen == step.index) return candidate.get();
    }
    return nullptr;
}

}  // namespace

// The steps hold views into the path's characters, so the caller must keep that text alive while
// it uses them.
Result<std::vector<PathStep>> ParseObjectPath(std::string_view path) {
    std::vector<PathStep> steps;
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        std::string_view text = path.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        PathStep step{text, 1};
        // Only a trailing "#digits" counts, so names holding '#' elsewhere still work.
        const std::size_t hash = text.rfind('#');
        // "Photo#2" becomes the name "Photo" with index 2, while "Photo#" and "a#b" stay whole
        // names with index 1.
        if (hash != std::string_view::npos && hash + 1 < text.size() &&
            text.find_first_not_of("0123456789", hash + 1) == std::string_view::npos) {
            int index = 0;
            if (!TryParseInt(text.substr(hash + 1), index) || index < 1)
                return Fail("'" + std::string(text) + "' counts copies from #1");
            step = {text.substr(0, hash), index};
        }
        // Catches "", "a//b", a trailing slash and a bare "#2", so a successful result has at
        // least one step with a name.
        if (step.name.empty()) return Fail("the path " + std::string(path) + " has an empty step");
        steps.push_back(step);
        if (slash == std::string_view::npos) return steps;
        start = slash + 1;
    }
}

GameObject* FindObjectByPath(std::string_view path) {
    const auto steps = ParseObjectPath(path);
    if (!steps) return nullptr;
    GameObject* object = Pick(Scene::roots(), steps->front());
    // A step that finds nothing leaves object null, which ends the loop and is returned.
    for (std::size_t i = 1; object && i < steps->size(); ++i)
        object = Pick(object->children(), (*steps)[i]);
    return object;
}

std::string ObjectPathOf(const GameObject& object) {
    int index = 0;
    int namesakes = 0;
    for (const auto& sibling : SiblingsOf(object)) {
        if (sibling->IsDestroyed() || sibling->name() != object.name()) continue;
        ++namesakes;
        if (sibling.get() == &object) index = namesakes;
    }
    std::string step = object.name();
    // With a single namesake the number is left out; with two or more, even the first gets its
    // "#1".
    if (namesakes > 1) step += "#" + std::to_string(index);
    return object.parent() ? ObjectPathOf(*object.parent()) + "/" + step : step;
}

}  // namespace engine
