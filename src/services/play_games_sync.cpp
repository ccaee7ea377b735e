/*
 * Moves the save file's bytes between local storage and a saved-games client. A download passes
 * from sign-in to a received snapshot, a held copy, a written file and, a frame later, a reloaded
 * record; load_wanted_ stays set until that last step. An upload follows a run being left.
 * attach() is needed for the frame hook that polls the client and finishes pending steps.
 */
#include "services/play_games_sync.hpp"

#include <utility>

#include "engine/i18n/translation_server.hpp"
#include "engine/scene/scene_tree.hpp"
#include "services/game.hpp"
#include "services/game_state_json.hpp"
#include "services/scene_transition.hpp"
#include "utils/tree_hook.hpp"

namespace qv {

PlayGamesSync::PlayGamesSync(Game& game, Storage storage, SceneTransition& transition,
                             std::unique_ptr<SavedGamesClient> client)
    : game_(game),
      storage_(std::move(storage)),
      transition_(transition),
      client_(client ? std::move(client) : std::make_unique<SavedGamesClient>()) {
    client_->initialise();
    client_->sign_in_state_reported.connect(this, &PlayGamesSync::on_sign_in_state);
    client_->snapshot_loaded.connect(this, &PlayGamesSync::on_snapshot);
    transition_.run_left.connect(this, &PlayGamesSync::upload_state);
    load_wanted_ = game_.state.discovered_item_ids.empty();
    // Asked for last: the handler of the answer must be connected, and it reads load_wanted_.
    client_->request_sign_in_state();
}

void PlayGamesSync::attach(SceneTree& tree) {
    if (hook_) return;
    auto hook = make_node<TreeHook>("PlayGamesSync", *this);
    // The answers come while the world is paused too (a menu can pause it).
    hook->set_process_mode(ProcessMode::always);
    hook->on_process = [this](double) { on_frame(); };
    hook_ = tree.root().add_child(std::move(hook));
}

void PlayGamesSync::on_frame() {
    // Tested before anything is written this frame, so a fresh file waits for the next frame to be
    // loaded.
    if (load_next_frame_) {
        load_next_frame_ = false;
        load_written_snapshot();
    }
    if (waiting_copy_ && !is_run_being_played()) write_snapshot();
    client_->poll();
}

void PlayGamesSync::on_sign_in_state(bool signed_in) {
    signed_in_ = signed_in;
    if (signed_in_ && load_wanted_) client_->load_snapshot(CLOUD_SAVE_NAME, false);
}

void PlayGamesSync::on_snapshot(const std::optional<std::string>& bytes) {
    // Once a copy is held, written or loaded, further answers are dropped.
    if (!load_wanted_ || !bytes || waiting_copy_ || load_next_frame_) return;
    // Bytes that are no record would put a fresh record in place of the progress.
    if (!game_state_from_json(*bytes)) return;
    waiting_copy_ = *bytes;
    if (!is_run_being_played()) write_snapshot();
}

bool PlayGamesSync::is_run_being_played() const {
    // The target counts too, so no copy is written while the transition into a run is under way.
    return transition_.current_scene_type() == SceneType::battlefield ||
           transition_.target_scene_type() == SceneType::battlefield;
}

void PlayGamesSync::write_snapshot() {
    std::string bytes = std::move(*waiting_copy_);
    // Moving the string out leaves the optional engaged, so without this reset the next frame
    // would write again. If the write fails, load_wanted_ is still set and a later snapshot can be
    // taken.
    waiting_copy_.reset();
    if (!storage_.write_atomic(Game::SAVE_PATH, bytes, true)) return;
    load_next_frame_ = true;
}

void PlayGamesSync::load_written_snapshot() {
    game_.load_state();
    load_wanted_ = false;
    if (!game_.state.language_code.empty()) TranslationServer::instance().set_locale(game_.state.language_code);
    // Emitted last, so listeners find the new record and its language in place.
    cloud_save_loaded.emit();
}

void PlayGamesSync::upload_state() {
    if (!signed_in_) return;
    std::optional<std::string> bytes = storage_.read_bytes(Game::SAVE_PATH, MAX_SAVE_FILE_BYTES);
    if (!bytes || bytes->empty()) return;
    client_->save_snapshot(CLOUD_SAVE_NAME, CLOUD_SAVE_DESCRIPTION, *bytes, game_.state.time_msec, 0);
}

}  // namespace qv
