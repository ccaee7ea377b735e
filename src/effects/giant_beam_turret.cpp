/*
 * Builds a turret whose parts are all made in the constructor; ready() then settles which side it
 * hurts and starts fire_(), one coroutine that runs from the fade-in to queue_free(). During the
 * sweep the beam area's enter and exit signals keep _collisions current, and the damage timer
 * walks that list at each tick. The owner's spectral state acts twice: it alters the area's mask
 * and makes ticks pass without damage. The enemy reference must be set before ready(), which reads
 * it once to choose the side.
 */
#include "effects/giant_beam_turret.hpp"

#include <algorithm>

#include "battlefield/base_obstacle.hpp"
#include "content/pictures/pictures.hpp"
#include "content/sounds/sound_role.hpp"
#include "effects/line_warning_effect.hpp"
#include "engine/audio/audio_player.hpp"
#include "engine/core/rng.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/spectral_material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/timer.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/collision_layers.hpp"

namespace qv {
namespace {

using Keys = std::vector<Animation::Key<float>>;

std::shared_ptr<Animation> make_animation(double length, const char* path, Keys keys,
                                          void (*apply)(Node&, float)) {
    auto animation = std::make_shared<Animation>(length);
    animation->add_track<float>(path, apply, std::move(keys));
    return animation;
}

// The cast is unchecked, so a track that uses this must have a path that names a CanvasItem, as
// "Sprite" and "Beam" do.
void set_alpha(Node& node, float alpha) {
    auto& item = static_cast<CanvasItem&>(node);
    item.set_modulate(item.get_modulate().with_alpha(alpha));
}

// Factor 1 gives the constructor's height scale of 2, factor 0 a flat beam. The x scale has to
// repeat the constructor's 730 / 8 = 91.25, because set_scale replaces both axes.
void set_beam_height(Node& node, float factor) {
    static_cast<Sprite&>(node).set_scale({GiantBeamTurret::BEAM_SIZE.x / 8.0f, 2.0f * factor});
}

// The sweep: up, down past the middle, and back.
void set_sweep(Node& node, float offset) {
    // The offset counts from FIXED_POSITION, not from the current place, so nothing adds up over
    // the frames: y is 368 at the start, 248 at 1 s, 488 at 3 s and 368 again at 4 s.
    auto& turret = static_cast<Node2D&>(node);
    turret.set_position({GiantBeamTurret::FIXED_POSITION.x, GiantBeamTurret::FIXED_POSITION.y + offset});
}

}  // namespace

GiantBeamTurret::GiantBeamTurret() : StaticBody("GiantBeamTurret") {
    // The turret's own body is on no layer and has an empty mask; bodies are sensed by the beam
    // area alone.
    set_collision_layer(0);
    set_collision_mask(0);
    auto sprite = make_node<Sprite>(pictures().get("beam_turret"));
    sprite->set_name("Sprite");
    sprite_ = add_child(std::move(sprite));
    auto beam = make_node<Sprite>(pictures().get("giant_beam"));
    beam->set_name("Beam");
    beam->set_centered(false);
    beam->set_offset({0.0f, -75.0f});
    // The picture is a thin band, stretched over the beam's length and doubled in height.
    beam->set_scale({BEAM_SIZE.x / 8.0f, 2.0f});
    beam->set_position(BEAM_OFFSET);
    beam->set_modulate(Color::WHITE.with_alpha(0.0f));
    add_child(std::move(beam));

    auto area = make_node<Area>("BeamArea");
    // The shape is placed by its middle, hence the extra half length: the centre lies at x = 40 +
    // 365 = 405, so the area spans 40 to 770 from the turret, like the drawn beam.
    area->add_shape(Shape::rectangle(BEAM_SIZE), BEAM_OFFSET + Vec2{BEAM_SIZE.x / 2.0f, 0.0f});
    area->set_collision_layer(0);
    // Stays off until the sweep, so bodies standing there during the warning are not collected
    // early. is_firing() reads this same flag.
    area->set_monitoring(false);
    beam_area_ = add_child(std::move(area));
    beam_area_->body_entered.connect(this, &GiantBeamTurret::_on_beam_body_entered);
    beam_area_->body_exited.connect(this, &GiantBeamTurret::_on_beam_body_exited);

    auto animations = make_node<AnimationPlayer>("AnimationPlayer");
    animations->add_animation("appear", make_animation(0.5, "Sprite", Keys{{0.0, 0.0f}, {0.5, 1.0f}}, set_alpha));
    animations->add_animation("beam_appear", make_animation(0.3, "Beam", Keys{{0.0, 0.0f}, {0.3, 1.0f}}, set_alpha));
    // The path "." moves the turret itself, and the beam and its area follow as children. The last
    // key has to match _FIRE_DURATION, since fire_() waits for that time and not for this
    // animation.
    animations->add_animation(
        "move", make_animation(_FIRE_DURATION, ".", Keys{{0.0, 0.0f}, {1.0, -120.0f}, {3.0, 120.0f}, {4.0, 0.0f}},
                               set_sweep));
    auto disappear = make_animation(0.4, "Sprite", Keys{{0.0, 1.0f}, {0.4, 0.0f}}, set_alpha);
    // The beam collapses in 0.25 s, while the turret takes the full 0.4 s to fade.
    disappear->add_track<float>("Beam", set_beam_height, Keys{{0.0, 1.0f}, {0.25, 0.0f}});
    animations->add_animation("disappear", disappear);
    animation_player_ = add_child(std::move(animations));

    auto sound = make_node<AudioPlayer>();
    sound->set_name("LaserSound");
    sound->set_bus("Sounds");
    sound->set_volume_db(-8.0);
    laser_sound_ = add_child(std::move(sound));
    auto timer = make_node<Timer>();
    timer->set_name("DamageTimer");
    timer->set_wait_time(DAMAGE_TICK);
    damage_timer_ = add_child(std::move(timer));
    damage_timer_->timeout.connect(this, &GiantBeamTurret::_on_damage_timer_timeout);
}

void GiantBeamTurret::ready() {
    StaticBody::ready();
    set_position(FIXED_POSITION);
    _normal_sprite_material = sprite_->get_material();
    // Kept as a flag because the weak reference turns empty when the owner dies. Asking the
    // reference again at each tick would make an enemy's beam change sides in the middle of the
    // sweep.
    enemy_owned_ = enemy.is_valid();
    beam_area_->set_collision_mask(enemy_owned_ ? layer_bit(CollisionLayers::PLAYERS)
                                                : layer_bit(CollisionLayers::ENEMIES) | layer_bit(CollisionLayers::WALLS));
    if (Enemy* owner = enemy.get()) {
        owner->spectral_changed.connect(this, &GiantBeamTurret::_on_enemy_spectral_changed);
        // The signal reports changes only, so the state at birth is applied by hand. This comes
        // after the mask is set, because it changes one bit of that mask.
        _on_enemy_spectral_changed(owner->is_spectral);
    }
    start(fire_());
}

// The steps take about 6.1 s together: 0.5 s fade-in, 0.9 s warning, 0.3 s beam fade-in, 4 s sweep
// and 0.4 s fade-out.
Task GiantBeamTurret::fire_() {
    animation_player_->play("appear");
    co_await animation_player_->animation_finished;
    // The warning has the beam's own start, length and height. Its wall check is off, since the
    // beam passes over walls too.
    event_bus().emit_create_effect(
        make_node<LineWarningEffect>(enemy.get(), Vec2{1.0f, 0.0f}, BEAM_SIZE.y, BEAM_SIZE.x, false),
        get_position() + BEAM_OFFSET, false);
    co_await wait(WARNING_DELAY);
    animation_player_->play("beam_appear");
    laser_sound_->set_stream(sounds().stream(SoundRole::laser_hum));
    laser_sound_->play();
    co_await animation_player_->animation_finished;
    // Damage begins only now, when the beam is fully visible. With a tick of 0.25 s, about 16
    // ticks fit into the sweep.
    beam_area_->set_monitoring(true);
    damage_timer_->start();
    event_bus().shake_screen.emit(4.0);
    animation_player_->play("move");
    co_await wait(_FIRE_DURATION);
    beam_area_->set_monitoring(false);
    damage_timer_->stop();
    // Emptied by hand, so that the list does not depend on exit signals once monitoring is off.
    _collisions.clear();
    animation_player_->play("disappear");
    co_await animation_player_->animation_finished;
    laser_sound_->stop();
    queue_free();
}

bool GiantBeamTurret::is_firing() const { return beam_area_->is_monitoring(); }

bool GiantBeamTurret::is_enemy_spectral_() const {
    const Enemy* owner = enemy.get();
    return owner && owner->is_spectral;
}

// Grows with the square of the level: at roll 1.0, level 1 gives 100 and level 3 gives 900. The
// cast drops any fraction.
int GiantBeamTurret::enemy_damage(int64_t level, double roll) {
    const double l = static_cast<double>(level);
    return static_cast<int>(100.0 * l * l * roll);
}

void GiantBeamTurret::_on_damage_timer_timeout() {
    // Needed besides the mask, whose change is deferred: a player may still be listed when the
    // owner has just turned spectral.
    if (is_enemy_spectral_()) return;
    const auto& state = game().state;
    const int64_t level = state.game_mode == GameMode::boss_rush ? state.level : state.get_floor_number();
    // A snapshot: a hurt body may die and leave the beam.
    const auto inside = _collisions;
    for (const WeakRef<PhysicsBody>& entry : inside) {
        PhysicsBody* body = entry.get();
        if (!body) continue;
        if (auto* target = dynamic_cast<Enemy*>(body)) {
            if (!enemy_owned_) target->hurt({.damage = enemy_damage(level, global_rng().randf_range(0.9, 1.1))});
        } else if (auto* obstacle = dynamic_cast<BaseObstacle*>(body)) {
            if (!enemy_owned_) obstacle->damage();
        } else if (auto* player = dynamic_cast<Player*>(body)) {
            if (enemy_owned_) player->hurt(1);
        }
    }
}

void GiantBeamTurret::_on_beam_body_entered(PhysicsBody& body) { _collisions.emplace_back(&body); }

void GiantBeamTurret::_on_beam_body_exited(PhysicsBody& body) {
    // Entries of bodies that no longer exist are dropped in the same pass.
    std::erase_if(_collisions, [&body](const WeakRef<PhysicsBody>& entry) { return !entry.is_valid() || entry.get() == &body; });
}

// Connected only when there is an owner, so an item's beam never gains the PLAYERS bit here.
void GiantBeamTurret::_on_enemy_spectral_changed(bool spectral) {
    static const auto spectral_material = std::make_shared<SpectralMaterial>();
    sprite_->set_material(spectral ? std::shared_ptr<Material>(spectral_material) : _normal_sprite_material);
    beam_area_->set_collision_mask_value_deferred(CollisionLayers::PLAYERS, !spectral);
}

}  // namespace qv
