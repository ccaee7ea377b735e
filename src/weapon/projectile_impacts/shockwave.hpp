#pragma once

#include <vector>

#include "engine/core/color.hpp"
#include "engine/physics/area.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class ModularWeapon;

// A ring that grows from a point and strikes each body it sweeps over once; a body that falls
// back inside the ring's inner edge may be struck again when the band reaches it anew.
class Shockwave final : public Area {
public:
    static constexpr double GROWTH_SPEED = 200.0;
    static constexpr double SLOW_DOWN_EXTRA_SPEED = 100.0;
    // Drawn above the other effects.
    static constexpr int ENEMY_Z_INDEX = 10;

    Shockwave();

    WeakRef<ModularWeapon> weapon;
    WeakRef<Node2D> entity_to_ignore;
    double shockwave_max_radius = 150.0;
    int shockwave_damage = 35;
    double shockwave_width = 15.0;
    bool apply_slow_down = false;
    bool can_be_hidden = false;

    double get_radius() const { return radius_; }
    Color get_primary_color() const { return primary_color_; }

    void draw(Canvas& canvas) override;

protected:
    void ready() override;
    void process(double delta) override;

private:
    void _on_body_entered(PhysicsBody& body);
    void _on_body_exited(PhysicsBody& body);
    void _on_enemy_spectral_changed(bool spectral);

    double elapsed_ = 0.0;
    double radius_ = 0.0;
    std::vector<WeakRef<PhysicsBody>> bodies_in_circle_;
    std::vector<WeakRef<PhysicsBody>> bodies_struck_;
    Color primary_color_;
    Color secondary_color_;
};

}  // namespace qv
