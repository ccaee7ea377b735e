/*
 * Assembles a weapon from an emitter layout, an emitter scene and lists of motions and impacts.
 * The two paths are turned into child emitters when the weapon enters a tree, or at once if it is
 * in one, and shooting is passed on to those children. The weapon also answers questions about its
 * owner, a player or an enemy, such as fire rate, range and spectral shots. Player values are
 * cached for a short time. A locked weapon refuses new parts.
 */
#include "weapon/modular_weapon.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/core/clock.hpp"
#include "engine/core/math.hpp"
#include "engine/core/rng.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/player_state.hpp"
#include "weapon/projectile_emitter.hpp"
#include "weapon/weapon_location.hpp"

namespace qv {
namespace {

// Same class, whatever the asset: a sine motion and a fixed sine motion are duplicates.
template <typename T>
bool has_same_class(const std::vector<std::shared_ptr<T>>& list, const T& candidate) {
    // typeid on the dereferenced entry gives its runtime class, so derived classes differ from
    // their base; null entries are skipped.
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& entry) { return entry && typeid(*entry) == typeid(candidate); });
}

template <typename T>
void remove_first_of_class(std::vector<std::shared_ptr<T>>& list, const T& like) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& entry) { return entry && typeid(*entry) == typeid(like); });
    // One entry goes per call, so a motion added twice with duplicates allowed needs two removals.
    if (it != list.end()) list.erase(it);
}

constexpr double TWO_SLOT_SPREAD = PI / 16.0;

}  // namespace

ModularWeapon::ModularWeapon() { set_name("ModularWeapon"); }

void ModularWeapon::enter_tree() {
    // Values given before placement are built now; a re-entry keeps what was built.
    if (get_child_count() == 0) build_emitters();
}

void ModularWeapon::set_emitter_configuration(const std::string& path) {
    if (is_locked()) return;
    // Outside a tree the path is only stored, and enter_tree builds from it.
    emitter_configuration_ = path;
    if (is_inside_tree()) rebuild_emitters();
}

void ModularWeapon::set_projectile_emitter(const std::string& path) {
    if (is_locked()) return;
    projectile_emitter_ = path;
    if (is_inside_tree()) rebuild_emitters();
}

void ModularWeapon::rebuild_emitters() {
    clear_emitters();
    build_emitters();
}

void ModularWeapon::clear_emitters() {
    // Detached now, so the child count is right at once; freed at the end of the frame.
    while (get_child_count() > 0) {
        std::unique_ptr<Node> emitter = remove_child(get_child(get_child_count() - 1));
        // The weapon may itself be outside a tree, so the current one is the fallback. Without
        // either, the emitter is destroyed at the end of this pass.
        if (SceneTree* tree = get_tree() ? get_tree() : SceneTree::current()) tree->queue_free_owned(std::move(emitter));
    }
}

void ModularWeapon::build_emitters() {
    // Both paths are needed, so setting the first of them on a placed weapon builds nothing yet.
    if (emitter_configuration_.empty() || projectile_emitter_.empty()) return;
    std::unique_ptr<Node> configuration = assets().instantiate(emitter_configuration_);
    if (!configuration) return;
    // Collected before any emitter is made, because the two-slot rule needs the total. The
    // pointers stay valid while the configuration lives, which is until this method returns.
    std::vector<WeaponLocation*> markers;
    for (const auto& child : configuration->get_children()) {
        if (auto* marker = dynamic_cast<WeaponLocation*>(child.get())) markers.push_back(marker);
    }
    int index = 0;
    for (WeaponLocation* marker : markers) {
        auto emitter = assets().instantiate_as<ProjectileEmitter>(projectile_emitter_);
        if (!emitter) return;
        emitter->set_position(marker->get_position());
        double angle = marker->get_rotation();
        if (markers.size() == 2 && emitter->spreads_two_slot_configurations()) {
            // For slots at y -8 and 8, the first turns by PI/16 and the second by -PI/16, each
            // towards the other's side.
            angle += index == 0 ? TWO_SLOT_SPREAD : -TWO_SLOT_SPREAD;
        }
        emitter->set_rotation(angle);
        // Weapon and index are set before add_child, so the emitter has them when it enters the
        // tree.
        emitter->weapon = this;
        emitter->emitter_idx = index++;
        add_child(std::move(emitter));
    }
}

void ModularWeapon::shoot(double delta, Vec2 direction) {
    // A zero vector gives no aim, so one random direction is drawn and shared by all emitters.
    if (direction.is_zero()) direction = Vec2::from_angle(global_rng().randf_range(-PI, PI));
    // Emitters are not awaited: one waiting on a telegraph goes on by itself.
    for (size_t i = 0; i < get_child_count(); ++i) {
        if (auto* emitter = dynamic_cast<ProjectileEmitter*>(get_child(i))) emitter->shoot(delta, direction);
    }
}

void ModularWeapon::stop_shooting() {
    for (size_t i = 0; i < get_child_count(); ++i) {
        if (auto* emitter = dynamic_cast<ProjectileEmitter*>(get_child(i))) emitter->stop_shooting();
    }
}

bool ModularWeapon::add_motion(const std::string& path, bool allows_duplicates) {
    if (is_locked()) return false;
    // A copy of its own keeps this weapon's motion apart from the loaded asset. The duplicate
    // check needs the loaded object, since classes are compared and not paths.
    auto copy = assets().load_copy_as<ProjectileMotion>(path);
    if (!copy) return false;
    if (!allows_duplicates && has_same_class(projectile_motions, *copy)) return false;
    projectile_motions.push_back(std::move(copy));
    return true;
}

void ModularWeapon::remove_motion(const std::string& path) {
    // Only the class matters here, so the asset is loaded without a copy.
    if (auto like = assets().load_as<ProjectileMotion>(path)) remove_first_of_class(projectile_motions, *like);
}

bool ModularWeapon::add_impact(const std::string& path, bool allows_duplicates) {
    if (is_locked()) return false;
    auto copy = assets().load_copy_as<ProjectileImpact>(path);
    if (!copy) return false;
    if (!allows_duplicates && has_same_class(projectile_impacts, *copy)) return false;
    projectile_impacts.push_back(std::move(copy));
    return true;
}

void ModularWeapon::remove_impact(const std::string& path) {
    if (auto like = assets().load_as<ProjectileImpact>(path)) remove_first_of_class(projectile_impacts, *like);
}

bool ModularWeapon::has_motion_kind(ProjectileMotion::Kind kind) const {
    return std::any_of(projectile_motions.begin(), projectile_motions.end(),
                       [kind](const auto& motion) { return motion && motion->kind() == kind; });
}

Enemy* ModularWeapon::get_enemy_owner() const {
    // The override wins. Otherwise the nearest ancestor that is an enemy, or an assist that has
    // one, decides; an assist without an enemy is passed over and the search goes on upwards.
    if (Enemy* enemy = enemy_owner_override.get()) return enemy;
    for (Node* node = get_parent(); node; node = node->get_parent()) {
        if (auto* enemy = dynamic_cast<Enemy*>(node)) return enemy;
        if (auto* assist = dynamic_cast<BaseFollowAssist*>(node)) {
            if (Enemy* enemy = assist->enemy.get()) return enemy;
        }
    }
    return nullptr;
}

bool ModularWeapon::is_from_unvirused_enemy() const {
    if (player.get()) return false;
    Enemy* enemy = get_enemy_owner();
    // A weapon with neither player nor enemy counts as coming from an unvirused enemy.
    return !enemy || !enemy->virused;
}

bool ModularWeapon::can_damage_targets() const {
    Enemy* enemy = get_enemy_owner();
    // Only a spectral enemy owner prevents damage; a weapon without an enemy owner can deal it.
    return !(enemy && enemy->is_spectral);
}

bool ModularWeapon::does_fire_spectral_projectiles() {
    if (player.get()) {
        // The refresh must come before the cached value is read, here and in the two factor
        // getters.
        refresh_player_cache();
        return cached_spectral_shots_;
    }
    Enemy* enemy = get_enemy_owner();
    return enemy && enemy->is_spectral;
}

double ModularWeapon::get_fire_rate_factor() {
    if (!player.get()) return 1.0;
    refresh_player_cache();
    return cached_fire_rate_factor_;
}

double ModularWeapon::get_range_factor() {
    if (!player.get()) return 1.0;
    refresh_player_cache();
    return cached_range_factor_;
}

void ModularWeapon::refresh_player_cache() {
    Player* owner = player.get();
    double now = static_cast<double>(Clock::ticks_msec());
    // All three values share one timestamp and are renewed together, so a change in the player can
    // take up to CACHE_DURATION_MS to show.
    if (!owner || now - cache_time_msec_ < CACHE_DURATION_MS) return;
    cache_time_msec_ = now;
    cached_fire_rate_factor_ = owner->get_fire_rate_factor();
    cached_range_factor_ = owner->get_range_factor();
    cached_spectral_shots_ = owner->does_fire_spectral_projectiles();
}

double ModularWeapon::get_volume_db_adjustment() const {
    // cbrt keeps the sign for a weapon without emitters, where pow would give NaN.
    double emitters = static_cast<double>(get_child_count());
    // More emitters make each one quieter: 1 gives no change, 2 give -4 dB and 9 give -8 dB, as
    // the cube root of 8 is 2.
    return additionnal_volume_db_adjustment - 4.0 * std::cbrt(emitters - 1.0);
}

// Locked means a player owner holds the PyromaniacItem; either flag lifts the lock before the
// owner is looked at. Weapons without a player are not locked.
bool ModularWeapon::is_locked() const {
    if (can_destroy_objects || disable_unmodifiable_weapon_check) return false;
    Player* owner = player.get();
    return owner && owner->state && owner->state->has_item(item_id_v<PyromaniacItem>);
}

}  // namespace qv
