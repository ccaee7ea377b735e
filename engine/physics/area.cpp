/*
 * Holds an area's detection flags and answers what overlaps it. The flag setters store the value
 * and notify the world through filter_changed. The queries work out no geometry: they read the
 * overlap list the world keeps, split it by kind and return a fresh vector.
 */
#include "engine/physics/area.hpp"

#include <algorithm>

#include "engine/physics/physics_body.hpp"
#include "engine/physics/physics_world.hpp"

namespace qv {

void Area::set_monitoring(bool monitoring) {
    if (monitoring_ == monitoring) return;
    monitoring_ = monitoring;
    filter_changed();
}

void Area::set_monitoring_deferred(bool monitoring) {
    // The value is compared with the flag when the call runs, not when it is queued, so deferring
    // false and then true ends with true.
    defer([this, monitoring] { set_monitoring(monitoring); });
}

void Area::set_monitorable(bool monitorable) {
    if (monitorable_ == monitorable) return;
    monitorable_ = monitorable;
    filter_changed();
}

void Area::set_monitorable_deferred(bool monitorable) {
    defer([this, monitorable] { set_monitorable(monitorable); });
}

std::vector<PhysicsBody*> Area::get_overlapping_bodies() const {
    std::vector<PhysicsBody*> bodies;
    PhysicsWorld* physics = world();
    // No world and no list for this area are treated alike: the result is empty.
    const std::vector<uint32_t>* overlaps = physics ? physics->overlaps_of(*this) : nullptr;
    if (!overlaps) return bodies;
    for (uint32_t index : *overlaps) {
        CollisionObject* other = physics->node_at(index);
        // The kind check is what makes the static_cast valid; get_overlapping_areas does the
        // opposite check.
        if (!other->is_area()) bodies.push_back(static_cast<PhysicsBody*>(other));
    }
    return bodies;
}

std::vector<Area*> Area::get_overlapping_areas() const {
    std::vector<Area*> areas;
    PhysicsWorld* physics = world();
    const std::vector<uint32_t>* overlaps = physics ? physics->overlaps_of(*this) : nullptr;
    if (!overlaps) return areas;
    for (uint32_t index : *overlaps) {
        CollisionObject* other = physics->node_at(index);
        if (other->is_area()) areas.push_back(static_cast<Area*>(other));
    }
    return areas;
}

// Builds the whole list to test it, so a caller that also needs the bodies can fetch them once and
// check that.
bool Area::has_overlapping_bodies() const { return !get_overlapping_bodies().empty(); }

bool Area::has_overlapping_areas() const { return !get_overlapping_areas().empty(); }

bool Area::overlaps_body(const PhysicsBody* body) const {
    std::vector<PhysicsBody*> bodies = get_overlapping_bodies();
    // Compares addresses without dereferencing `body`; null gives false.
    return body && std::find(bodies.begin(), bodies.end(), body) != bodies.end();
}

bool Area::overlaps_area(const Area* area) const {
    std::vector<Area*> areas = get_overlapping_areas();
    return area && std::find(areas.begin(), areas.end(), area) != areas.end();
}

}  // namespace qv
