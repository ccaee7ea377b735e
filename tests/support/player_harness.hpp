#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_server.hpp"
#include "engine/audio/headless_audio.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/vec2.hpp"
#include "engine/input/input_codes.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "support/test_arena.hpp"
#include "support/tree_harness.hpp"

namespace qv {
class Input;
class Player;
}  // namespace qv

namespace qv::test {

// A test enemy that keeps every hit it takes, with all that came with it.
class RecordingEnemy : public TestEnemy {
public:
    using TestEnemy::TestEnemy;

    struct Hit {
        Player* player;
        int damage;
        bool is_critical;
        int poison_damage;
        int fire_damage;
        int bleeding_damage;
        int additional_dot_limit;
        bool apply_confusion;
        bool apply_slow_down;
        bool apply_virus;
    };

    std::vector<Hit> hits;

    void hurt(Player* player, int damage_taken, bool is_critical, int poison_damage, int fire_damage,
              int bleeding_damage, int additional_dot_limit, bool apply_confusion, bool apply_slow_down,
              bool apply_virus) override;
};

// Players in a walled arena with the game's services and a headless audio output: input is fed
// per device through the engine's entry points (keyboard, mouse, pads) and frames are stepped
// with the clock following.
class PlayerHarness {
public:
    PlayerHarness();
    ~PlayerHarness();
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
    void frames(int count);
    // Frames covering the span, the last one shortened.
    void step(double seconds);

    SceneTree& tree() { return harness_.tree(); }
    Input& input();
    TestArena& arena() { return *arena_; }
    ManualClock& clock() { return clock_; }
    // Where the game saves.
    const std::filesystem::path& data_path() const { return data_.path(); }
    Services& services() { return services_; }

private:
    DataDirScope data_;
    AudioServer audio_;
    HeadlessAudio audio_device_{audio_};
    Services services_;
    ManualClock clock_;
    TreeHarness harness_;
    TestArena* arena_ = nullptr;
    std::map<int, int64_t> pad_ids_;
    int64_t next_pad_id_ = 100;
};

}  // namespace qv::test
