#pragma once

#include <vector>

#include "effects/base_sprite_effect.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Area;
class Enemy;
class PhysicsBody;
class Player;

// The vampire's zone, left where a dash began: each enemy in it counts toward the vampire's
// healing and bleeds once on entering. The count is given back however an enemy leaves.
class BloodDrain final : public BaseSpriteEffect {
public:
    static constexpr const char* PATH = "effects/BloodDrain";
    static constexpr float RADIUS = 40.0f;

    BloodDrain();

    WeakRef<Player> player;

    size_t get_drained_count() const { return _drained_enemies.size(); }

protected:
    void exit_tree() override;

private:
    void _on_body_entered(PhysicsBody& body);
    void _on_body_exited(PhysicsBody& body);
    void release_(size_t index);

    std::vector<WeakRef<Enemy>> _drained_enemies;
    Area* area_ = nullptr;
};

}  // namespace qv
