#pragma once

#include "effects/base_sprite_effect.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Enemy;
class Player;
class Sprite;

// A hole that pulls the other side toward it for as long as its animation plays: a player's
// pulls enemies, any other pulls players and lets go while its enemy is spectral. Every point
// it adds is removed again.
class BlackHole final : public BaseSpriteEffect {
public:
    static constexpr const char* PATH = "effects/BlackHole";

    BlackHole();

    WeakRef<Player> player;
    WeakRef<Enemy> enemy;

    bool is_attraction_active() const { return _is_attraction_active; }

protected:
    void ready() override;
    void exit_tree() override;
    void _on_animation_finished() override;

private:
    void set_attraction_(bool active);
    void _on_enemy_spectral_changed(bool spectral);

    bool _is_attraction_active = false;
    bool placed_ = false;
    bool player_owned_ = false;
    Vec2 point_;
    Sprite* stars_ = nullptr;
    Sprite* stars2_ = nullptr;
};

}  // namespace qv
