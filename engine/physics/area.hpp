#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collision_object.hpp"
#include "engine/scene/signal.hpp"

namespace qv {

class PhysicsBody;

// A region that reports what overlaps it. `monitoring`: it detects bodies on the layers of its
// mask, and areas that are `monitorable`. Overlaps are worked out after every physics tick and
// reported then, every exit before every enter, each group by the areas' then the others'
// order of joining the world. That covers moves, shape changes, layer, mask and flag changes and
// an area just placed (it reports what already stands inside). When either side leaves the
// tree, its exits are reported at once, while both objects still exist. A paused area keeps its
// overlaps until it runs again. The body signals carry the body (cast it to the game's class);
// the area signals carry the other area. The overlap lists change as each event is sent, so they
// always match what listeners have been told.
class Area : public CollisionObject {
public:
    explicit Area(std::string name = {}) : CollisionObject(Kind::area, std::move(name)) {}

    Signal<PhysicsBody&> body_entered;
    Signal<PhysicsBody&> body_exited;
    Signal<Area&> area_entered;
    Signal<Area&> area_exited;

    bool is_monitoring() const { return monitoring_; }
    void set_monitoring(bool monitoring);
    void set_monitoring_deferred(bool monitoring);
    bool is_monitorable() const { return monitorable_; }
    void set_monitorable(bool monitorable);
    void set_monitorable_deferred(bool monitorable);

    // As last reported, in order of joining the world.
    std::vector<PhysicsBody*> get_overlapping_bodies() const;
    std::vector<Area*> get_overlapping_areas() const;
    bool has_overlapping_bodies() const;
    bool has_overlapping_areas() const;
    bool overlaps_body(const PhysicsBody* body) const;
    bool overlaps_area(const Area* area) const;

private:
    friend class PhysicsWorld;

    bool monitoring_ = true;
    bool monitorable_ = true;
};

}  // namespace qv
