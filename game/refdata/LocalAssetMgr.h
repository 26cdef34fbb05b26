#pragma once
// The one place that turns short asset names into asset paths: tables, window and view
// templates, sprites and sounds. Keeps no cache; an absent asset is logged and gives none.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/Singleton.h"
#include "game/refdata/FoundAssets.h"
#include "game/refdata/TextAsset.h"

namespace game {

class LocalAssetMgr : public Singleton<LocalAssetMgr> {
public:
    static constexpr std::string_view basic_ui = "ui/";
    static constexpr std::string_view basic_refdata = "refdata/";
    static constexpr std::string_view basic_music = "Sound/";

    // Table "refdata/<name>": calls `callback` with the text asset, or with none when it is
    // absent, before returning.
    void Load_RefData(std::string_view name,
                      const std::function<void(const std::optional<TextAsset>&)>& callback);
    // Window template "ui/Win_<name>".
    std::optional<TemplateAsset> Load_UI(std::string_view name);
    // UI view template "ui/Prefab/<name>".
    std::optional<TemplateAsset> Load_UIPrefab(std::string_view name);
    // Pooled view template "Prefab/<name>".
    std::optional<TemplateAsset> Load_Prefab(std::string_view name);
    // Sprite "Atlas/<pack>/<name>": a file, or a picture the UI's sprite store draws.
    std::optional<MediaAsset> Load_UISprite(std::string_view pack, std::string_view name);
    // Sound clip "Sound/<name>".
    std::optional<MediaAsset> Load_Music(std::string_view name);

private:
    static std::optional<TemplateAsset> LoadTemplate(const std::string& path,
                                                     std::string_view failure);
};

}  // namespace game
