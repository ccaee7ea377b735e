/*
 * Builds a detached area with one circle at the given offset; the caller owns it until it gives it
 * to a parent.
 */
#include "utils/sensing_area.hpp"

#include <utility>

#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"

namespace qv {

std::unique_ptr<Area> make_sensing_circle(std::string name, float radius, uint32_t mask, Vec2 offset) {
    auto area = make_node<Area>(std::move(name));
    area->add_shape(Shape::circle(radius), offset);
    area->set_collision_layer(0);
    area->set_collision_mask(mask);
    return area;
}

}  // namespace qv
