/*
 * Wears an obstacle down hit by hit or breaks it outright; both ways end in break_, which leaves
 * drawn pieces and may pay out coins. The is_destroyed flag turns later hits away, so an obstacle
 * breaks and pays once.
 */
#include "battlefield/base_obstacle.hpp"

#include <string>

#include "effects/text_effect.hpp"
#include "engine/core/format.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/canvas.hpp"
#include "battlefield/spectral_duplication.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"

namespace qv {

BaseObstacle::BaseObstacle() {
    set_name("Obstacle");
    add_shape(Shape::circle(RADIUS));
}

void BaseObstacle::damage(bool do_not_reduce_hitpoints) {
    if (is_destroyed) return;
    play_hit_sound();
    if (do_not_reduce_hitpoints) return;
    hit_points -= 1;
    if (hit_points <= 0) break_();
}

void BaseObstacle::destroy(Player* /*player*/, bool /*ignore_ready_delay*/) {
    if (is_destroyed) return;
    hit_points = 0;
    break_();
}

void BaseObstacle::break_() {
    // Set first, so that a hit arriving during the steps below returns early.
    is_destroyed = true;
    // Players, enemies and shots pass over the pieces.
    set_collision_layer_deferred(0);
    set_z_index(-1);
    broken_time_ = 0.0;
    play_destroy_sound();
    // Only the top roll, 11 of 1 to 11, pays. An obstacle created by a user skips the roll
    // altogether.
    if (created_by_user || game().luck_based_randi_range(1, COIN_ROLL_TOP, false) != COIN_ROLL_TOP) return;
    const int amount = gained_resource_amount(1);
    game().state.coins += amount;
    const std::string word = TranslationServer::instance().tr(amount > 1 ? "COINS" : "COIN");
    auto text = make_node<TextEffect>(format("+%s %s", amount, word));
    text->set_position(get_position() + Vec2{0.0f, -24.0f});
    // The coins are already counted, so without a parent just the text is lost.
    if (Node* parent = get_parent()) parent->add_child_deferred(std::move(text));
}

void BaseObstacle::draw(Canvas& canvas) {
    if (is_destroyed) {
        draw_broken(canvas);
    } else {
        draw_standing(canvas);
    }
}

}  // namespace qv
