/*
 * Keeps snapshots as files and imitates a service that answers later. Requests do their file work
 * at once but only queue the answer; poll, called once a frame, emits what has gathered. Loading
 * and saving both check the name and then the folder before touching a file, and the folder is
 * checked anew each time.
 */
#include "services/saved_games_client_desktop.hpp"

#include <string>
#include <system_error>
#include <utility>

#include "engine/resources/storage.hpp"

namespace qv {

// An empty data directory stays empty instead of becoming the relative path "cloud_snapshots", so
// ensure_folder refuses it.
SavedGamesClientDesktop::SavedGamesClientDesktop(const std::filesystem::path& data_directory)
    : folder_(data_directory.empty() ? std::filesystem::path() : data_directory / FOLDER_NAME) {}

bool SavedGamesClientDesktop::ensure_folder() const {
    if (folder_.empty() || !folder_.is_absolute()) return false;
    std::error_code error;
    // A link in the folder's place could lead anywhere: only a plain folder is used.
    std::filesystem::file_status status = std::filesystem::symlink_status(folder_, error);
    if (status.type() == std::filesystem::file_type::not_found) {
        std::filesystem::create_directories(folder_, error);
        if (error) return false;
        // Looked up again, so the final test judges what is really there after the creation.
        status = std::filesystem::symlink_status(folder_, error);
    }
    return !error && status.type() == std::filesystem::file_type::directory;
}

void SavedGamesClientDesktop::request_sign_in_state() { ++pending_sign_in_answers_; }

void SavedGamesClientDesktop::load_snapshot(std::string_view name, bool create_if_missing) {
    std::optional<std::string> bytes;
    if (Storage::is_valid_name(name) && ensure_folder()) {
        Storage storage(folder_);
        bytes = storage.read_bytes(name, MAX_SNAPSHOT_BYTES);
        // An empty file is made only if the name is free, so one that exists but could not be read
        // is not overwritten. The answer is then an empty string, distinct from nothing.
        if (!bytes && create_if_missing && !storage.is_taken(name) && storage.write_atomic(name, "")) bytes = std::string();
    }
    // Failures are queued too, so each load request gets exactly one answer.
    pending_snapshots_.push_back(std::move(bytes));
}

void SavedGamesClientDesktop::save_snapshot(std::string_view name, std::string_view description, std::string_view bytes,
                                            int64_t played_msec, int64_t) {
    if (!Storage::is_valid_name(name) || !ensure_folder()) return;
    Storage storage(folder_);
    // The description is written only after its snapshot, so a failed save leaves the old pair
    // together.
    if (!storage.write_atomic(name, bytes)) return;
    std::string info = std::string(description) + "\n" + std::to_string(played_msec) + "\n";
    storage.write_atomic(std::string(name) + std::string(INFO_SUFFIX), info);
}

void SavedGamesClientDesktop::poll() {
    // Taken first: a handler may ask again, and that answer waits for the next frame.
    size_t sign_ins = std::exchange(pending_sign_in_answers_, 0);
    std::vector<std::optional<std::string>> snapshots = std::exchange(pending_snapshots_, {});
    for (size_t i = 0; i < sign_ins; ++i) sign_in_state_reported.emit(true);
    for (const std::optional<std::string>& snapshot : snapshots) snapshot_loaded.emit(snapshot);
}

}  // namespace qv
