#include "battlefield/first_room.hpp"

#include <algorithm>

#include "battlefield/battlefield.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/items/item_ids.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/rooms.hpp"
#include "services/scene_transition.hpp"
#include "services/services.hpp"

namespace qv {

void enter_first_room(SceneTree& tree) {
    Game& run = game();
    if (run.state.level <= 0 || run.state.players.empty()) {
        PlayerState hero;
        hero.set_item_ids({item_id_v<BaseHeroItem>});
        run.start_new_run({hero});
        run.generate_doors_for_current_room(true);
        // The start room is passed by: the first room with enemies behind its doors.
        const auto& quiet = Rooms::ROOMS_WITHOUT_ENEMIES;
        RoomType next = RoomType::item;
        for (RoomType door : {run.state.right_door_type, run.state.left_door_type}) {
            if (door != RoomType::none && std::find(quiet.begin(), quiet.end(), door) == quiet.end()) next = door;
        }
        run.set_next_level(next);
    }
    // This room too comes through the screen change, which then knows a run is on screen (and
    // copies its save to the cloud when the run is left for the main menu).
    SceneTransition& transition = scene_transition();
    transition.set_screen_maker(SceneType::battlefield, [] { return make_node<Battlefield>(); });
    transition.attach(tree);
    transition.change_scene(SceneType::battlefield);
}

}  // namespace qv
