/*
 * Starts a boss-rush run in services of its own, places a battlefield in it, and two frames later
 * emits the signal that asks for the boss dialog on behalf of the first player.
 */
#include "battlefield/rooms/boss_room/choose_boss_dialog_preview.hpp"

#include "battlefield/battlefield.hpp"
#include "battlefield/room_preview.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"

namespace qv {

ChooseBossDialogPreview::ChooseBossDialogPreview() { set_name("ChooseBossDialogPreview"); }

// Defined here because the header only forward-declares Services, and deleting it through the
// unique_ptr needs the full type.
ChooseBossDialogPreview::~ChooseBossDialogPreview() = default;

void ChooseBossDialogPreview::enter_tree() {
    Node::enter_tree();
    // Entering the tree again keeps the run already set up.
    if (services_) return;
    services_ = make_preview_services(*get_tree(), "quelvaris-choose-boss-preview");
    Game& run = services_->game();
    PlayerState hero;
    hero.set_item_ids({item_id_v<BaseHeroItem>});
    run.start_new_run({hero});
    // Set after start_new_run(), so the run's later draws begin from this fixed state.
    run.random_gen.set_state(20261231);
    run.state.game_mode = GameMode::boss_rush;
    run.state.level = 1;
    run.state.room_type = RoomType::start;
    run.state.left_door_type = RoomType::none;
    run.state.right_door_type = RoomType::boss;
    run.state.read_messages = {"SIGN_FLOOR_1_MSG"};
    run.state.boss_rush_defeated_boss_indices = {0, 5};
    add_child_deferred(make_node<Battlefield>());
    start(ask_());
}

Task ChooseBossDialogPreview::ask_() {
    // The battlefield was added deferred, so it cannot be looked up right away.
    co_await next_frame();
    co_await next_frame();
    auto* battlefield = dynamic_cast<Battlefield*>(find_child("Battlefield"));
    if (!battlefield || battlefield->players.empty()) co_return;
    if (Player* player = battlefield->players.front().get()) event_bus().show_choose_boss_dialog.emit(*player);
}

}  // namespace qv
