#pragma once

#include <vector>

#include "engine/scene/node2d.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class ModularWeapon;

// Bolts from a hit to the enemies around it, struck as it is placed; it only shows itself when
// no enemy stands in reach, and goes after a moment.
class LightningZone final : public Node2D {
public:
    static constexpr float RADIUS = 80.0f;
    static constexpr size_t MAX_TARGETS = 10;
    static constexpr double LIFETIME = 0.35;

    LightningZone();

    WeakRef<ModularWeapon> weapon;
    WeakRef<Node2D> entity_to_ignore;
    int lightning_damage = 60;

    // Where the bolts went, in the zone's own coordinates.
    const std::vector<std::vector<Vec2>>& get_bolts() const { return bolts_; }

    void draw(Canvas& canvas) override;

protected:
    void ready() override;

private:
    Task free_after_();

    std::vector<std::vector<Vec2>> bolts_;
};

}  // namespace qv
