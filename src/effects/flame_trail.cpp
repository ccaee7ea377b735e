/*
 * Gives a ground patch its fire: the flame sprites, the damage to enemies and the rule for sparing
 * players. Each trail joins a Registry held by the scene tree when it becomes ready, and the
 * registry makes the oldest trails fade once there are too many. Holding the pyromaniac item
 * changes both the damage and who is spared.
 */
#include "effects/flame_trail.hpp"

#include <memory>

#include "content/pictures/pictures.hpp"
#include "engine/core/rng.hpp"
#include "engine/render/animated_sprite.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

std::shared_ptr<SpriteFrames> flame_frames(const char* picture) {
    auto frames = std::make_shared<SpriteFrames>();
    frames->add_sheet_row("default", pictures().get(picture), 4, 1, 0, 8.0, true);
    return frames;
}

bool is_pyromaniac(const Player& player) { return player.state && player.state->has_item<PyromaniacItem>(); }

}  // namespace

void FlameTrail::Registry::add(FlameTrail& trail, size_t limit) {
    // Expired entries go first, so trails that have already ended do not push out living ones.
    std::erase_if(_trail_refs, [](const WeakRef<FlameTrail>& entry) { return !entry.is_valid(); });
    _trail_refs.emplace_back(&trail);
    // The new trail counts too: with a limit of 3 and A, B and C alive, adding D makes A fade. If
    // the limit has dropped since the last add, several go at once.
    while (_trail_refs.size() > limit) {
        // A copy, because pop_front destroys the element that a reference would point to.
        WeakRef<FlameTrail> oldest = _trail_refs.front();
        _trail_refs.pop_front();
        if (FlameTrail* pushed_out = oldest.get()) pushed_out->_disappear();
    }
}

size_t FlameTrail::Registry::live_count() const {
    size_t count = 0;
    for (const auto& entry : _trail_refs) count += entry.is_valid() ? 1 : 0;
    return count;
}

FlameTrail::FlameTrail() : GroundPatchEffect(HIT_RADIUS, make_node<AnimatedSprite>()) {
    set_name("FlameTrail");
    duration = 3.8;
    fade_out_duration = 0.5;
    flame_ = static_cast<AnimatedSprite*>(sprite_);
    flame_->set_offset({0.0f, -6.0f});
}

void FlameTrail::ready() {
    GroundPatchEffect::ready();
    flame_->play("default");
    // A random starting point keeps neighbouring flames from flickering in step.
    flame_->advance(global_rng().randf_range(0.0, MAX_START_OFFSET));
    if (SceneTree* tree = get_tree()) {
        tree->system<Registry>().add(*this, game().is_full_fps ? MAX_LIVE : MAX_LIVE_SLOW);
    }
}

void FlameTrail::_hurt_enemy(Enemy& target) {
    Player* owner = player.get();
    if (owner && owner->is_alive() && is_pyromaniac(*owner)) {
        // A living pyromaniac owner deals a regular player hit with 0 as its first argument, in
        // place of the burn below.
        owner->hurt_enemy(0, target);
        return;
    }
    // The owner may be null here, when the player is gone.
    target.hurt({.player = owner,
                 .fire_damage = static_cast<int>(Player::FIRE_BASE_DAMAGE * dot_factor()),
                 .additional_dot_limit = additional_dot_limit()});
}

// Asks about the player standing in the fire, not the one who laid it.
bool FlameTrail::_spares_player(Player& target) const { return is_pyromaniac(target); }

void FlameTrail::_apply_hostile_look() {
    // Built on first use, then shared by all trails with this look.
    static const auto frames = flame_frames("red_flame");
    flame_->set_sprite_frames(frames);
    flame_->set_modulate(Color::WHITE);
    flame_->play("default");
}

void FlameTrail::_apply_friendly_look() {
    static const auto frames = flame_frames("flame");
    flame_->set_sprite_frames(frames);
    flame_->play("default");
}

}  // namespace qv
