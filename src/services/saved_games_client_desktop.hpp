#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/saved_games_client.hpp"

namespace qv {

// The saved-games service of a desktop: snapshots are files of one folder under the data
// folder, and the player is always signed in. A snapshot's name is a bare file name: anything
// else is refused, so no name can reach outside the folder.
class SavedGamesClientDesktop : public SavedGamesClient {
public:
    static constexpr std::string_view FOLDER_NAME = "cloud_snapshots";
    // Beside each snapshot: its description and played time.
    static constexpr std::string_view INFO_SUFFIX = ".info";
    static constexpr size_t MAX_SNAPSHOT_BYTES = 1 << 20;

    explicit SavedGamesClientDesktop(const std::filesystem::path& data_directory);

    void request_sign_in_state() override;
    void load_snapshot(std::string_view name, bool create_if_missing) override;
    void save_snapshot(std::string_view name, std::string_view description, std::string_view bytes, int64_t played_msec,
                       int64_t cover_image) override;
    void poll() override;

    const std::filesystem::path& folder() const { return folder_; }
    // The folder, made when missing; false when it cannot be had or is not a plain folder.
    bool ensure_folder() const;

private:
    std::filesystem::path folder_;
    size_t pending_sign_in_answers_ = 0;
    std::vector<std::optional<std::string>> pending_snapshots_;
};

}  // namespace qv
