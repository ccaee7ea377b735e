#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Files of the per-user data directory, addressed by bare file name (no folders, no "..").
class Storage {
public:
    explicit Storage(std::filesystem::path directory);

    // SDL's per-user folder for this game (honours XDG_DATA_HOME); empty when none can be had.
    static std::filesystem::path default_directory();
    // A bare file name: letters, digits, '_', '-', '.', not starting with '.'.
    static bool is_valid_name(std::string_view name);

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path path_of(std::string_view name) const;

    bool exists(std::string_view name) const;
    std::optional<std::string> read_bytes(std::string_view name) const;
    // Writes a temporary file in the same folder, flushes it to disk, keeps the previous file as
    // "<name>.bak" when asked, renames over the target and syncs the folder. On failure the
    // previous file is left as it was.
    bool write_atomic(std::string_view name, std::string_view bytes, bool keep_backup = false);
    bool rename(std::string_view from, std::string_view to);
    bool remove(std::string_view name);

private:
    std::filesystem::path directory_;
};

}  // namespace qv
