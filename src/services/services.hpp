#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/lifetime.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AutoHideMouse;
class Challenges;
class Enemies;
class EventBus;
class Game;
class InputHelper;
class Items;
class Musics;
class PlayGamesSync;
class Rooms;
class SceneTransition;
class SceneTree;
class ServicesNode;

// The global services, created in the order they need each other (`Items` before `Game`, which
// reads the save file as it is created; `Game` before `Enemies`, which draws from its generator)
// and reached by name through the accessors below. The program owns one; a test builds its own.
// The newest one alive is the current one.
class Services : public Lifetime {
public:
    // Saves go to the per-user data folder, or to the given one.
    Services();
    explicit Services(std::filesystem::path data_directory);
    ~Services();
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    static Services* current();

    // Gives the services their place in a tree, where their per-frame work runs.
    void attach(SceneTree& tree);

    Items& items() { return *items_; }
    Challenges& challenges() { return *challenges_; }
    Rooms& rooms() { return *rooms_; }
    EventBus& event_bus() { return *event_bus_; }
    Game& game() { return *game_; }
    Musics& musics() { return *musics_; }
    Enemies& enemies() { return *enemies_; }
    InputHelper& input_helper() { return *input_helper_; }
    AutoHideMouse& auto_hide_mouse() { return *auto_hide_mouse_; }
    SceneTransition& scene_transition() { return *scene_transition_; }
    PlayGamesSync& play_games_sync() { return *play_games_sync_; }

private:
    std::unique_ptr<Items> items_;
    std::unique_ptr<Challenges> challenges_;
    std::unique_ptr<Rooms> rooms_;
    std::unique_ptr<EventBus> event_bus_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Musics> musics_;
    std::unique_ptr<Enemies> enemies_;
    std::unique_ptr<InputHelper> input_helper_;
    std::unique_ptr<SceneTransition> scene_transition_;
    std::unique_ptr<AutoHideMouse> auto_hide_mouse_;
    std::unique_ptr<PlayGamesSync> play_games_sync_;
    WeakRef<ServicesNode> node_;
};

// The current services' members.
Game& game();
Musics& musics();
Enemies& enemies();
Items& items();
Challenges& challenges();
Rooms& rooms();
EventBus& event_bus();
InputHelper& input_helper();
AutoHideMouse& auto_hide_mouse();
SceneTransition& scene_transition();
PlayGamesSync& play_games_sync();

}  // namespace qv
