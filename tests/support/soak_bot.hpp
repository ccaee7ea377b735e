#pragma once

#include <array>
#include <cstdint>

#include "engine/core/rng.hpp"
#include "engine/core/vec2.hpp"
#include "engine/input/input_codes.hpp"

namespace qv {
class Battlefield;
class Enemy;
class Input;
class Player;
}  // namespace qv

namespace qv::test {

class RoomHarness;

// Plays like a restless crowd: player 1 on the keyboard and mouse, up to three pads that join
// and leave at random moments. Each frame mixes seeded noise with purpose: walk toward the
// nearest enemy (or a door once the room is clear), aim and fire at it, dash, bomb, use items,
// interact, open and close the pause. Everything goes through the engine's input entry points,
// so a seed replays exactly.
class SoakBot {
public:
    static constexpr int MAX_PADS = 3;

    SoakBot(RoomHarness& room, uint64_t seed);
    ~SoakBot();
    SoakBot(const SoakBot&) = delete;
    SoakBot& operator=(const SoakBot&) = delete;

    // The input of one frame (the frame itself is the caller's).
    void tick();
    // Lets go of every key, button and stick, and unplugs every pad.
    void let_go();
    // Whether the bot wants the program quit and restarted from its save now.
    bool wants_restart();

    Rng& rng() { return rng_; }

private:
    struct Pad {
        bool connected = false;
        int64_t id = 0;
        std::array<bool, JOY_BUTTON_COUNT> held{};
    };

    Battlefield* arena() const;
    Player* first_player() const;
    Enemy* nearest_enemy(Vec2 from) const;
    bool chance(double per_frame);
    void steer_keys(Vec2 direction);
    void key(Key key, bool down);
    void tap(Key key);
    void aim_mouse(Vec2 world_target, bool firing);
    void drive_pad(Pad& pad, Vec2 from);
    void pad_button(Pad& pad, JoyButton button, bool down);

    RoomHarness& room_;
    Input& input_;
    Rng rng_;
    std::array<bool, 256> keys_{};
    bool mouse_held_ = false;
    std::array<Pad, MAX_PADS> pads_{};
    int64_t next_pad_id_ = 100;
    // Noise: a random walk held for a while.
    Vec2 wander_{};
    int wander_frames_ = 0;
    // A key tapped last frame, let go this one.
    std::array<Key, 4> tapped_{};
    int tapped_count_ = 0;
    int frame_ = 0;
};

}  // namespace qv::test
