#pragma once
// The one folder every asset comes from. Assets are named by their path below it without an
// extension ("refdata/floor", "Atlas/UI/coin_02a"); a lookup tries the known extensions in
// a fixed order: .txt, .json, .svg, .png, .wav, .ogg, .mp3 (the first existing file wins).
// A path that would leave the folder is refused, logged and treated as absent.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

// What a lookup accepts; each kind tries its own extensions in the fixed order above.
enum class AssetKind {
    Any,       // every known extension
    Text,      // .txt .json
    Template,  // .json
    Sprite,    // .svg .png
    Audio,     // .wav .ogg .mp3
};

class AssetRoot {
public:
    // The current root. Until one is set it is found once, by DefaultFolderFor.
    static const std::filesystem::path& Folder();
    // The root for an executable in this folder: `<folder>/assets` when it exists, else an
    // installed game's `<folder>/../share/games/barnstack`, else the source tree's assets.
    static std::filesystem::path DefaultFolderFor(const std::filesystem::path& executableFolder);
    // Use this folder as the root (the game's --assets option). A path that is not an
    // existing folder is refused ("ASSETS: asset root is not a folder: ..."); the root stays.
    static Result<void> SetFolder(const std::filesystem::path& folder);
    // Forget a folder set explicitly and find the default one again.
    static void UseDefaultFolder();

    // The extensions the kind tries, in lookup order (each with its leading dot).
    static std::span<const std::string_view> Extensions(AssetKind kind);

    // The file of the asset, or none when no file of the kind exists or the path is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        AssetKind kind = AssetKind::Any);
    // The whole text of the asset (a leading UTF-8 byte-order mark removed), or none (logged
    // when the file exists but cannot be read).
    static std::optional<std::string> ReadText(std::string_view path,
                                               AssetKind kind = AssetKind::Text);
    // The whole text of a file found by Resolve (byte-order mark removed); fails with
    // "ASSETS: cannot read <file>".
    static Result<std::string> ReadFile(const std::filesystem::path& file);
};

}  // namespace engine
