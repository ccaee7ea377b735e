#pragma once

#include <memory>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "engine/core/rect2.hpp"
#include "engine/physics/static_body.hpp"
#include "entities/enemies/enemy.hpp"

namespace qv::test {

// A walled room that adopts the shots, effects and following companions handed over the event
// hub, as the battlefield does.
class TestArena : public Battlefield {
public:
    // Walls 20 px thick around the given inner rectangle.
    explicit TestArena(Rect2 inner = Rect2(0, 0, 1000, 800));

    StaticBody* add_wall(const Rect2& rect);
    Node2D& projectiles() { return *projectiles_; }
    size_t projectile_count() const { return projectiles_->get_child_count(); }
    // Effects above and below the entities together.
    Node2D& effects() { return *effects_; }
    Node2D& entities() { return *entities_; }

protected:
    void enter_tree() override;

private:
    Node2D* projectiles_ = nullptr;
    Node2D* effects_ = nullptr;
    Node2D* entities_ = nullptr;
};

// An enemy of the real base with a round body of its own size and no step: it stands still.
class TestEnemy : public Enemy {
public:
    explicit TestEnemy(float radius = 20.0f);
};

}  // namespace qv::test
