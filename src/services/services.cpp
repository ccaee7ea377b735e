/*
 * Builds the game's services, joins them to a scene tree and gives the rest of the program access
 * to them through free functions. Construction wires the services together, and attach later puts
 * them in the tree. Living Services objects form a list whose newest member answers the free
 * functions, so a second one takes over until it is destroyed.
 */
#include "services/services.hpp"

#include <cassert>
#include <cstdlib>
#include <vector>

#include "engine/resources/storage.hpp"
#include "engine/scene/scene_tree.hpp"
#include "services/auto_hide_mouse.hpp"
#include "services/challenges.hpp"
#include "services/enemies.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/items.hpp"
#include "services/laser_sound.hpp"
#include "services/musics.hpp"
#include "services/play_games_sync.hpp"
#include "services/rooms.hpp"
#include "services/saved_games_client_desktop.hpp"
#include "services/scene_transition.hpp"
#include "services/services_node.hpp"
#include "services/sounds.hpp"

namespace qv {
namespace {

// Alive services, oldest first; the newest is the current one.
std::vector<Services*>& alive_services() {
    // Built on first use, so it is ready whenever the first Services is constructed, even during
    // static initialisation.
    static std::vector<Services*> alive;
    return alive;
}

Services& current_or_die() {
    Services* current = Services::current();
    assert(current && "no Services alive");
    // The assert vanishes in builds with NDEBUG; this still stops the program before a null
    // pointer is used.
    if (!current) std::abort();
    return *current;
}

}  // namespace

Services::Services() : Services(Storage::default_directory()) {}

Services::Services(std::filesystem::path data_directory) {
    // Registered before the members are built, so current() already returns this object while
    // their constructors run.
    alive_services().push_back(this);
    items_ = std::make_unique<Items>();
    challenges_ = std::make_unique<Challenges>();
    rooms_ = std::make_unique<Rooms>();
    event_bus_ = std::make_unique<EventBus>();
    // The order below follows the references passed: Game needs the items, several services need
    // the game, and PlayGamesSync also needs the scene transition. Each must exist before it is
    // dereferenced.
    game_ = std::make_unique<Game>(*items_, Storage(data_directory));
    musics_ = std::make_unique<Musics>(*game_);
    enemies_ = std::make_unique<Enemies>(*game_);
    input_helper_ = std::make_unique<InputHelper>(*game_);
    scene_transition_ = std::make_unique<SceneTransition>();
    auto_hide_mouse_ = std::make_unique<AutoHideMouse>();
    play_games_sync_ = std::make_unique<PlayGamesSync>(*game_, Storage(data_directory), *scene_transition_,
                                                       std::make_unique<SavedGamesClientDesktop>(data_directory));
}

Services::~Services() {
    if (ServicesNode* node = node_.get()) node->queue_free();
    // Removed by value, so objects may die in any order: with A and B alive, destroying B makes A
    // current, and destroying A leaves B current. This runs before the members are destroyed, so
    // they are no longer reachable through current().
    std::erase(alive_services(), this);
}

Services* Services::current() { return alive_services().empty() ? nullptr : alive_services().back(); }

void Services::attach(SceneTree& tree) {
    // Attaching again does nothing while the node is alive.
    if (node_) return;
    node_ = tree.root().add_child(make_node<ServicesNode>(this));
    musics_->attach(tree);
    sounds().attach(tree, game_->state.sounds_volume);
    input_helper_->attach(tree);
    auto_hide_mouse_->attach(tree);
    scene_transition_->attach(tree);
    laser_sound().attach(tree);
    play_games_sync_->attach(tree);
}

// The accessors look up the current Services on every call. A reference kept from one still points
// into the object it came from, even after a newer one takes over.
Game& game() { return current_or_die().game(); }
Musics& musics() { return current_or_die().musics(); }
Items& items() { return current_or_die().items(); }
Enemies& enemies() { return current_or_die().enemies(); }
Challenges& challenges() { return current_or_die().challenges(); }
Rooms& rooms() { return current_or_die().rooms(); }
EventBus& event_bus() { return current_or_die().event_bus(); }
InputHelper& input_helper() { return current_or_die().input_helper(); }
AutoHideMouse& auto_hide_mouse() { return current_or_die().auto_hide_mouse(); }
SceneTransition& scene_transition() { return current_or_die().scene_transition(); }
PlayGamesSync& play_games_sync() { return current_or_die().play_games_sync(); }

}  // namespace qv
