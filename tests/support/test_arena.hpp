#pragma once

#include <memory>
#include <vector>

#include "battlefield/battlefield.hpp"
#include "engine/core/rect2.hpp"
#include "engine/physics/static_body.hpp"
#include "entities/enemies/enemy.hpp"

namespace qv::test {

// A walled room that adopts the shots handed over the event hub, as the battlefield does.
class TestArena : public Battlefield {
public:
    // Walls 20 px thick around the given inner rectangle.
    explicit TestArena(Rect2 inner = Rect2(0, 0, 1000, 800));

    StaticBody* add_wall(const Rect2& rect);
    Node2D& projectiles() { return *projectiles_; }
    size_t projectile_count() const { return projectiles_->get_child_count(); }

protected:
    void enter_tree() override;

private:
    Node2D* projectiles_ = nullptr;
};

// An enemy body on the enemies' layer with a round hit box.
class TestEnemy : public Enemy {
public:
    explicit TestEnemy(float radius = 20.0f);
};

}  // namespace qv::test
