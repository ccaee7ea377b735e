#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "battlefield/room_music.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/headless_audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/input/input_codes.hpp"
#include "services/game_state.hpp"
#include "services/services.hpp"
#include "support/tree_harness.hpp"

namespace qv {
class Enemy;
class Input;
}  // namespace qv

namespace qv::test {

// One save as the game asked for it: whether the generator went with it, the record as it
// stood, and what the room had done by then.
struct SaveEntry {
    bool save_seed = false;
    GameState state;
    bool battle_finished = false;
    bool doors_usable = false;
    bool reward_placed = false;
};

// Whole rooms played headless: the game's services on a temporary data folder, a stepped clock,
// input fed through the engine, and logs of every save, hub emission and music request. A room
// is entered from the saved state alone, as the game does it.
class RoomHarness {
public:
    RoomHarness();
    ~RoomHarness();
    RoomHarness(const RoomHarness&) = delete;
    RoomHarness& operator=(const RoomHarness&) = delete;

    GameState& state();
    // A fresh run with these records, then the state shaped by the caller; nothing is placed.
    void new_run(std::vector<PlayerState> players, const std::function<void(GameState&)>& shape = {});
    // A new battlefield for the current state (the previous one is freed first), its layout
    // changed by the caller before it is placed.
    Battlefield& enter_room(const std::function<void(Battlefield&)>& layout = {});
    // The same as the game does it: the room comes as the tree's screen through the screen change
    // (which is over on return), so a door, a restart or the end of the run replaces it the same way.
    Battlefield& enter_screen(const std::function<void(Battlefield&)>& layout = {});
    // The room entered last, or the screen that replaced it.
    Battlefield& battlefield() { return *current_battlefield(); }
    Battlefield* current_battlefield();
    // Frames until the tree's screen is another one (at most `limit` seconds); the time it took.
    double seconds_until_screen_changes(double limit = 10.0);
    // Holds or lets go the "reset" action of the keyboard.
    void hold_reset(bool held);

    // Enemies of the room that are in the arena now, in placement order.
    std::vector<Enemy*> enemies_in_arena();
    // A blow no enemy survives.
    void kill(Enemy& enemy);
    // Kills every enemy in the arena and waits until they are gone.
    void kill_all_in_arena();

    void frames(int count) { harness_.frames(count); }
    void step(double seconds) { harness_.step(seconds); }
    void press_key(Key key);
    void release_key(Key key);

    SceneTree& tree() { return harness_.tree(); }
    Services& services() { return services_; }
    ManualClock& clock() { return clock_; }

    std::vector<SaveEntry> saves;
    // Hub emissions by signal name, in order.
    std::vector<std::string> hub;
    std::vector<RoomMusic> music;

private:
    DataDirScope data_;
    AudioServer audio_;
    HeadlessAudio audio_device_{audio_};
    Services services_;
    ManualClock clock_;
    TreeHarness harness_;
    WeakRef<Battlefield> battlefield_;
    Lifetime taps_;
};

}  // namespace qv::test
