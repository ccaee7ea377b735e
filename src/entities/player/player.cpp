/*
 * Builds a player's node tree once, prepares it when it enters the scene, and then drives it frame
 * by frame. The constructor creates the parts and connects their signals without touching the
 * record; `ready` reads `state`, so the record has to be set by then. Each frame notices deaths
 * and revivals, corrects the dash count, and then either moves and fires from input or continues a
 * dash. `move_state_` chooses between those two paths and changes through `_set_move_state`, which
 * also switches collisions, animation blends and item hooks. Living players fire the main and
 * extra weapons, ghosts the ghost weapon.
 */
#include "entities/player/player.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battlefield/battlefield.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/color.hpp"
#include "engine/core/format.hpp"
#include "engine/core/math.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/point_light.hpp"
#include "engine/render/sprite.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/base_item.hpp"
#include "entities/items/item_catalog.hpp"
#include "entities/player/alterations_container.hpp"
#include "entities/player/player_anim_tree.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "utils/collision_layers.hpp"
#include "utils/sensing_area.hpp"
#include "weapon/projectile_impacts/projectile_impacts.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/basic_emitter.hpp"
#include "weapon/projectile_emitters/bomb_emitter.hpp"
#include "weapon/projectile_motions/straight_motion.hpp"

namespace qv {
namespace {

// Both circles are offset from the node's origin: the body spans y from 1 to 19 (10 ± 9), the hit
// box from -9 to 17 (4 ± 13). The first stops at walls, the second senses enemies, so changing one
// leaves the other as it is.
constexpr float BODY_RADIUS = 9.0f;
constexpr Vec2 BODY_OFFSET{0.0f, 10.0f};
constexpr float HIT_BOX_RADIUS = 13.0f;
constexpr Vec2 HIT_BOX_OFFSET{0.0f, 4.0f};
constexpr float WEAPON_HOLDER_X = 5.0f;
constexpr float EXTRA_HOLDER_X = 9.0f;
constexpr float HOLDER_Y = 6.0f;
constexpr Vec2 ALTERATIONS_POSITION{0.0f, -34.0f};
constexpr int BODY_FRAMES = 4;
constexpr double BOMB_DROP_PERIOD = 1.0;
constexpr double CONTINIOUS_INTERACTION_PERIOD = 0.3;
constexpr double BLOOD_DRAIN_PERIOD = 1.0;
constexpr double POISON_PUDDLE_PERIOD = 1.0;
constexpr double GHOST_SHOTS_PER_SECOND = 2.0;
// Half angles in radians, so the whole cone is twice as wide: 0.32 is about 18 degrees to either
// side, 0.45 about 26. Four aim keys give eight directions 45 degrees apart, and a half angle
// above 22.5 degrees (0.39) leaves no gap between neighbouring cones.
constexpr double AIM_ASSIST_HALF_ANGLE = 0.32;
constexpr double KEYBOARD_AIM_ASSIST_HALF_ANGLE = 0.45;

// The light of each colour number, 1 to 5.
constexpr const char* LIGHT_COLORS[] = {"#0089d8", "#b234b4", "#02885b", "#bf3846", "#dfb132"};

// Without an emitter the weapon comes back unconfigured, and the caller has to set both the
// configuration and the emitter path, as the bomb weapon does.
std::unique_ptr<ModularWeapon> make_weapon(const char* name, bool with_emitter) {
    auto weapon = make_node<ModularWeapon>();
    weapon->set_name(name);
    if (with_emitter) {
        weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
        weapon->set_projectile_emitter(BasicEmitter::PATH);
    }
    return weapon;
}

// Timers are one-shot unless the caller passes false; the poison puddle and blood drain timers
// repeat.
std::unique_ptr<Timer> make_timer(const char* name, double period, bool one_shot = true) {
    auto timer = make_node<Timer>(period, one_shot);
    timer->set_name(name);
    return timer;
}

}  // namespace

Player::Player() : CharacterBody("Player") {
    set_process(true);
    set_physics_process(true);
    build_parts();
}

Player::~Player() = default;

// `add_child` takes ownership and returns a plain pointer, which is what the members keep: they
// own nothing and are valid as long as the tree holds the nodes. After each `std::move` the local
// pointer is empty, so later steps must go through the returned pointer.
void Player::build_parts() {
    add_shape(Shape::circle(BODY_RADIUS), BODY_OFFSET);
    set_collision_layer(layer_bit(CollisionLayers::PLAYERS));
    set_collision_mask(layer_bit(CollisionLayers::WALLS));

    auto character = make_node<Sprite>("Character");
    character->set_hframes(BODY_FRAMES);
    character_ = add_child(std::move(character));

    auto weapon = make_node<Node2D>("Weapon");
    weapon->set_position({-WEAPON_HOLDER_X, HOLDER_Y});
    weapon_holder_ = add_child(std::move(weapon));
    auto picture = make_node<Sprite>("Sprite");
    // The offset pushes the picture away from the holder's origin, so that rotating the holder
    // swings the weapon around that point instead of spinning it about its own middle.
    picture->set_offset({10.0f, 0.0f});
    weapon_picture_ = weapon_holder_->add_child(std::move(picture));
    main_weapon_ = weapon_holder_->add_child(make_weapon("ModularWeapon", true));
    auto ghost = make_weapon("GhostWeapon", true);
    ghost->projectiles_per_second = GHOST_SHOTS_PER_SECOND;
    ghost_weapon_ = weapon_holder_->add_child(std::move(ghost));

    auto extra = make_node<Node2D>("ExtraWeapon");
    extra->set_position({-EXTRA_HOLDER_X, HOLDER_Y});
    extra->set_visible(false);
    extra_holder_ = add_child(std::move(extra));
    auto extra_picture = make_node<Sprite>("Sprite");
    extra_picture->set_offset({8.0f, 0.0f});
    extra_picture_ = extra_holder_->add_child(std::move(extra_picture));
    extra_weapon_ = extra_holder_->add_child(make_weapon("ModularWeapon", true));

    // A bomb goes off with a blast and a ring.
    auto bomb_weapon = make_weapon("BombWeapon", false);
    bomb_weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
    bomb_weapon->set_projectile_emitter(BombEmitter::PATH);
    bomb_weapon->can_destroy_objects = true;
    bomb_weapon->add_impact(ExplosionImpact::BOMB_PATH);
    bomb_weapon->add_impact(ShockwaveImpact::BOMB_PATH);
    bomb_weapon_ = add_child(std::move(bomb_weapon));

    anim_tree_ = add_child(make_node<PlayerAnimTree>());
    auto alterations = make_node<AlterationsContainer>();
    alterations->set_position(ALTERATIONS_POSITION);
    alterations_ = add_child(std::move(alterations));

    // The timers are added to this node before it joins the player. The stored pointers stay valid
    // because moving the `unique_ptr` hands over ownership and leaves the nodes where they are.
    auto timers = make_node<Node>("Timers");
    dash_restore_timer_ = timers->add_child(make_timer("DashRestoreTimer", DASH_RESTORE_PERIOD));
    invulnerability_timer_ = timers->add_child(make_timer("InvulnerabilityTimer", INVULNERABILITY_DURATION));
    dash_timer_ = timers->add_child(make_timer("DashTimer", DASH_DURATION));
    bomb_drop_timer_ = timers->add_child(make_timer("BombDropTimer", BOMB_DROP_PERIOD));
    continious_interaction_timer_ =
        timers->add_child(make_timer("ContiniousInteractionTimer", CONTINIOUS_INTERACTION_PERIOD));
    temp_ghost_timer_ = timers->add_child(make_timer("TempGhostTimer", 1.0));
    auto* poison_puddle_timer = timers->add_child(make_timer("PoisonPuddleTimer", POISON_PUDDLE_PERIOD, false));
    poison_puddle_timer->timeout.connect(this, &Player::_on_poison_puddle_timer_timeout);
    timers->add_child(make_timer("BloodDrainTimer", BLOOD_DRAIN_PERIOD, false));
    add_child(std::move(timers));

    auto dust = make_node<Particles>();
    dust->set_name("DustWalk");
    dust->set_position(BODY_OFFSET + Vec2{0.0f, 4.0f});
    dust->set_amount(8);
    dust->set_lifetime(0.5);
    dust->set_direction({0.0f, -1.0f});
    dust->set_spread(0.8);
    dust->set_initial_velocity(5.0f, 15.0f);
    dust->set_scale_amount(1.5f, 3.0f);
    dust->set_scale_over_life({1.0f, 0.0f});
    dust->set_color(Color(0.85f, 0.8f, 0.7f, 0.5f));
    dust->set_emitting(false);
    dust_walk_ = add_child(std::move(dust));

    auto light = make_node<PointLight>();
    light->set_name("Light");
    light->set_radius(90.0f);
    light->set_energy(0.6);
    light_ = add_child(std::move(light));

    // The sensing mask holds the enemies layer alone, while the body's own mask holds the walls.
    // Enemies are therefore noticed through this area's signals and do not block `move_and_slide`.
    auto hit_box = make_sensing_circle("HitBox", HIT_BOX_RADIUS, layer_bit(CollisionLayers::ENEMIES), HIT_BOX_OFFSET);
    hit_box_ = add_child(std::move(hit_box));

    assists_ = add_child(make_node<Node2D>("Assists"));

    invulnerability_timer_->timeout.connect(this, &Player::_on_invulnerability_timer_timeout);
    temp_ghost_timer_->timeout.connect(this, &Player::_on_temp_ghost_timer_timeout);
    hit_box_->body_entered.connect(this, &Player::_on_hit_box_body_entered);
    hit_box_->body_exited.connect(this, &Player::_on_hit_box_body_exited);
    hit_box_->area_entered.connect(this, &Player::_on_hit_box_area_entered);
    hit_box_->area_exited.connect(this, &Player::_on_hit_box_area_exited);
    dash_timer_->timeout.connect(this, &Player::_on_dash_timer_timeout);
    dash_restore_timer_->timeout.connect(this, &Player::_on_dash_restore_timer_timeout);
    bomb_drop_timer_->timeout.connect(this, &Player::_on_bomb_drop_timer_timeout);
    continious_interaction_timer_->timeout.connect(this, &Player::_on_continious_interaction_timer_timeout);
    anim_tree_->animation_finished.connect(this, &Player::_on_anim_tree_animation_finished);
    // The three shooting weapons share one damage handler and one shot handler. The bomb weapon
    // has a damage handler of its own and reports no shots, so code placed in
    // `_on_projectile_shoot` does not run for bombs through these connections.
    for (ModularWeapon* shooter : {main_weapon_, extra_weapon_, ghost_weapon_}) {
        shooter->damaged.connect(this, &Player::_on_modular_weapon_damaged);
        shooter->on_projectile_shoot.connect(this, &Player::_on_projectile_shoot);
    }
    bomb_weapon_->damaged.connect(this, &Player::_on_bomb_weapon_damaged);
}

void Player::ready() {
    // The bomb weapon gets its owner here too, but is left out of the next loop, which adds the
    // straight motion to the shooting weapons.
    for (ModularWeapon* weapon : {main_weapon_, extra_weapon_, ghost_weapon_, bomb_weapon_}) weapon->player = this;
    for (ModularWeapon* weapon : {main_weapon_, extra_weapon_, ghost_weapon_}) {
        // Past the pyromaniac lock: every weapon needs its straight motion.
        weapon->disable_unmodifiable_weapon_check = true;
        weapon->add_motion(StraightMotion::PATH);
        weapon->disable_unmodifiable_weapon_check = false;
    }
    // The check for a first item is needed: `set_weapon_picture` calls `front()` on the id list,
    // which is undefined for an empty one.
    if (state && !state->item_ids().empty()) set_weapon_picture();
    // If the allowed count turns out higher after `apply_items`, `update_dashes` raises this value
    // on a later frame, as long as the restore timer is stopped.
    remaining_dashes = get_nb_dashes();
    apply_items();
    if (state) {
        // An id of 0 means an empty slot. An item already in the slot is kept, and the result of
        // `create_item` is tested before its charges are restored from the record.
        if (state->activable_item_id != 0 && !activable_item) {
            activable_item = create_item(state->activable_item_id);
            if (activable_item) activable_item->current_charges = static_cast<int>(state->activable_item_charges);
        }
        if (state->single_use_item_id != 0 && !single_use_item) single_use_item = create_item(state->single_use_item_id);
    }
    update_light();
    update_body_picture();
    // A timed activable starts every room charged.
    if (activable_item && activable_item->needed_seconds_to_recharge > 0 && state && state->activable_item_charges == 0) {
        // The charge lives both in the record and in the item object, so both are written before
        // the event tells listeners to read the new progress.
        state->activable_item_charges = 1;
        activable_item->current_charges = 1;
        event_bus().update_activable_charging_progression.emit();
    }
    // Taken before the first frame, so a player who enters the room already dead does not set off
    // the death sound, event and effect in `update_life`.
    was_alive_ = is_alive();
    // `move_state_` is still empty here, so the call passes the early return and runs the whole
    // idle entry, including the items' idle hooks. An empty old state matches neither `IDLE` nor
    // `DASH`, so no end hook runs.
    _set_move_state(IDLE);
}

// Queries.

bool Player::is_alive() const { return state && state->is_alive() && !is_temp_ghost_; }

// Ignores the temporary ghost: during one, `is_alive` is false and this is false too if the record
// still lives. A player without a record counts as really dead.
bool Player::is_really_dead() const { return !state || !state->is_alive(); }

int Player::get_player_number() const { return state ? state.get_player_number() : 1; }

Battlefield* Player::_get_battlefield() {
    // The weak reference yields null once the battlefield is freed, and the search up the tree
    // then runs again. A failed search is not remembered, so callers must handle null and the next
    // call tries again.
    if (Battlefield* cached = battlefield_.get()) return cached;
    battlefield_ = dynamic_cast<Battlefield*>(find_ancestor("Battlefield"));
    return battlefield_.get();
}

Node2D* Player::get_nearest_enemy() { return get_nearest_enemy(get_global_position()); }

Node2D* Player::get_nearest_enemy(Vec2 point) {
    Battlefield* battlefield = _get_battlefield();
    if (!battlefield) return nullptr;
    Node2D* nearest = nullptr;
    float nearest_distance = 0.0f;
    for (const WeakRef<Enemy>& entry : battlefield->enemies) {
        Enemy* enemy = entry.get();
        // Entries may have expired since they were listed, so the null test comes first. Virused,
        // spectral and already beaten enemies are passed over.
        if (!enemy || enemy->virused || enemy->is_spectral || enemy->hit_points <= 0) continue;
        // Squared distances give the same order as real ones and save the square root. The
        // comparison is strict, so the earlier candidate wins a tie, and an enemy wins over a
        // squirrel at the same distance.
        float distance = point.distance_squared_to(enemy->get_global_position());
        if (!nearest || distance < nearest_distance) {
            nearest = enemy;
            nearest_distance = distance;
        }
    }
    for (Node2D* squirrel : battlefield->get_enemy_squirrels()) {
        float distance = point.distance_squared_to(squirrel->get_global_position());
        if (!nearest || distance < nearest_distance) {
            nearest = squirrel;
            nearest_distance = distance;
        }
    }
    return nearest;
}

// The frame.

void Player::process(double delta) {
    // Cleared first because `move_and_fire` writes them at its very end. During a dash, or when it
    // returns early for lack of a record, the getters would otherwise still report the directions
    // of an earlier frame.
    movement_direction_ = {};
    shooting_direction_ = {};
    update_life();
    update_dashes();
    update_alteration_icons();
    // A dash moves the player by itself; it reads no input and fires nothing.
    if (move_state_ != DASH) {
        move_and_fire(delta);
    } else {
        dash_step(delta);
    }
    // Stored last, for `update_life` to compare with at the start of the next frame.
    was_alive_ = is_alive();
}

void Player::update_life() {
    bool alive = is_alive();
    // Acts on the change alone, so the sound, event and effect play once per death. `is_alive` is
    // also false for a temporary ghost, so turning into one counts as a death here and turning
    // back restores the body picture.
    if (alive && !was_alive_) {
        update_body_picture();
    } else if (!alive && was_alive_) {
        sounds().play_death();
        update_ghost_picture();
        event_bus().player_death.emit(get_global_position());
        if (auto effect = assets().instantiate_as<Node2D>(death_effect)) {
            event_bus().emit_create_effect(std::move(effect), get_global_position());
        }
    }
}

void Player::update_dashes() {
    int count = get_nb_dashes();
    // A surplus is cut at once, while missing dashes come back only when the restore timer is not
    // running, and then all together. With a count of 2, a value of 3 drops to 2 immediately; a
    // value of 0 stays until the timer stops and then jumps to 2.
    if (remaining_dashes > count || (remaining_dashes < count && dash_restore_timer_->is_stopped())) {
        remaining_dashes = count;
        event_bus().update_battlefield_ui.emit();
    }
}

Vec2 Player::read_vector(std::string_view negative_x, std::string_view positive_x, std::string_view negative_y,
                         std::string_view positive_y, int device, bool is_first_player) const {
    SceneTree* tree = get_tree();
    Input* input = tree ? tree->find_system<Input>() : nullptr;
    if (!input) return {};
    // Normalizing drops the stick's tilt: a half-pushed stick moves as fast as a full one, and a
    // diagonal is no faster than a straight line.
    Vec2 vector = input->get_vector(negative_x, positive_x, negative_y, positive_y, device).normalized();
    // Player 1 on the only pad in use may still play with the keyboard.
    if (vector.is_zero() && device != InputHelper::KEYBOARD_MOUSE_DEVICE && is_first_player &&
        input_helper().inputed_joypads.size() == 1) {
        vector = input->get_vector(negative_x, positive_x, negative_y, positive_y, Input::ALL_DEVICES).normalized();
    }
    return vector;
}

void Player::move_and_fire(double delta) {
    if (!state) return;
    const InputHelper& helper = input_helper();
    bool touch = helper.is_in_touch_mode();
    int device = helper.get_joypad_device_for_player(*state);
    bool is_first_player = get_player_number() == 1;
    Vec2 movement;
    Vec2 aim;
    // A player other than the first who is mapped to the keyboard-and-mouse device reads no input
    // here, because that device belongs to player 1. Movement stays zero, and an aim can still
    // come from automatic targeting below.
    if (device != InputHelper::KEYBOARD_MOUSE_DEVICE || is_first_player) {
        movement = read_vector("move_left", "move_right", "move_up", "move_down", device, is_first_player);
        // Movement goes between `IDLE` and `MOVE` only. Entering or leaving a dash is not decided
        // here.
        if (!movement.is_zero() && move_state_ == IDLE) {
            _set_move_state(MOVE);
        } else if (movement.is_zero() && move_state_ == MOVE) {
            _set_move_state(IDLE);
        }
        aim = read_vector("shoot_left", "shoot_right", "shoot_up", "shoot_down", device, is_first_player);
        // The mouse belongs to the keyboard-and-mouse player alone.
        SceneTree* tree = get_tree();
        Input* input = tree ? tree->find_system<Input>() : nullptr;
        if (aim.is_zero() && is_first_player && !touch && input &&
            input->is_action_pressed("mouse_shoot", Input::ALL_DEVICES)) {
            aim = get_global_position().direction_to(input->get_global_mouse_position());
        }
    }

    FiringAssistance assistance = game().state.firing_assistance;
    // Holding both items overrides even a manual aim, as touch mode does; automatic assistance
    // steps in only when there is no aim. With no target in the room the manual aim is kept.
    bool always_targets = state->has_item<InfiniteBombsItem>() && state->has_item<ExtraWeaponItem>();
    if (touch || (aim.is_zero() && assistance == FiringAssistance::auto_) || always_targets) {
        if (Node2D* target = get_nearest_enemy()) aim = get_global_position().direction_to(target->get_global_position());
    }

    Battlefield* battlefield = _get_battlefield();
    Vec2 attraction = battlefield ? battlefield->get_player_attraction(get_global_position()) : Vec2{};
    // The attraction is added before the speed factor, so items scale it as well. With a factor of
    // 1, full movement and an attraction of 0.5 in the same direction give 230 + 115 = 345 units
    // per second.
    velocity = (movement * SPEED + attraction * SPEED) * get_speed_factor();
    move_and_slide(delta);

    // Uses the aim as it was before `aim_assist`, and falls back to the movement so that a player
    // who is not shooting looks where it walks.
    face(aim.is_zero() ? movement : aim);

    bool can_fire = state->can_fire();
    weapon_picture_->set_visible(can_fire);
    bool alive = is_alive();
    bool has_extra = alive && state->has_item<ExtraWeaponItem>();
    extra_holder_->set_visible(has_extra);

    // A ghost passes this test only through `can_fire`, since `has_extra` requires being alive.
    if (!aim.is_zero() && (can_fire || has_extra)) {
        if (!touch && assistance == FiringAssistance::aim) aim = aim_assist(aim);
        rotate_holders(aim);
        if (alive) {
            // One item that prevents firing silences both the main and the extra weapon. The ghost
            // weapon does not consult this.
            bool has_ammo = std::none_of(items_.begin(), items_.end(),
                                         [this](const auto& item) { return item->temporary_prevents_firing(*state); });
            // Directions are read in the weapon's frame, which the holder turned toward the aim.
            const Vec2 forward{1.0f, 0.0f};
            if (can_fire && has_ammo) {
                main_weapon_->shoot(delta, forward);
            } else {
                // Each path stops the weapons it does not fire, so a weapon that was shooting last
                // frame does not keep its shooting state when the player dies, loses an item or
                // releases the aim.
                main_weapon_->stop_shooting();
            }
            if (has_extra && has_ammo) {
                extra_weapon_->shoot(delta, forward);
            } else {
                extra_weapon_->stop_shooting();
            }
            ghost_weapon_->stop_shooting();
        } else {
            ghost_weapon_->shoot(delta, {1.0f, 0.0f});
            main_weapon_->stop_shooting();
            extra_weapon_->stop_shooting();
        }
    } else {
        if (!aim.is_zero()) {
            rotate_holders(aim);
        } else if (!movement.is_zero()) {
            rotate_holders(movement);
        }
        main_weapon_->stop_shooting();
        extra_weapon_->stop_shooting();
        ghost_weapon_->stop_shooting();
    }
    movement_direction_ = movement;
    // This is the final aim, after targeting and assistance, so it may differ from what the device
    // gave.
    shooting_direction_ = aim;
}

Vec2 Player::aim_assist(Vec2 aim) {
    if (state->has_item<QuadShotItem>()) return aim;
    Battlefield* battlefield = _get_battlefield();
    if (!battlefield) return aim;
    Vec2 origin = get_global_position();
    std::vector<Node2D*> candidates;
    for (const WeakRef<Enemy>& entry : battlefield->enemies) {
        if (Enemy* enemy = entry.get(); enemy && !enemy->is_spectral) candidates.push_back(enemy);
    }
    for (Node2D* squirrel : battlefield->get_enemy_squirrels()) candidates.push_back(squirrel);
    // Sorting by distance makes the nearest enemy inside the cone win, not the one closest to the
    // aim line. With a half angle of 0.32, an enemy 100 away at 0.3 radians is chosen over one 200
    // away straight ahead. The stable sort keeps list order for equal distances.
    std::stable_sort(candidates.begin(), candidates.end(), [origin](Node2D* a, Node2D* b) {
        return origin.distance_squared_to(a->get_global_position()) < origin.distance_squared_to(b->get_global_position());
    });
    double half_angle = input_helper().get_type_for(get_player_number()) == JoypadType::KEYBOARD
                            ? KEYBOARD_AIM_ASSIST_HALF_ANGLE
                            : AIM_ASSIST_HALF_ANGLE;
    for (Node2D* candidate : candidates) {
        Vec2 direction = origin.direction_to(candidate->get_global_position());
        // An enemy exactly at the player's position gives no direction to compare or to shoot
        // along.
        if (direction.is_zero()) continue;
        if (std::fabs(angle_difference(aim.angle(), direction.angle())) < half_angle) return direction;
    }
    return aim;
}

void Player::face(Vec2 direction) {
    // Straight up or down has no side, so the player keeps the one it last faced.
    if (direction.x == 0.0f) return;
    bool left = direction.x < 0.0f;
    // The two holders sit on opposite sides and swap when the player turns: facing left puts the
    // weapon at x = 5 and the extra one at x = -9, facing right at -5 and 9.
    weapon_holder_->set_position({left ? WEAPON_HOLDER_X : -WEAPON_HOLDER_X, HOLDER_Y});
    extra_holder_->set_position({left ? -EXTRA_HOLDER_X : EXTRA_HOLDER_X, HOLDER_Y});
    character_->set_flip_h(left);
    // The weapon pictures turn with their holders: mirrored, they stay upright.
    weapon_picture_->set_flip_v(left);
    extra_picture_->set_flip_v(left);
}

void Player::rotate_holders(Vec2 direction) {
    weapon_holder_->set_rotation(direction.angle());
    extra_holder_->set_rotation(direction.angle());
}

// Pictures.

void Player::set_weapon_picture() {
    // Needs a record with at least one item id; `front()` has no fallback here. The first id
    // decides the picture, and both holders show the same one.
    auto texture = pictures().get(Game::get_weapon_name(state->item_ids().front()));
    weapon_picture_->set_texture(texture);
    extra_picture_->set_texture(texture);
}

void Player::update_body_picture() {
    if (!state) return;
    // The costume follows the first item id, with the mage as the fallback for an empty list. With
    // no items and colour number 3, the picture asked for is "mage_variant_3".
    std::string_view costume = state->item_ids().empty() ? "mage" : Game::get_costume_name(state->item_ids().front());
    character_->set_texture(pictures().get(format("%s_variant_%d", costume, state->color_number)));
}

void Player::update_ghost_picture() {
    if (!state) return;
    character_->set_texture(pictures().get(format("ghost_variant_%d", state->color_number)));
}

void Player::update_light() {
    // The range test guards the table index below: colours 1 to 5 map to entries 0 to 4. Any other
    // number, or a text that does not parse, leaves the light as it was.
    if (!state || state->color_number < 1 || state->color_number > 5) return;
    if (auto color = Color::from_hex(LIGHT_COLORS[state->color_number - 1])) light_->set_color(*color);
}

// Movement states.

void Player::_set_move_state(std::string_view new_state) {
    if (new_state == move_state_) return;
    bool alive = is_alive();
    const std::string old_state = move_state_;
    set_collision_layer_value_deferred(CollisionLayers::PLAYERS, alive);
    // The hooks run over a copy, so one that adds or removes items cannot invalidate the loop, and
    // the shared pointers keep a removed item alive until its hook has returned.
    auto held = items_;
    if (new_state == IDLE) {
        dust_walk_->set_emitting(false);
        anim_tree_->set_movement_blend(0.0);
        anim_tree_->set_dash_blend(0.0);
        // Of the three branches, this one alone switches the hit box back on after a dash. A dash
        // therefore has to end in `IDLE` before `MOVE`; going straight to `MOVE` would leave the
        // player unable to sense enemies.
        hit_box_->set_shape_disabled_deferred(0, false);
        if (alive) {
            for (const auto& item : held) item->on_player_idle_begin(*this);
        }
    } else if (new_state == MOVE) {
        dust_walk_->set_emitting(true);
        anim_tree_->set_movement_blend(1.0);
        anim_tree_->set_dash_blend(0.0);
    } else if (new_state == DASH) {
        // Queued after the layer change above, so it wins: a dash passes enemy shots.
        set_collision_layer_value_deferred(CollisionLayers::PLAYERS, false);
        hit_box_->set_shape_disabled_deferred(0, true);
        anim_tree_->set_movement_blend(0.0);
        anim_tree_->set_dash_blend(1.0);
        if (alive) {
            if (can_toggle_spectral_enemies_) event_bus().toggle_spectral_enemies.emit();
            for (const auto& item : held) item->on_player_dash_begin(*this);
        }
    }
    // The old state's end hooks run after the new state's begin hooks. An item that uses both must
    // not let its end hook undo what a begin hook has just set up.
    if (alive) {
        if (old_state == IDLE) {
            for (const auto& item : held) item->on_player_idle_end(*this);
        } else if (old_state == DASH) {
            for (const auto& item : held) item->on_player_dash_end(*this);
        }
    }
    // Written last, so `get_move_state` still returns the old state while the hooks above run.
    move_state_ = std::string(new_state);
}

}  // namespace qv
