#include "engine/resources/asset_directory.hpp"

#include <cstdlib>

#include "engine/platform/platform_backend.hpp"

namespace qv {
namespace {

std::optional<std::filesystem::path> existing_folder(const std::filesystem::path& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::is_directory(path, error)) return std::nullopt;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute;
}

}  // namespace

std::optional<std::filesystem::path> find_asset_directory() {
    // A folder named explicitly is the only one looked at: a wrong setting must not be hidden.
    if (const char* named = std::getenv(ASSET_DIRECTORY_VARIABLE); named && *named) {
        return existing_folder(named);
    }
    if (std::filesystem::path program = platform_program_dir(); !program.empty()) {
        if (auto beside = existing_folder(program / "assets")) return beside;
    }
    return existing_folder("assets");
}

}  // namespace qv
