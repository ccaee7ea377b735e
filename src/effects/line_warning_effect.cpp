/*
 * Draws a band from the node's origin to an end point that get_end_pos() works out on first use
 * and keeps for later frames.
 */
#include "effects/line_warning_effect.hpp"

#include "engine/physics/collision_object.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/scene_tree.hpp"
#include "utils/collision_layers.hpp"

namespace qv {

LineWarningEffect::LineWarningEffect(Enemy* enemy, Vec2 direction, double width, double max_distance,
                                     bool collision_check)
    : WarningEffect(enemy),
      _direction(direction),
      _width(width),
      _max_distance(max_distance),
      _collision_check(collision_check) {
    set_name("LineWarningEffect");
}

Vec2 LineWarningEffect::get_end_pos() {
    // Zero means "not worked out yet".
    if (!_end_pos.is_zero()) return _end_pos;
    const Vec2 reach = _direction * static_cast<float>(_max_distance);
    _end_pos = reach;
    SceneTree* tree = get_tree();
    if (_collision_check && tree) {
        const Vec2 from = get_global_position();
        if (auto hit = tree->system<PhysicsWorld>().intersect_ray(from, from + reach, layer_bit(CollisionLayers::WALLS))) {
            // The ray runs in world coordinates, so the origin is taken off again: from x = 100, a
            // wall at x = 400 gives an end at 300.
            _end_pos = hit->point - from;
        }
    }
    return _end_pos;
}

void LineWarningEffect::draw(Canvas& canvas) {
    canvas.draw_line({}, get_end_pos(), warning_color(0.2f, 0.1f), static_cast<float>(_width));
}

}  // namespace qv
