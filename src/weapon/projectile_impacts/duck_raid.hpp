#pragma once

#include "engine/scene/node2d.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class ModularWeapon;
class PhysicsBody;

// A flight of ducks across the arena from its left edge; each body a duck meets is struck.
// Freed when the flight has crossed.
class DuckRaid final : public Node2D {
public:
    static constexpr int DUCK_COUNT = 5;
    static constexpr float SPEED = 420.0f;
    static constexpr float CROSSING = 1700.0f;

    DuckRaid();

    WeakRef<ModularWeapon> weapon;
    int duck_damage = 90;

protected:
    void process(double delta) override;

private:
    void _on_duck_met(PhysicsBody& body);

    Node2D* flight_ = nullptr;
};

}  // namespace qv
