#pragma once

#include <memory>
#include <vector>

#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Enemy;
class Player;

// The arena of the current room, found by its users as their ancestor named "Battlefield".
// Only the queries players and enemies ask so far; the room's own work comes with the
// battlefield itself.
class Battlefield : public Node2D {
public:
    static constexpr double ENEMY_ATTRACTION_STRENGTH = 1.3;
    static constexpr double ENEMY_ATTRACTION_CAP = 2.5;
    static constexpr double ATTRACTION_RANGE = 400.0;
    static constexpr float RANDOM_POSITION_MARGIN = 30.0f;
    static constexpr double RANDOM_POSITION_CLEARANCE = 80.0;
    // Redraws are bounded: past this many the last candidate stands.
    static constexpr int MAX_RANDOM_DRAWS = 200;

    Battlefield() { set_name("Battlefield"); }

    // Freed entries stay listed: every reader tests them.
    std::vector<WeakRef<Player>> players;
    std::vector<WeakRef<Enemy>> enemies;
    std::vector<WeakRef<Node2D>> decoys;
    Rect2 arena_borders{0, 0, 1000, 800};
    // Points pulling the enemies; a point may be listed twice.
    std::vector<Vec2> enemy_attraction_points;

    Vec2 get_center_position() const { return arena_borders.get_center(); }
    // A free point inside the arena, away from the players (and the enemies) when asked.
    Vec2 get_random_position(bool allow_player_pos = true, bool allow_enemy_pos = true) const;
    // The pull of the enemies' attraction points on a body at this position.
    Vec2 get_enemy_attraction(Vec2 position) const;
    // Enemy-owned squirrels on the enemies' layer that are not spectral.
    virtual std::vector<Node2D*> get_enemy_squirrels() const { return {}; }
    // The pull of the players' attraction points on a body at this position.
    virtual Vec2 get_player_attraction(Vec2 /*position*/) const { return {}; }
    // An enemy joins the arena and its list at the end of the frame, appearing when animated.
    virtual void add_enemy(std::unique_ptr<Enemy> enemy, bool with_spawn_animation = false);

    void _on_add_enemy_attraction_point(Vec2 point) { enemy_attraction_points.push_back(point); }
    void _on_remove_enemy_attraction_point(Vec2 point);

protected:
    void enter_tree() override;
};

}  // namespace qv
