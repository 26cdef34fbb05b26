#pragma once
// A file's path as a toast shows it to the player: under the home folder it starts with "~".
#include <filesystem>
#include <string>
#include <string_view>

namespace game {

// `home` is the home folder ($HOME); an empty one leaves the path whole.
std::string ShownPath(const std::filesystem::path& file, std::string_view home);
// With the home folder of the player running the game.
std::string ShownPath(const std::filesystem::path& file);

}  // namespace game
