/*
 * Turns the end of a shot into effects or further projectiles, and registers the impacts under
 * their asset paths. ProjectileImpact::trigger drops the misses an impact doesn't answer and then
 * calls the _do_trigger found here. That builds the nodes, copies the impact's values and the
 * weapon or its owners into them, and gives them away through the event bus. The fields must be
 * filled before that, as the node is moved out and several effects read them in ready(). Apart
 * from the time of the last duck raid, the impacts keep no state between shots.
 */
#include "weapon/projectile_impacts/projectile_impacts.hpp"

#include <memory>

#include "effects/black_hole.hpp"
#include "effects/poison_puddle.hpp"
#include "engine/core/clock.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"
#include "engine/resources/asset_registry.hpp"
#include "entities/enemies/enemy.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "utils/handoff.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/energy_ball_projectile.hpp"
#include "weapon/projectile_impacts/divine_retribution.hpp"
#include "weapon/projectile_impacts/duck_raid.hpp"
#include "weapon/projectile_impacts/explosion.hpp"
#include "weapon/projectile_impacts/fragmentation.hpp"
#include "weapon/projectile_impacts/lightning_orb_explosion.hpp"
#include "weapon/projectile_impacts/lightning_zone.hpp"
#include "weapon/projectile_impacts/nails.hpp"
#include "weapon/projectile_impacts/shockwave.hpp"

namespace qv {

void ExplosionImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D* target, bool) {
    auto explosion = make_node<Explosion>();
    explosion->weapon = &weapon;
    // On a miss the target is null and nobody is spared. On a hit the struck entity is left out,
    // so the blast strikes only those around it.
    explosion->entity_to_ignore = target;
    explosion->explosion_damage = explosion_damage;
    // Scales the sensing circle along with the picture: at 1.2 the radius of 42 becomes 50.4.
    explosion->set_scale({explosion_scale, explosion_scale});
    event_bus().emit_create_effect(std::move(explosion), location);
}

void LightningOrbExplosionImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D* target, bool) {
    auto explosion = make_node<LightningOrbExplosion>();
    explosion->weapon = &weapon;
    explosion->entity_to_ignore = target;
    explosion->explosion_damage = explosion_damage;
    event_bus().emit_create_effect(std::move(explosion), location);
}

void LightningImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D* target, bool) {
    auto zone = make_node<LightningZone>();
    zone->weapon = &weapon;
    zone->entity_to_ignore = target;
    zone->lightning_damage = lightning_damage;
    event_bus().emit_create_effect(std::move(zone), location);
}

void DivineRetributionImpact::_do_trigger(Vec2, ModularWeapon& weapon, bool, Node2D* target, bool) {
    auto* enemy = dynamic_cast<Enemy*>(target);
    // A miss has no target and the cast gives null, so the roll is made only for a struck enemy.
    // Only the top face, 10, brings the pillar down.
    if (!enemy || game().luck_based_randi_range(1, ROLL_SIDES, false) != ROLL_SIDES) return;
    auto retribution = make_node<DivineRetribution>();
    retribution->weapon = &weapon;
    retribution->retribution_damage = retribution_damage;
    event_bus().emit_create_effect(std::move(retribution), enemy->get_ground_touch_position());
}

// Two gates stand before a raid: a roll that must show 15, then a pause since the last raid. A
// roll that falls within the pause is lost, not saved for later.
void RubberDuckImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D*, bool) {
    if (game().luck_based_randi_range(1, ROLL_SIDES, false) != ROLL_SIDES) return;
    const uint64_t now = Clock::ticks_msec();
    // The pause is drawn anew at each try. With 6000 ms gone since the last raid, a draw of 5500
    // lets the ducks fly and a draw of 7000 doesn't. The stored time starts at 0, so the first
    // raid also waits until the clock has passed the draw.
    if (static_cast<double>(now - last_raid_msec_) <= global_rng().randf_range(MIN_SPACING_MSEC, MAX_SPACING_MSEC)) {
        return;
    }
    last_raid_msec_ = now;
    auto raid = make_node<DuckRaid>();
    raid->weapon = &weapon;
    raid->duck_damage = duck_damage;
    // Only the height of the hit is kept; x = 0 starts the flight at the left edge.
    event_bus().emit_create_effect(std::move(raid), {0.0f, location.y});
}

void ShockwaveImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D* target, bool hidden) {
    auto wave = make_node<Shockwave>();
    wave->weapon = &weapon;
    wave->entity_to_ignore = target;
    wave->shockwave_damage = shockwave_damage;
    wave->shockwave_max_radius = shockwave_max_radius;
    // The wave is placed even for a hidden shot and is told so, whereas fragments and nails are
    // left out altogether.
    wave->can_be_hidden = hidden;
    event_bus().emit_create_effect(std::move(wave), location);
}

// Dresses the inner weapon as a copy of the firing one: same owner, emitter, motions and volume.
// It must be complete before the effect is given away, because the burst shoots as soon as it is
// ready.
void FragmentationImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D*, bool hidden) {
    if (hidden) return;
    auto effect = make_node<Fragmentation>();
    effect->source_weapon = &weapon;
    ModularWeapon& child = effect->get_fragmentation_weapon();
    child.player = weapon.player;
    child.enemy_owner_override = weapon.get_enemy_owner();
    child.can_be_hidden = hidden;
    child.additionnal_volume_db_adjustment = weapon.get_volume_db_adjustment();
    child.set_projectile_emitter(weapon.get_projectile_emitter());
    child.projectile_motions = weapon.projectile_motions;
    for (const auto& impact : weapon.projectile_impacts) {
        // Fragmentation itself is left out, or each fragment would burst into fragments again
        // without end. The other impacts are kept, so a fragment can still explode or poison.
        if (impact && !dynamic_cast<const FragmentationImpact*>(impact.get())) child.projectile_impacts.push_back(impact);
    }
    event_bus().emit_create_effect(std::move(effect), location);
}

void NailsImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D*, bool hidden) {
    if (hidden) return;
    auto effect = make_node<Nails>();
    effect->weapon = &weapon;
    // The burst brings its own emitter and motion, so it needs only the player from the weapon.
    effect->get_nails_weapon().player = weapon.player;
    event_bus().emit_create_effect(std::move(effect), location);
}

void LittleEnergyBallsImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D*, bool hidden) {
    // A quarter of the weapon's present range: a distance of 400 with a range factor of 1 gives
    // 100.
    const double reach = weapon.max_distance * weapon.get_range_factor() / 4.0;
    for (int i = 0; i < BALL_COUNT; ++i) {
        auto ball = make_node<EnergyBallProjectile>();
        ball->max_scale = {BALL_SCALE, BALL_SCALE};
        ball->scale_up_time = BALL_SCALE_UP_TIME;
        // Steps of 60 degrees, starting straight up, so six balls close the circle evenly.
        const Vec2 direction = Vec2{0.0f, -1.0f}.rotated(i * PI / 3.0);
        ball->setup(&weapon, location + direction * BALL_OFFSET, direction, reach, hidden, 0);
        // Bound to the weapon, not to this impact: the impact may leave the weapon mid-flight.
        WeakRef<ModularWeapon> owner(&weapon);
        ball->collided.connect(ball.get(), [owner](Node2D* struck, Vec2, bool) {
            // Struck is null when a ball ends without hitting anything, and the weapon may be gone
            // by then; either way no damage is sent.
            if (ModularWeapon* source = owner.get(); source && struck) source->damaged.emit(*struck, BALL_DAMAGE);
        });
        // The ball is moved out here, so its setup and its connection have to come before.
        Handoff<Node2D> handoff(std::move(ball));
        event_bus().create_projectile.emit(handoff);
    }
}

void PoisonImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D*, bool) {
    auto puddle = make_node<PoisonPuddle>();
    // The puddle gets the player but not the weapon, so its effect doesn't pass through the
    // weapon's damaged signal from here.
    puddle->player = weapon.player;
    event_bus().emit_create_effect(std::move(puddle), location, false);
}

void BlackHoleImpact::_do_trigger(Vec2 location, ModularWeapon& weapon, bool, Node2D*, bool) {
    auto hole = make_node<BlackHole>();
    // The hole is given both possible owners in place of the weapon.
    hole->player = weapon.player;
    hole->enemy = weapon.get_enemy_owner();
    event_bus().emit_create_effect(std::move(hole), location);
}

namespace {

// The general form: setup changes an impact's values after it is built with its class defaults. It
// is captured by value because the factory runs after this call has returned.
template <typename T, typename Setup>
void add(AssetRegistry& assets, const char* path, Setup setup) {
    assets.add_resource(path, [setup] {
        auto impact = std::make_unique<T>();
        setup(*impact);
        return impact;
    });
}

// The short form for impacts that differ from their defaults only in answering misses or not. A
// plain bool picks this overload as the more specialised one; a lambda goes to the one above, as
// does the call in the body.
template <typename T>
void add(AssetRegistry& assets, const char* path, bool triggers_on_misses) {
    add<T>(assets, path, [triggers_on_misses](T& impact) { impact.triggers_on_misses = triggers_on_misses; });
}

}  // namespace

void register_projectile_impacts(AssetRegistry& assets) {
    // Lobbed shots, mines and bombs only ever miss, so the impacts they carry answer misses.
    add<ExplosionImpact>(assets, ExplosionImpact::PATH, true);
    // One class serves several assets: the bomb paths build the same impact with more damage and a
    // wider reach.
    add<ExplosionImpact>(assets, ExplosionImpact::BOMB_PATH, [](ExplosionImpact& impact) {
        impact.triggers_on_misses = true;
        impact.explosion_damage = 400;
        impact.explosion_scale = 1.2f;
    });
    add<ExplosionImpact>(assets, ExplosionImpact::BIG_BOMB_PATH, [](ExplosionImpact& impact) {
        impact.triggers_on_misses = true;
        impact.explosion_damage = 600;
        impact.explosion_scale = 1.7f;
    });
    add<LightningOrbExplosionImpact>(assets, LightningOrbExplosionImpact::PATH, true);
    // Bolts, pillar, ducks and energy balls answer hits only; trigger() stops them on a miss.
    add<LightningImpact>(assets, LightningImpact::PATH, false);
    add<DivineRetributionImpact>(assets, DivineRetributionImpact::PATH, false);
    add<RubberDuckImpact>(assets, RubberDuckImpact::PATH, false);
    add<ShockwaveImpact>(assets, ShockwaveImpact::PATH, true);
    // Both bomb waves outdo the plain one, which keeps the class defaults of 35 damage and a
    // radius of 150.
    add<ShockwaveImpact>(assets, ShockwaveImpact::BOMB_PATH, [](ShockwaveImpact& impact) {
        impact.triggers_on_misses = true;
        impact.shockwave_damage = 50;
        impact.shockwave_max_radius = 180.0;
    });
    add<ShockwaveImpact>(assets, ShockwaveImpact::BIG_BOMB_PATH, [](ShockwaveImpact& impact) {
        impact.triggers_on_misses = true;
        impact.shockwave_damage = 80;
        impact.shockwave_max_radius = 260.0;
    });
    add<FragmentationImpact>(assets, FragmentationImpact::PATH, true);
    add<NailsImpact>(assets, NailsImpact::PATH, true);
    add<LittleEnergyBallsImpact>(assets, LittleEnergyBallsImpact::PATH, false);
    add<PoisonImpact>(assets, PoisonImpact::PATH, true);
    add<BlackHoleImpact>(assets, BlackHoleImpact::PATH, true);
}

}  // namespace qv
