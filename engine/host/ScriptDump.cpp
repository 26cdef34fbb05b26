/*
 * Turns the scene as it stands into text by walking it depth first from the roots, one line per
 * shown object. Each line starts with the path from ObjectPathOf, followed by tab-separated fields
 * for the text, sprite and colour the object has. It only reads the scene and keeps nothing
 * between calls.
 */
#include "engine/host/ScriptDump.h"

#include "engine/host/ScriptPath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawListBuilder.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

std::string ScriptQuoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        // Quotes and backslashes are escaped and a newline becomes \n, which keeps an object on a
        // single line.
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (c == '\n') {
            quoted += "\\n";
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

void DumpObject(GameObject& object, std::string& out) {
    // Returning here drops the whole subtree, not just this object's line.
    if (object.IsDestroyed() || !object.activeInHierarchy()) return;
    out += ObjectPathOf(object);
    if (const Text* text = object.GetComponent<Text>())
        out += "\ttext " + ScriptQuoted(text->text());
    if (const UiImage* image = object.GetComponent<UiImage>();
        image && !image->spriteName().empty())
        out += "\tsprite " + ScriptQuoted(image->spriteName());
    if (const auto color = DrawnColor(object)) out += "\tcolor " + HexColorText(*color);
    out += '\n';
    for (const auto& child : object.children()) DumpObject(*child, out);
}

}  // namespace

std::string DumpShownObjects() {
    std::string out;
    for (const auto& root : Scene::roots()) DumpObject(*root, out);
    return out;
}

std::string HexColorText(Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text = "#";
    auto append = [&](std::uint8_t channel) {
        // High four bits first: a channel of 43 gives 2 and then 11, written "2B".
        text += kDigits[channel >> 4];
        text += kDigits[channel & 0xF];
    };
    append(color.r);
    append(color.g);
    append(color.b);
    if (color.a != 255) append(color.a);
    return text;
}

}  // namespace engine
