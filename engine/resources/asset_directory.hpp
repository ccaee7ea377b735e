#pragma once

#include <filesystem>
#include <optional>

namespace qv {

// The environment variable that names the folder of the game's data files.
inline constexpr const char* ASSET_DIRECTORY_VARIABLE = "QUELVARIS_ASSETS";

// The folder of the game's data files (translations): the one the environment variable names
// when it is set, else "assets" beside the program, else "assets" in the current folder.
// Nothing when that folder does not exist; the program then stops at start with a message.
std::optional<std::filesystem::path> find_asset_directory();

}  // namespace qv
