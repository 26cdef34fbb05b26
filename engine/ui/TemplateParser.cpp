/*
 * Reads template JSON in two stages: Expander resolves includes and overrides by merging JSON
 * objects, then ReadNode turns the merged tree into TemplateNodes with type checks. ExpandNode,
 * ExpandInclude and Patch call one another and share a stack of template paths, which names the
 * source in messages and reveals cycles. Passing the object or depth bound sets a refusal that
 * makes further ExpandNode calls return null, so ParseTemplate tests it before reading the tree.
 * Lesser faults are gathered as notes and logged at the end.
 */
#include "engine/ui/TemplateParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// Includes that include each other several times grow exponentially without forming a cycle;
// the largest of the game's windows is far below both bounds.
constexpr std::size_t kMaxIncludeDepth = 16;
constexpr std::size_t kMaxExpandedObjects = 10000;

// A node's name, or empty where it has none or it is no text: nlohmann's value() throws on a
// name of another type.
std::string_view NameOf(const json& node) {
    // The returned view points into the node's own string, so it holds only while the node stays
    // unchanged.
    if (!node.is_object()) return {};
    auto name = node.find("name");
    return name != node.end() && name->is_string()
               ? std::string_view(name->get_ref<const std::string&>())
               : std::string_view{};
}

// Expansion works on JSON: includes and overrides are merges of JSON objects. The expanded
// tree is then read into TemplateNode with type checks.
class Expander {
public:
    Expander(std::string_view path, const TemplateTextSource& loadText) : loadText_(loadText) {
        // The root path opens the stack, so a template that includes itself is caught and the
        // stack's top can be read at any time.
        stack_.emplace_back(path);
    }

    // Returns the node with its include and overrides worked in, or null when it is not an object
    // or the template is refused.
    json ExpandNode(const json& node) {
        if (!refusal_.empty()) return nullptr;
        // Counts calls, not finished objects: a node that includes a template counts once for
        // itself and once more for the included root.
        if (++objects_ > kMaxExpandedObjects) {
            refusal_ = fmt::format("expands to more than {} objects", kMaxExpandedObjects);
            return nullptr;
        }
        if (!node.is_object()) {
            Warn("an object description must be a JSON object; skipped");
            return nullptr;
        }
        json result = json::object();
        if (auto include = node.find("include"); include != node.end()) {
            // The included template is the base, the node's own keys go over it and the overrides
            // come last, so an override can also reach a child that the own keys have just
            // appended. With an included rect of size [100, 40] and an own rect of only "pos": [5,
            // 0], the result has both.
            result = ExpandInclude(*include);
            json own = node;
            // Both keys are dealt with here; left in, Patch would warn of them as unknown.
            own.erase("include");
            own.erase("overrides");
            Patch(result, own);
            if (auto overrides = node.find("overrides"); overrides != node.end()) {
                ApplyOverrides(result, *overrides);
            }
            return result;
        }
        if (node.contains("overrides")) Warn("'overrides' without 'include' ignored");
        json own = node;
        own.erase("overrides");
        // A plain node is patched over an empty object too: that is what expands its children and
        // merges repeated component types into one entry.
        Patch(result, own);
        return result;
    }

    // Names the template being expanded. After expansion only the root path is left on the stack,
    // so warnings from ReadNode name the root even for parts that came from an include.
    void Warn(std::string_view what) const {
        Note(LogLevel::Warning, "TEMPLATE: " + stack_.back() + ": " + std::string(what));
    }

    // Why the whole template is refused; empty while it stays within the bounds.
    const std::string& Refusal() const { return refusal_; }

    // What was found wrong, each line once: an include repeated thousands of times would
    // otherwise repeat its fault as often. A refused template says only why it was refused.
    void LogNotes() const {
        for (const Noted& noted : notes_)
            Log::Write(noted.level, noted.times == 1
                                        ? noted.text
                                        : fmt::format("{} ({} times)", noted.text, noted.times));
    }

private:
    struct Noted {
        LogLevel level;
        std::string text;
        std::size_t times = 1;
    };

    void Note(LogLevel level, std::string text) const {
        // The index stored is the place the note is about to take in notes_, which keeps the order
        // of first appearance. The key is a copy, so the text can still be moved into the note.
        const auto [at, added] = noteIndex_.try_emplace(text, notes_.size());
        if (added)
            notes_.push_back({level, std::move(text)});
        else
            ++notes_[at->second].times;
    }

    json ExpandInclude(const json& include) {
        if (!include.is_string()) {
            Warn("'include' must be a template path");
            return json::object();
        }
        const std::string path = include.get<std::string>();
        // Looks only at the chain now open, so including one template twice side by side is
        // allowed. A cycle costs just this include, which becomes an empty object; the rest of the
        // template stands.
        if (std::find(stack_.begin(), stack_.end(), path) != stack_.end()) {
            Note(LogLevel::Error, "TEMPLATE: " + stack_.back() + ": include cycle through " + path);
            return json::object();
        }
        // The stack holds the root as well: its size is 1 at the first include and 16 at the
        // sixteenth nested one, which still passes; the seventeenth is refused.
        if (stack_.size() > kMaxIncludeDepth) {
            refusal_ =
                fmt::format("includes nest more than {} deep (at {})", kMaxIncludeDepth, path);
            return json::object();
        }
        const std::optional<std::string> text = loadText_(path);
        if (!text) {
            Note(LogLevel::Error,
                 "TEMPLATE: " + stack_.back() + ": included template not found: " + path);
            return json::object();
        }
        // Malformed text gives a discarded value instead of an exception, and the object test
        // below catches that too.
        const json parsed = json::parse(*text, nullptr, /*allow_exceptions=*/false);
        if (!parsed.is_object()) {
            Note(LogLevel::Error, "TEMPLATE: " + path + ": not a JSON object");
            return json::object();
        }
        // The path is on the stack only while the included text is expanded; the including node's
        // own keys are patched after the pop and reported under its own template.
        stack_.push_back(path);
        json expanded = ExpandNode(parsed);
        stack_.pop_back();
        return expanded;
    }

    // Lays `patch` over `target`: plain values replace, "rect" merges key by key, a component
    // merges into the first one of its type (or is added), children are appended.
    void Patch(json& target, const json& patch) {
        for (const auto& [key, value] : patch.items()) {
            if (key == "name" || key == "active") {
                target[key] = value;
            } else if (key == "rect") {
                if (!value.is_object()) {
                    Warn("'rect' must be an object");
                } else if (target.contains("rect")) {
                    // A merge patch replaces arrays whole and removes a key whose patch value is
                    // null, so "size": null drops an included size and ReadRect finds none.
                    target["rect"].merge_patch(value);
                } else {
                    target["rect"] = value;
                }
            } else if (key == "components") {
                PatchComponents(target, value);
            } else if (key == "children") {
                if (!value.is_array()) {
                    Warn("'children' must be an array");
                    continue;
                }
                json& children = target["children"];
                // Indexing an absent key creates a null, which becomes an empty array here.
                if (!children.is_array()) children = json::array();
                for (const json& child : value) {
                    json expanded = ExpandNode(child);
                    // Nulls from skipped or refused children are dropped, so ReadNode meets only
                    // objects.
                    if (!expanded.is_null()) children.push_back(std::move(expanded));
                }
            } else {
                Warn("unknown key '" + key + "' ignored");
            }
        }
    }

    void PatchComponents(json& target, const json& components) {
        if (!components.is_array()) {
            Warn("'components' must be an array");
            return;
        }
        json& list = target["components"];
        if (!list.is_array()) list = json::array();
        for (const json& component : components) {
            // Entries without a text type never enter the list; the search below and ReadNode use
            // "type" unchecked because of this.
            if (!component.is_object() || !component.contains("type") ||
                !component["type"].is_string()) {
                Warn("a component needs a \"type\" name; skipped");
                continue;
            }
            auto same = std::find_if(list.begin(), list.end(), [&](const json& existing) {
                return existing["type"] == component["type"];
            });
            if (same == list.end()) {
                list.push_back(component);
            } else {
                // Keys the patch does not name are kept: {"type": "T", "a": 1, "b": 2} patched
                // with {"type": "T", "b": 3} keeps a at 1 and gets b 3.
                same->merge_patch(component);
            }
        }
    }

    void ApplyOverrides(json& root, const json& overrides) {
        if (!overrides.is_object()) {
            Warn("'overrides' must map child paths to changes");
            return;
        }
        // Paths come in sorted key order, so "A" is patched before "A/B" is looked up, and the
        // second lookup sees any name or children the first changed.
        for (const auto& [path, patch] : overrides.items()) {
            // The pointer leads into the tree and is used at once, since a later patch may grow an
            // array and move its elements.
            json* target = FindByPath(root, path);
            if (target == nullptr) {
                Warn("override of a missing child '" + path + "' ignored");
            } else if (!patch.is_object()) {
                Warn("override of '" + path + "' must be an object");
            } else {
                Patch(*target, patch);
            }
        }
    }

    // The descendant at a slash path of names ("" or "." is the node itself), first match.
    static json* FindByPath(json& node, std::string_view path) {
        json* current = &node;
        if (path == "." || path.empty()) return current;
        while (!path.empty()) {
            const auto slash = path.find('/');
            const std::string_view step = path.substr(0, slash);
            // For "Panel/Title" the step is "Panel" and "Title" remains; without a slash nothing
            // remains and the loop ends after this step.
            path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
            auto children = current->find("children");
            if (children == current->end() || !children->is_array()) return nullptr;
            auto match = std::find_if(children->begin(), children->end(),
                                      [&](const json& c) { return NameOf(c) == step; });
            if (match == children->end()) return nullptr;
            current = &*match;
        }
        return current;
    }

    // Held by reference: the source must outlive the expander, which lives only inside
    // ParseTemplate.
    const TemplateTextSource& loadText_;
    std::vector<std::string> stack_;
    std::size_t objects_ = 0;
    std::string refusal_;
    // Mutable because the readers below get a const Expander and still add warnings.
    mutable std::vector<Noted> notes_;
    mutable std::unordered_map<std::string, std::size_t> noteIndex_;
};

// Reads a [x, y] pair; warns and keeps `value` for anything else.
void ReadPair(const Expander& ex, const json& rect, const char* key, Vec2& value) {
    auto it = rect.find(key);
    if (it == rect.end()) return;
    if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number()) {
        value = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    } else {
        ex.Warn(std::string("rect '") + key + "' must be [x, y]");
    }
}

// Reads a true/false key; warns and reads false for anything else.
bool ReadFlag(const Expander& ex, const json& rect, const char* key) {
    auto it = rect.find(key);
    if (it == rect.end()) return false;
    if (it->is_boolean()) return it->get<bool>();
    ex.Warn(std::string("rect '") + key + "' must be true or false");
    return false;
}

void ReadRect(const Expander& ex, const json& rect, TemplateNode& node) {
    if (!rect.is_object()) return;
    // The order runs from general to specific, later keys winning: "stretch" sets both anchors and
    // a zero size delta, "anchor" moves both anchors to one point, then the single keys replace
    // their own part. With "stretch": true and "size": [-20, -10] the anchors stay at the parent's
    // corners and the size delta becomes (-20, -10).
    if (ReadFlag(ex, rect, "stretch")) {
        node.rect.anchorMin = {0.0f, 0.0f};
        node.rect.anchorMax = {1.0f, 1.0f};
        node.rect.sizeDelta = {0.0f, 0.0f};
    }
    Vec2 anchor = node.rect.anchorMin;
    if (rect.contains("anchor")) {
        ReadPair(ex, rect, "anchor", anchor);
        node.rect.anchorMin = node.rect.anchorMax = anchor;
    }
    ReadPair(ex, rect, "anchorMin", node.rect.anchorMin);
    ReadPair(ex, rect, "anchorMax", node.rect.anchorMax);
    ReadPair(ex, rect, "pivot", node.rect.pivot);
    ReadPair(ex, rect, "pos", node.rect.anchoredPosition);
    ReadPair(ex, rect, "size", node.rect.sizeDelta);
    if (auto scale = rect.find("scale"); scale != rect.end()) {
        // One number scales both axes, so 2 reads as (2, 2); anything else must be a pair.
        if (scale->is_number()) {
            const float s = scale->get<float>();
            node.scale = {s, s};
        } else {
            ReadPair(ex, rect, "scale", node.scale);
        }
    }
    if (auto rotation = rect.find("rotation"); rotation != rect.end()) {
        if (rotation->is_number()) {
            node.rotation = rotation->get<float>();
        } else {
            ex.Warn("rect 'rotation' must be a number");
        }
    }
}

// Relies on the expander for the shape of the lists: components and children are arrays here, and
// their entries are objects. Fields of a wrong type keep the defaults of TemplateNode.
TemplateNode ReadNode(const Expander& ex, const json& node) {
    TemplateNode out;
    if (auto name = node.find("name"); name != node.end() && name->is_string()) {
        out.name = name->get<std::string>();
    }
    if (auto active = node.find("active"); active != node.end()) {
        if (active->is_boolean()) {
            out.active = active->get<bool>();
        } else {
            ex.Warn("'active' must be true or false");
        }
    }
    if (auto rect = node.find("rect"); rect != node.end()) ReadRect(ex, *rect, out);
    if (auto components = node.find("components"); components != node.end()) {
        for (const json& component : *components) {
            json fields = component;
            fields.erase("type");
            out.components.push_back({component["type"].get<std::string>(), std::move(fields)});
        }
    }
    if (auto children = node.find("children"); children != node.end()) {
        for (const json& child : *children) out.children.push_back(ReadNode(ex, child));
    }
    return out;
}

}  // namespace

Result<TemplateNode> ParseTemplate(std::string_view text, std::string_view path,
                                   const TemplateTextSource& loadText) {
    const json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return Fail("TEMPLATE: " + std::string(path) + ": not a JSON object");
    Expander expander(path, loadText);
    const json expanded = expander.ExpandNode(parsed);
    // Tested before reading, because a refused expansion leaves only a partial tree.
    if (!expander.Refusal().empty())
        return Fail("TEMPLATE: " + std::string(path) + ": refused: " + expander.Refusal());
    TemplateNode read = ReadNode(expander, expanded);
    // Logged after ReadNode so that its warnings are counted in as well.
    expander.LogNotes();
    return read;
}

}  // namespace engine
