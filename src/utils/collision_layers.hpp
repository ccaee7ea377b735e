#pragma once

namespace qv {

// The game's collision layers by number (layer n is bit `layer_bit(n)`). Every shot is built as a
// player shot; its set-up turns it into an enemy shot when its owner needs that.
struct CollisionLayers {
    static constexpr int WALLS = 1;         // walls and obstacles
    static constexpr int PLAYERS = 2;       // while alive
    static constexpr int ENEMY_SHOTS = 3;
    static constexpr int ENEMIES = 4;       // not while spectral or virused; interactable objects too
    static constexpr int PLAYER_SHOTS = 5;
    static constexpr int DESTROYABLES = 6;
};

}  // namespace qv
