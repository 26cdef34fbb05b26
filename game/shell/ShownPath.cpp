/*
 * Shortens a path by comparing text alone, without touching the disk; the one-argument form only
 * supplies $HOME, or an empty home when it is unset.
 */
#include "game/shell/ShownPath.h"

#include <cstdlib>

namespace game {

std::string ShownPath(const std::filesystem::path& file, std::string_view home) {
    std::string shown = file.string();
    while (home.size() > 1 && home.back() == '/') home.remove_suffix(1);
    // "/home/al" is not the home of "/home/alex/..."
    const bool underHome = !home.empty() && home != "/" && shown.starts_with(home) &&
                           (shown.size() == home.size() || shown[home.size()] == '/');
    // With home "/home/alex/", trimmed above to "/home/alex", the file "/home/alex/save" becomes
    // "~/save".
    if (underHome) shown.replace(0, home.size(), "~");
    return shown;
}

std::string ShownPath(const std::filesystem::path& file) {
    const char* home = std::getenv("HOME");
    return ShownPath(file, home ? home : "");
}

}  // namespace game
