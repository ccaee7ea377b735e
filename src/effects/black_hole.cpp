/*
 * Announces an attraction point on the event bus while the hole is active and withdraws it
 * afterwards. The set_attraction_ method is the single gate for both messages; ready, the enemy's
 * spectral changes, the animation's end and leaving the tree all go through it.
 */
#include "effects/black_hole.hpp"

#include <memory>

#include "content/pictures/pictures.hpp"
#include "engine/render/spectral_material.hpp"
#include "engine/render/sprite.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "services/services.hpp"

namespace qv {

BlackHole::BlackHole() {
    set_name("BlackHole");
    // Eight frames at 2 per second make the animation last 4 seconds.
    static const auto frames = sheet_frames("black_hole", 8, 2.0);
    set_sprite_frames(frames);
    auto stars = make_node<Sprite>(pictures().get("black_hole_stars"));
    stars->set_name("Stars");
    stars_ = add_child(std::move(stars));
    auto stars2 = make_node<Sprite>(pictures().get("black_hole_stars"));
    stars2->set_name("Stars2");
    stars2->set_rotation(0.8);
    stars2->set_scale({0.7f, 0.7f});
    stars2_ = add_child(std::move(stars2));
}

void BlackHole::ready() {
    BaseSpriteEffect::ready();
    // Side and position are fixed here because the removal must match the earlier add. Were the
    // weak reference asked again later, a player gone by then would send the removal to the wrong
    // signal.
    player_owned_ = player.is_valid();
    point_ = get_global_position();
    Enemy* owner = enemy.get();
    if (owner) {
        owner->spectral_changed.connect(this, &BlackHole::_on_enemy_spectral_changed);
        // The signal tells of later changes only, so the present state is applied by hand. placed_
        // is still false, so this sets just the look and leaves the pull to the end of ready.
        _on_enemy_spectral_changed(owner->is_spectral);
    }
    placed_ = true;
    if (player_owned_ || !owner || !owner->is_spectral) set_attraction_(true);
}

void BlackHole::exit_tree() {
    // However it goes, its pull goes with it.
    set_attraction_(false);
    BaseSpriteEffect::exit_tree();
}

void BlackHole::_on_animation_finished() {
    set_attraction_(false);
    queue_free();
}

void BlackHole::_on_enemy_spectral_changed(bool spectral) {
    static const auto spectral_material = std::make_shared<SpectralMaterial>();
    const std::shared_ptr<Material> look = spectral ? std::shared_ptr<Material>(spectral_material) : nullptr;
    set_material(look);
    stars_->set_material(look);
    stars2_->set_material(look);
    if (placed_) set_attraction_(!spectral);
}

void BlackHole::set_attraction_(bool active) {
    // Makes repeated calls harmless: the animation's end and exit_tree both switch the pull off,
    // yet one removal is sent.
    if (active == _is_attraction_active) return;
    _is_attraction_active = active;
    auto& hub = event_bus();
    if (player_owned_) {
        (active ? hub.add_enemy_attraction_point : hub.remove_enemy_attraction_point).emit(point_);
    } else {
        (active ? hub.add_player_attraction_point : hub.remove_player_attraction_point).emit(point_);
    }
}

}  // namespace qv
