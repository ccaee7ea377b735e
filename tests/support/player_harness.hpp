#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/input/input_codes.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/player_state.hpp"
#include "support/arena_world.hpp"

namespace qv {
class Input;
class Player;
}  // namespace qv

namespace qv::test {

// A test enemy that keeps every hit it takes.
class RecordingEnemy : public TestEnemy {
public:
    using TestEnemy::TestEnemy;

    std::vector<EnemyHit> hits;

    void hurt(const EnemyHit& hit) override;
};

// Players in a walled arena with the game's services and a headless audio output: input is fed
// per device through the engine's entry points (keyboard, mouse, pads) and frames are stepped
// with the clock following.
class PlayerHarness {
public:
    PlayerHarness() = default;
    PlayerHarness(const PlayerHarness&) = delete;
    PlayerHarness& operator=(const PlayerHarness&) = delete;

    // A record joins the run (up to four) and its player is placed in the arena.
    Player* add_player(PlayerState record = {}, Vec2 position = {500, 400});
    // An enemy of the arena's list.
    RecordingEnemy* add_enemy(Vec2 position, float radius = 20.0f);

    // Keyboard and mouse, device -1. Mouse positions are world positions (no camera).
    void press_key(Key key);
    void release_key(Key key);
    void move_mouse(Vec2 position);
    void press_mouse(Vec2 position);
    void release_mouse(Vec2 position);
    // Pads: connecting returns the pad's device number; a pad belongs to the next player once it
    // has sent input.
    int connect_pad(const std::string& name = "Xbox Wireless Controller");
    // Connects a pad and presses a button no action uses, so the pad has sent input.
    int join_pad(const std::string& name = "Xbox Wireless Controller");
    void disconnect_pad(int device);
    void pad_axis(int device, JoyAxis axis, float value);
    void pad_button(int device, JoyButton button, bool pressed);

    // Frames of 1/60 s, physics at 60 ticks a second, the millisecond clock following.
    void frames(int count) { world_.frames(count); }
    // Frames covering the span, the last one shortened.
    void step(double seconds) { world_.step(seconds); }

    SceneTree& tree() { return world_.tree(); }
    Input& input();
    TestArena& arena() { return world_.arena(); }
    ManualClock& clock() { return world_.clock(); }
    // Where the game saves.
    const std::filesystem::path& data_path() const { return world_.data_path(); }
    Services& services() { return world_.services(); }

private:
    ArenaWorld world_;
    std::map<int, int64_t> pad_ids_;
    int64_t next_pad_id_ = 100;
};

}  // namespace qv::test
