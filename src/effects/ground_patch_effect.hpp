#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/base_fade_effect.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Enemy;
class Player;
class Sprite;

// A patch of hazardous ground owned by a player or an enemy. Dropped densely, so it looks
// round itself only every 0.2 s, handles at most 5 bodies, and spares each body it hurt for
// 1.3 s. Its owner decides whom it touches: a player's or a virused enemy's hurts enemies, any
// other hurts players, a spectral enemy's nobody.
class GroundPatchEffect : public BaseFadeEffect {
public:
    static constexpr double _COLLISION_CHECK_INTERVAL = 0.2;
    static constexpr double _IMMUNIZATION_DURATION = 1.3;
    static constexpr size_t MAX_BODIES_PER_CHECK = 5;

    WeakRef<Player> player;
    WeakRef<Enemy> enemy;

    uint32_t get_collision_mask() const { return collision_mask_; }
    bool is_immune(const Node2D& body) const;
    Sprite& sprite() const { return *sprite_; }
    // How many overlap queries the patch has made.
    int get_check_count() const { return check_count_; }

protected:
    // The sprite is the patch's look, named "Sprite".
    GroundPatchEffect(float hit_radius, std::unique_ptr<Sprite> sprite);

    void ready() override;
    void physics_process(double delta) override;

    // Damage over time the owner deals: the player's folded factor, or the enemy's size.
    double dot_factor() const;
    int additional_dot_limit() const;
    // Hooks of the two patches.
    virtual void _hurt_enemy(Enemy& target) = 0;
    virtual bool _spares_player(Player&) const { return false; }
    virtual void _apply_hostile_look() {}
    virtual void _apply_friendly_look() {}

    Sprite* sprite_ = nullptr;

private:
    void check_bodies_();
    void immunize_(Node2D& body);
    Task forget_(WeakRef<Node2D> body);
    void _on_enemy_death(Vec2 position, Enemy& dead);
    void _on_enemy_spectral_changed(bool spectral);
    void set_mask_from_owner_();

    float hit_radius_;
    uint32_t collision_mask_ = 0;
    double since_check_ = 0.0;
    int check_count_ = 0;
    std::vector<WeakRef<Node2D>> _immune_entities;
};

}  // namespace qv
