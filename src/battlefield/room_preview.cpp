/*
 * Sets up a complete run with fixed values and puts a battlefield in it, so that a room can be
 * shown without playing up to it. Entering the tree does the work in order: services, heroes, new
 * run, state of the room, and last the battlefield. For the start room a coroutine then waits for
 * the battlefield and opens the sign's conversation.
 */
#include "battlefield/room_preview.hpp"

#include <filesystem>

#include "battlefield/battlefield.hpp"
#include "battlefield/rooms/start_room/sign.hpp"
#include "battlefield/rooms/start_room/start_room.hpp"
#include "entities/player/player.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/items/item_ids.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"

namespace qv {

std::unique_ptr<Services> make_preview_services(SceneTree& tree, std::string_view folder_name) {
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(ignored) / std::string(folder_name);
    // Clears what an earlier preview left under the same name, so saved data cannot change what is
    // shown. Failures go to `ignored` and are not thrown.
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    auto services = std::make_unique<Services>(folder);
    services->attach(tree);
    return services;
}

RoomPreview::RoomPreview(Kind kind) : kind_(kind) { set_name("RoomPreview"); }

// Defined here because `Services` is only declared in the header, and the `unique_ptr` needs the
// full type to delete it.
RoomPreview::~RoomPreview() = default;

void RoomPreview::enter_tree() {
    Node::enter_tree();
    // A node can enter the tree more than once; the services show that the run is already set up,
    // and a second battlefield is not added.
    if (services_) return;
    services_ = make_preview_services(*get_tree(), "quelvaris-room-preview");
    Game& run = services_->game();
    PlayerState hero;
    hero.set_item_ids({item_id_v<BaseHeroItem>});
    std::vector<PlayerState> heroes{hero};
    if (kind_ == Kind::boss_four_players) {
        // Four copies of the same hero, which the lines below then make different.
        heroes.assign(4, hero);
        // Corners that differ: a full second row, shields, fake hearts, a hurt player.
        heroes[0].max_hit_points = 12;
        heroes[0].hit_points = 9;
        heroes[1].nb_shields = 2;
        heroes[2].nb_fake_hearts = 2;
        heroes[2].hit_points = 1;
        heroes[3].max_hit_points = 6;
        heroes[3].hit_points = 6;
        heroes[3].nb_shields = 1;
        // Colour numbers start at 1, so the four heroes get 1 to 4.
        for (size_t index = 0; index < heroes.size(); ++index) heroes[index].color_number = static_cast<int64_t>(index) + 1;
    }
    // Starts the run before the state is written, so the values below stand over whatever the new
    // run has set.
    run.start_new_run(heroes);
    // A fixed generator state makes the draws that follow repeat from one preview to the next.
    run.random_gen.set_state(20261231);
    run.state.left_door_type = RoomType::item;
    run.state.right_door_type = RoomType::shop;
    switch (kind_) {
        case Kind::fought:
            run.state.level = 3;
            run.state.room_type = RoomType::coins;
            break;
        case Kind::boss_four_players:
            run.state.level = 10;
            run.state.room_type = RoomType::boss;
            run.state.coins = 37;
            run.state.nb_keys = 2;
            run.state.nb_bombs = 3;
            run.state.total_souls = 1250;
            break;
        case Kind::start_room_dialogue:
            run.state.level = 1;
            run.state.room_type = RoomType::start;
            run.state.difficulty_level = DifficultyLevel::easier;
            start(open_sign_());
            break;
    }
    // Added last and deferred, so the battlefield finds the level, the room type and the doors
    // already chosen.
    add_child_deferred(make_node<Battlefield>());
}

// Started before the battlefield is even added, hence the two frames of waiting. If the
// battlefield, its players or a start room reward is not there by then, it ends quietly and the
// sign stays closed.
Task RoomPreview::open_sign_() {
    co_await next_frame();
    co_await next_frame();
    auto* battlefield = dynamic_cast<Battlefield*>(find_child("Battlefield"));
    if (!battlefield || battlefield->players.empty()) co_return;
    auto* room = dynamic_cast<StartRoom*>(battlefield->get_reward());
    Player* player = battlefield->players.front().get();
    if (room && player) room->sign().interact(*player);
}

}  // namespace qv
