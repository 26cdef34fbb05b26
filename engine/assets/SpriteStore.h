#pragma once
// Every sprite the UI asks for, cached by name: read from the file the resolver finds for it.
// Absent sprites are reported to the caller, who decides what to log and show.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/Sprite.h"

namespace engine {

class SpriteStore {
public:
    // The file of an asset name ("Atlas/UI/coin"), or none when there is no such file.
    using FileResolver = std::function<std::optional<std::filesystem::path>(std::string_view)>;

    explicit SpriteStore(float svgScale = 2) : svgScale_(svgScale) {}

    void SetFileResolver(FileResolver resolver) { resolver_ = std::move(resolver); }
    // None when no file is found (nothing logged), or when the file cannot be read (the
    // reason logged).
    std::optional<Sprite> Find(std::string_view name);
    // A PNG or SVG file, cached by its path; none (error logged) when it cannot be read.
    std::optional<Sprite> FromFile(const std::filesystem::path& path);

private:
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    using Cache = std::unordered_map<std::string, Sprite, StringHash, std::equal_to<>>;

    float svgScale_;
    FileResolver resolver_;
    Cache byName_;
    Cache byPath_;
};

}  // namespace engine
