#pragma once

#include <cstddef>
#include <deque>

#include "engine/scene/tree_system.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class Projectile;
class SceneTree;

// The live player shots of one tree, oldest first, held against the cap on player shots: a new
// shot over the cap ends the oldest still flying. Enemy shots are never counted. Belongs to the
// tree, so every world starts with none.
class PlayerShotRegistry final : public TreeSystem {
public:
    explicit PlayerShotRegistry(SceneTree&) {}

    void add(Projectile& shot, size_t limit);
    // Registered shots that still fly.
    size_t live_count() const;

private:
    std::deque<WeakRef<Projectile>> shots_;
};

}  // namespace qv
