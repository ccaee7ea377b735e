#pragma once

#include "engine/physics/static_body.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class AnimationPlayer;
class Area;
class PhysicsBody;
class Player;
class Sprite;

// The bomb a destroyed obstacle sets off while a player holds the huge bomb: after 1.2 s it
// blasts enemies in that player's name and destroys what stands near, so bombs chain through
// groups of obstacles. Without a holder in the battlefield it frees itself at once.
class HugeBombEffect final : public StaticBody {
public:
    static constexpr const char* PATH = "effects/HugeBombEffect";
    static constexpr int BASE_DAMAGE = 500;
    static constexpr double BLAST_DELAY = 1.2;
    static constexpr double EFFECT_LENGTH = 1.7;
    static constexpr float RADIUS = 70.0f;

    HugeBombEffect();

    Player* get_player() const { return _player.get(); }
    Area& damage_area() const { return *damage_area_; }

protected:
    void ready() override;

private:
    Task blast_();
    void _on_damage_area_body_entered(PhysicsBody& body);
    void _on_effect_finished(const std::string& animation);

    WeakRef<Player> _player;
    AnimationPlayer* animation_player_ = nullptr;
    Area* damage_area_ = nullptr;
    Sprite* sprite_ = nullptr;
    Sprite* blast_sprite_ = nullptr;
};

}  // namespace qv
