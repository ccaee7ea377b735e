#pragma once

#include "engine/scene/node2d.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Enemy;
class Player;

// A companion that follows its owner: a player or an enemy.
class BaseFollowAssist : public Node2D {
public:
    WeakRef<Player> player;
    WeakRef<Enemy> enemy;

    void set_player(Player* owner) { player = owner; }
};

}  // namespace qv
