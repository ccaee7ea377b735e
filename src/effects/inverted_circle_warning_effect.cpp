/*
 * Shades the ground outside a circle and hurts the players there in a steady beat. A sensing area
 * as large as the circle keeps _safe_players current, and hurt_outside_() sends that list as the
 * exceptions at each beat. The same coroutine then fades polygon_color_, which draw() paints,
 * between two shades. A spectral change resets the colours but leaves the list and the coroutine
 * alone.
 */
#include "effects/inverted_circle_warning_effect.hpp"

#include <algorithm>

#include "engine/core/math.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/canvas.hpp"
#include "engine/scene/tween.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"
#include "utils/sensing_area.hpp"

namespace qv {

InvertedCircleWarningEffect::InvertedCircleWarningEffect(Enemy* enemy, double radius)
    : WarningEffect(enemy), _radius(radius) {
    set_name("InvertedCircleWarningEffect");
    duration = 7.0;
    auto area = make_sensing_circle("NonDamageArea", static_cast<float>(radius), layer_bit(CollisionLayers::PLAYERS));
    _non_damage_area = add_child(std::move(area));
    _non_damage_area->body_entered.connect(this, &InvertedCircleWarningEffect::_on_body_entered);
    _non_damage_area->body_exited.connect(this, &InvertedCircleWarningEffect::_on_body_exited);
}

void InvertedCircleWarningEffect::ready() {
    WarningEffect::ready();
    recompute_colors_();
    polygon_color_ = _very_light_red;
    _on_enemy_spectral_changed(is_enemy_spectral());
    // Started last, so that the first fade begins from a colour already set.
    start(hurt_outside_());
}

void InvertedCircleWarningEffect::recompute_colors_() {
    _light_red = warning_color(0.2f, 0.08f);
    _very_light_red = warning_color(0.1f, 0.04f);
    _dark_red = warning_color(0.4f, 0.16f);
}

Task InvertedCircleWarningEffect::hurt_outside_() {
    co_await wait(FIRST_BEAT_DELAY);
    while (true) {
        if (is_enemy_spectral()) {
            // Without this wait the loop would spin forever and block the game. It also means that
            // harm resumes up to 0.45 s after the enemy stops being spectral.
            co_await wait(BEAT);
            continue;
        }
        // Built anew for each beat, so the raw pointers are used only for this one emit.
        std::vector<Player*> safe;
        for (const WeakRef<Player>& entry : _safe_players) {
            if (Player* player = entry.get()) safe.push_back(player);
        }
        event_bus().hurt_all_players_except.emit(safe);
        const Color from = polygon_color_;
        const Color to = light_shade_ ? _very_light_red : _light_red;
        light_shade_ = !light_shade_;
        auto tween = create_tween();
        tween->tween_method(this, [this, from, to](double t) { polygon_color_ = from.lerp(to, t); }, 0.0, 1.0, BEAT);
        // The fade is also the clock: it lasts one BEAT, so changing its length changes how often
        // players are hurt.
        co_await tween->finished;
    }
}

void InvertedCircleWarningEffect::_on_enemy_spectral_changed(bool) {
    recompute_colors_();
    polygon_color_ = _very_light_red;
    light_shade_ = false;
    queue_redraw();
    // The safe area keeps watching: no beat comes while spectral, and a list emptied then would
    // hurt the players inside on the first beat after, before their enters come back.
}

void InvertedCircleWarningEffect::_on_body_entered(PhysicsBody& body) {
    if (auto* player = dynamic_cast<Player*>(&body)) _safe_players.emplace_back(player);
}

void InvertedCircleWarningEffect::_on_body_exited(PhysicsBody& body) {
    std::erase_if(_safe_players, [&body](const WeakRef<Player>& entry) {
        // The cast makes both sides PhysicsBody pointers, so the same object compares equal.
        return !entry.is_valid() || static_cast<PhysicsBody*>(entry.get()) == &body;
    });
}

void InvertedCircleWarningEffect::draw(Canvas& canvas) {
    // A stroke lies half on each side of its radius. With radius 120 the shade is centred at 720
    // and covers 120 to 1320, leaving the circle itself clear.
    const float radius = static_cast<float>(_radius);
    // The shade covers the ground from the circle out to the border.
    canvas.draw_arc({}, radius + BORDER / 2.0f, 0.0, TAU, static_cast<int>(_radius) - 1, polygon_color_, BORDER);
    // Drawn second, so the outline lies on top of the shade's inner edge.
    canvas.draw_arc({}, radius, 0.0, TAU, static_cast<int>(_radius), _dark_red, 4.0f);
}

}  // namespace qv
