/*
 * Turns an extensionless asset name into an existing file below one root folder, and reads that
 * file's text. Resolve refuses names that could climb out, then probes the root with each
 * extension of the requested kind; ReadText builds on it and hands the file to ReadFile. The root
 * lives in one function-local static that Folder fills on first use, so a SetFolder made before
 * the first lookup spares the default search.
 */
#include "engine/assets/AssetRoot.h"

#include <SDL.h>

#include <array>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Order matters: with both b.txt and b.png present, a lookup of "b" as Any gives b.txt. Extensions
// returns spans over these arrays, which stay valid because the arrays have static storage.
constexpr std::array<std::string_view, 7> kAnyExtensions{".txt", ".json", ".svg", ".png",
                                                         ".wav", ".ogg",  ".mp3"};
constexpr std::array<std::string_view, 2> kTextExtensions{".txt", ".json"};
constexpr std::array<std::string_view, 1> kTemplateExtensions{".json"};
constexpr std::array<std::string_view, 2> kSpriteExtensions{".svg", ".png"};
constexpr std::array<std::string_view, 3> kAudioExtensions{".wav", ".ogg", ".mp3"};

// While found is false, folder may still hold an earlier root, so it must be read through
// Folder().
struct RootState {
    std::filesystem::path folder;
    bool found = false;
};

RootState& State() {
    static RootState state;
    return state;
}

std::filesystem::path ExecutableFolder() {
    // SDL hands over ownership of this string, hence the SDL_free once the path has copied it. An
    // empty result makes DefaultFolderFor skip the folders near the executable.
    char* base = SDL_GetBasePath();
    if (!base) return {};
    std::filesystem::path folder(base);
    SDL_free(base);
    return folder;
}

// The path as it can be shown in a log line (a NUL byte would cut the line short).
std::string Printable(std::string_view path) {
    std::string shown;
    for (char c : path) {
        if (c == '\0')
            shown += "\\0";
        else
            shown += c;
    }
    return shown;
}

// Whether the path stays below the root: relative, forward slashes only, no "..".
bool StaysInside(std::string_view path) {
    if (path.find('\0') != std::string_view::npos) return false;
    if (path.find('\\') != std::string_view::npos) return false;
    // front() needs a non-empty path; Resolve returns early for an empty one.
    if (path.front() == '/') return false;
    std::size_t start = 0;
    // Compares whole segments, so "a/../b" is refused while "a..b" passes. A trailing slash leaves
    // start equal to size(), where substr still gives an empty segment; the last step moves start
    // to size() + 1 and ends the loop.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

const std::filesystem::path& AssetRoot::Folder() {
    RootState& state = State();
    if (!state.found) {
        state.folder = DefaultFolderFor(ExecutableFolder());
        state.found = true;
        Log::Info("ASSETS: root " + state.folder.string());
    }
    return state.folder;
}

Result<void> AssetRoot::SetFolder(const std::filesystem::path& folder) {
    // With an error_code the check does not throw; a folder that cannot be examined counts as no
    // folder, and the root is left untouched.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return Fail("ASSETS: asset root is not a folder: " + folder.string());
    RootState& state = State();
    state.folder = folder;
    state.found = true;
    Log::Info("ASSETS: root " + folder.string());
    return {};
}

std::filesystem::path AssetRoot::DefaultFolderFor(const std::filesystem::path& executableFolder) {
    // The trailing slash has to go before parent_path() is used below: "/opt/x/games/" would yield
    // "/opt/x/games" instead of "/opt/x", and the share folder would be sought one level too deep.
    if (!executableFolder.empty()) {
        // SDL gives the folder with a trailing slash.
        const std::filesystem::path folder =
            executableFolder.has_filename() ? executableFolder : executableFolder.parent_path();
        // A developer's copy beside the executable, then the installed layout, where the
        // executable sits in <prefix>/games (or bin) and the assets in <prefix>/share.
        const std::filesystem::path candidates[] = {
            folder / "assets",
            folder.parent_path() / "share" / "games" / "barnstack",
        };
        for (const std::filesystem::path& candidate : candidates) {
            std::error_code error;
            if (std::filesystem::is_directory(candidate, error)) return candidate;
        }
    }
    // The last resort is a path fixed at build time, returned without checking that it exists.
    return BARNSTACK_SOURCE_ASSETS;
}

void AssetRoot::UseDefaultFolder() {
    State().found = false;
}

std::span<const std::string_view> AssetRoot::Extensions(AssetKind kind) {
    switch (kind) {
        case AssetKind::Any:
            return kAnyExtensions;
        case AssetKind::Text:
            return kTextExtensions;
        case AssetKind::Template:
            return kTemplateExtensions;
        case AssetKind::Sprite:
            return kSpriteExtensions;
        case AssetKind::Audio:
            return kAudioExtensions;
    }
    // Reached only by a value outside the enumerators; each named kind returns above.
    return kAnyExtensions;
}

std::optional<std::filesystem::path> AssetRoot::Resolve(std::string_view path, AssetKind kind) {
    if (path.empty()) return std::nullopt;
    if (!StaysInside(path)) {
        Log::Error("ASSETS: refused path outside the asset root: " + Printable(path));
        return std::nullopt;
    }
    const std::filesystem::path base = Folder() / std::filesystem::path(path);
    for (std::string_view extension : Extensions(kind)) {
        std::filesystem::path candidate = base;
        // Appends to the name as text. replace_extension would cut at a dot already there, turning
        // "v1.2" into "v1.png".
        candidate += extension;
        std::error_code error;
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> AssetRoot::ReadText(std::string_view path, AssetKind kind) {
    std::optional<std::filesystem::path> file = Resolve(path, kind);
    if (!file) return std::nullopt;
    Result<std::string> text = ReadFile(*file);
    if (!text) {
        Log::Error(text.error().message);
        return std::nullopt;
    }
    return std::move(text).value();
}

Result<std::string> AssetRoot::ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Reading an unopened stream also gives empty text, so is_open() is what separates a failure
    // from a file that is simply empty.
    if (!in.is_open() || in.bad()) return Fail("ASSETS: cannot read " + file.string());
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
    return text;
}

}  // namespace engine
