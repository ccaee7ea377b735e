/*
 * Prepares a run with fixed values on services of its own, adds a battlefield to play it, and a
 * moment later takes all health from its players.
 */
#include "battlefield/game_over_preview.hpp"

#include "battlefield/battlefield.hpp"
#include "battlefield/room_preview.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/items/item_ids.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"

namespace qv {

GameOverPreview::GameOverPreview() { set_name("GameOverPreview"); }

// Defined here, where Services is a complete type, as deleting it through the unique_ptr requires.
GameOverPreview::~GameOverPreview() = default;

void GameOverPreview::enter_tree() {
    Node::enter_tree();
    // Entering the tree again keeps the first run and adds no second battlefield.
    if (services_) return;
    services_ = make_preview_services(*get_tree(), "quelvaris-game-over-preview");
    Game& run = services_->game();
    PlayerState hero;
    hero.set_item_ids({item_id_v<BaseHeroItem>});
    run.start_new_run({hero});
    // Set after start_new_run, so numbers drawn there do not shift the sequence.
    run.random_gen.set_state(20261231);
    run.state.level = 7;
    run.state.room_type = RoomType::coins;
    run.state.left_door_type = RoomType::item;
    run.state.right_door_type = RoomType::shop;
    run.state.run_souls = 42;
    run.state.total_souls = 1234;
    run.state.time_msec = 754'000;
    add_child_deferred(make_node<Battlefield>());
    start(fall_());
}

Task GameOverPreview::fall_() {
    co_await wait(FALL_DELAY);
    for (PlayerState& record : services_->game().state.players) {
        // Shields and fake hearts are cleared along with the hit points, leaving nothing in
        // reserve.
        record.hit_points = 0;
        record.nb_shields = 0;
        record.nb_fake_hearts = 0;
    }
}

}  // namespace qv
