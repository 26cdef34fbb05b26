/*
 * Builds an asset path from a fixed folder and the short name, resolves it to a file for one asset
 * kind and hands back what was found. Tables and templates are read at once through ReadFound and
 * carry their text; sprites and sounds return only the path and file. Window, view and pooled
 * templates differ just in path and message, so they share LoadTemplate.
 */
#include "game/refdata/LocalAssetMgr.h"

#include <fmt/format.h>

#include "engine/assets/AssetRoot.h"
#include "engine/assets/SpriteStore.h"
#include "engine/core/Log.h"
#include "engine/ui/UiResources.h"

namespace game {

using engine::AssetKind;
using engine::AssetRoot;

namespace {

// The text of a file found by Resolve; none when there is no file, or (logged) it is unreadable.
std::optional<std::string> ReadFound(const std::optional<std::filesystem::path>& file) {
    // Silent here because the callers log the missing asset with its path; an unreadable file gets
    // both messages.
    if (!file) return std::nullopt;
    engine::Result<std::string> text = AssetRoot::ReadFile(*file);
    if (!text) {
        engine::Log::Error(text.error().message);
        return std::nullopt;
    }
    return std::move(text).value();
}

}  // namespace

void LocalAssetMgr::Load_RefData(
    std::string_view name, const std::function<void(const std::optional<TextAsset>&)>& callback) {
    const std::string path = std::string(basic_refdata) + std::string(name);
    std::optional<std::filesystem::path> file = AssetRoot::Resolve(path, AssetKind::Text);
    std::optional<std::string> text = ReadFound(file);
    if (!text) {
        engine::Log::Error("Failed Load_RefData from " + path);
        // The callback must run on failure too: Co_LoadGeneric lowers `pendings` inside it and
        // would otherwise wait for ever.
        callback(std::nullopt);
        return;
    }
    // A text exists only if a file was found, so `file` is set. Its stem becomes the table name in
    // the parser's messages.
    callback(TextAsset{file->stem().string(), std::move(*text)});
}

std::optional<TemplateAsset> LocalAssetMgr::Load_UI(std::string_view name) {
    return LoadTemplate(std::string(basic_ui) + "Win_" + std::string(name),
                        "Failed UIPrb_Local from ");
}

std::optional<TemplateAsset> LocalAssetMgr::Load_UIPrefab(std::string_view name) {
    return LoadTemplate(std::string(basic_ui) + "Prefab/" + std::string(name),
                        "Failed Load_UIPrefab from ");
}

std::optional<TemplateAsset> LocalAssetMgr::Load_Prefab(std::string_view name) {
    return LoadTemplate("Prefab/" + std::string(name), "Failed Load_UIPrefab from ");
}

std::optional<MediaAsset> LocalAssetMgr::Load_UISprite(std::string_view pack,
                                                       std::string_view name) {
    const std::string path = fmt::format("Atlas/{0}/{1}", pack, name);
    std::optional<std::filesystem::path> file = AssetRoot::Resolve(path, AssetKind::Sprite);
    // The animal and merge pictures have no file: the UI's sprite store draws them.
    engine::SpriteStore* drawn = engine::UiResources::sprites();
    // The store is asked only when there is no file, and its pointer may be null; the lookup fails
    // when neither has the sprite.
    if (!file && !(drawn && drawn->Find(path))) {
        engine::Log::Error("Load_UISprite: sprite = " + path + ", failed!");
        return std::nullopt;
    }
    // An empty file path tells the caller that the picture is a drawn one.
    return MediaAsset{path, file.value_or(std::filesystem::path())};
}

std::optional<MediaAsset> LocalAssetMgr::Load_Music(std::string_view name) {
    const std::string path = std::string(basic_music) + std::string(name);
    std::optional<std::filesystem::path> file = AssetRoot::Resolve(path, AssetKind::Audio);
    if (!file) {
        engine::Log::Error("Failed Load_Music from " + path);
        return std::nullopt;
    }
    return MediaAsset{path, std::move(*file)};
}

std::optional<TemplateAsset> LocalAssetMgr::LoadTemplate(const std::string& path,
                                                         std::string_view failure) {
    std::optional<std::filesystem::path> file = AssetRoot::Resolve(path, AssetKind::Template);
    // An empty `file` gives an empty `text`, so the one check below covers both a missing and an
    // unreadable template.
    std::optional<std::string> text = ReadFound(file);
    if (!text) {
        engine::Log::Error(std::string(failure) + path);
        return std::nullopt;
    }
    return TemplateAsset{path, std::move(*file), std::move(*text)};
}

}  // namespace game
