#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/storage.hpp"
#include "engine/scene/lifetime.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/weak_ref.hpp"
#include "services/saved_games_client.hpp"

namespace qv {

class Game;
class SceneTransition;
class SceneTree;
class TreeHook;

// Keeps a copy of the save file in the saved-games service. A device whose progress held no
// discovered item when the program started takes the cloud copy once: its bytes must read as a
// save record before they replace the file, and never while a run is being played (the copy
// waits until the run is left). Each run left for the main menu is copied up.
class PlayGamesSync : public Lifetime {
public:
    static constexpr std::string_view CLOUD_SAVE_NAME = "savegame_slot_1";
    static constexpr std::string_view CLOUD_SAVE_DESCRIPTION = "Quelvaris progression";

    // Reads the loaded record (`game` has read the save file) and asks for the sign-in state.
    PlayGamesSync(Game& game, Storage storage, SceneTransition& transition, std::unique_ptr<SavedGamesClient> client);

    // Takes its place in the tree, where the service's answers are handed out each frame.
    void attach(SceneTree& tree);

    void upload_state();

    bool is_signed_in() const { return signed_in_; }
    bool is_load_wanted() const { return load_wanted_; }
    SavedGamesClient& client() { return *client_; }

    // The cloud copy has replaced the local save and has been loaded.
    Signal<> cloud_save_loaded;

private:
    void on_sign_in_state(bool signed_in);
    void on_snapshot(const std::optional<std::string>& bytes);
    void on_frame();
    bool is_run_being_played() const;
    void write_snapshot();
    void load_written_snapshot();

    Game& game_;
    Storage storage_;
    SceneTransition& transition_;
    std::unique_ptr<SavedGamesClient> client_;
    WeakRef<TreeHook> hook_;
    bool signed_in_ = false;
    bool load_wanted_ = false;
    // A cloud copy that reads as a record, waiting for the run to be left.
    std::optional<std::string> waiting_copy_;
    // Written this frame: loaded at the next.
    bool load_next_frame_ = false;
};

}  // namespace qv
