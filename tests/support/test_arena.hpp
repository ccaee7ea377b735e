#pragma once

#include <memory>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "engine/core/rect2.hpp"
#include "engine/physics/static_body.hpp"
#include "entities/enemies/enemy.hpp"

namespace qv::test {

// A walled room without a room start: the battlefield's layers and hub handlers, with every
// effect gathered in one layer.
class TestArena : public Battlefield {
public:
    // Walls 20 px thick around the given inner rectangle.
    explicit TestArena(Rect2 inner = Rect2(0, 0, 1000, 800));

    StaticBody* add_wall(const Rect2& rect);
    size_t projectile_count() const { return projectiles().get_child_count(); }
    // Effects above and below the entities together.
    Node2D& effects() { return *effects_; }

protected:
    void enter_tree() override;

private:
    Node2D* effects_ = nullptr;
};

// An enemy of the real base with a round body of its own size and no step: it stands still.
class TestEnemy : public Enemy {
public:
    explicit TestEnemy(float radius = 20.0f);
};

}  // namespace qv::test
