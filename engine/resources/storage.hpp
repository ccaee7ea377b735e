#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Files of the per-user data directory, addressed by bare file name (no folders, no "..").
// Nothing outside that folder is read, written or renamed: links are not followed, and a
// storage without a usable folder refuses every operation.
class Storage {
public:
    explicit Storage(std::filesystem::path directory);

    // SDL's per-user folder for this game (honours XDG_DATA_HOME); empty when none can be had.
    static std::filesystem::path default_directory();
    // A bare file name: letters, digits, '_', '-', '.', not starting with '.'.
    static bool is_valid_name(std::string_view name);

    const std::filesystem::path& directory() const { return directory_; }
    // An absolute folder: a relative one would depend on where the program was started.
    bool has_directory() const;
    std::filesystem::path path_of(std::string_view name) const;

    // A regular file stands at the name.
    bool exists(std::string_view name) const;
    // Anything stands at the name (a file, a folder, a link).
    bool is_taken(std::string_view name) const;
    // The bytes of a regular file; nothing when there is none or it holds more than `max_bytes`.
    std::optional<std::string> read_bytes(std::string_view name,
                                          size_t max_bytes = std::numeric_limits<size_t>::max()) const;
    // Writes a temporary file in the same folder, flushes it to disk, keeps the previous file as
    // "<name>.bak" when asked, renames over the target and syncs the folder. On failure the
    // previous file is left as it was.
    bool write_atomic(std::string_view name, std::string_view bytes, bool keep_backup = false);
    // Never replaces what stands at `to`.
    bool rename(std::string_view from, std::string_view to);
    bool remove(std::string_view name);

private:
    bool can_use(std::string_view name) const { return has_directory() && is_valid_name(name); }

    std::filesystem::path directory_;
};

}  // namespace qv
