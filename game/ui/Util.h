#pragma once
// Small static helpers the views and models share: child controls by path, sprites by atlas
// and name, texts from composite formats and active flags.
#include <span>
#include <string>
#include <string_view>

#include "engine/core/TextFormat.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Text;
class UiImage;
}  // namespace engine

namespace game {

class Util {
public:
    // The T on the descendant at the slash path ("Root/btnClose"); nullptr when the child or
    // the component is missing.
    template <typename T>
    static T* GetChildControl(const engine::GameObject& obj, std::string_view path) {
        engine::GameObject* child = obj.Find(path);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // The object's T, added when it has none.
    template <typename T>
    static T& AddMissingComponent(engine::GameObject& obj) {
        if (T* own = obj.GetComponent<T>()) return *own;
        return obj.AddComponent<T>();
    }

    // Sets the text to `str` in the player's language (Tr) formatted with `objs` ({0}, {1},
    // ...; "{{" for a brace). Nothing without a text.
    static void SetTextFormat(engine::Text* text, std::string_view str,
                              std::span<const engine::FormatArg> objs = {});
    template <typename... Args>
    requires(sizeof...(Args) > 0) static void SetTextFormat(engine::Text* text,
                                                            std::string_view str,
                                                            const Args&... objs) {
        const engine::FormatArg list[] = {engine::FormatArg(objs)...};
        SetTextFormat(text, str, std::span<const engine::FormatArg>(list));
    }

    // The sprite "Atlas/<atlasName>/<spriteName>" on the image ("Sprite is null ..." logged and
    // no sprite shown when it is missing); setNative resizes the image to the sprite.
    static void SetSprite(engine::UiImage* image, std::string_view spriteName,
                          std::string_view atlasName, bool setNative);

    // Sets the object's own active flag only when it differs.
    static void SetExpandActive(engine::GameObject* obj, bool active);
};

}  // namespace game
