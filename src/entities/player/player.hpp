#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/scene/weak_ref.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/hurt_flags.hpp"
#include "services/player_state_handle.hpp"

namespace qv {

class Area;
class AlterationsContainer;
class BaseItem;
class Battlefield;
class Enemy;
class Interactable;
class ModularWeapon;
class Particles;
class PhysicsBody;
class PlayerAnimTree;
class PointLight;
class ProjectileMotion;
class Sprite;
class Timer;
struct InputEvent;
struct PlayerState;

// The character one person steers in a room: it reads its device, moves, aims and fires its
// weapons, folds its statistics through its items, and takes and deals damage. The battlefield
// builds one per record of the run at every room start and frees it with the room; what lasts
// is written into the record.
class Player : public CharacterBody {
public:
    static constexpr const char* PATH = "entities/player/Player";
    static constexpr const char* DEATH_EFFECT_PATH = "entities/player/PlayerDeathEffect";
    // Companions a hit may bring, and the puddle the poison-puddle timer drops, by asset path.
    static constexpr const char* GEM_ASSIST_PATH = "entities/assists/GemAssist";
    static constexpr const char* VAMPIRE_BAT_ASSIST_PATH = "entities/assists/VampireBatAssist";
    static constexpr const char* POISON_PUDDLE_PATH = "effects/PoisonPuddle";
    static constexpr const char* DASH_EFFECT_PATH = "entities/player/PlayerDashEffect";
    static constexpr const char* SPIN_ATTACK_ASSIST_PATH = "entities/assists/SpinAttackAssist";
    static constexpr const char* FLAME_TRAIL_PATH = "effects/FlameTrail";

    static constexpr double SPEED = 230.0;
    static constexpr double DASH_SPEED = 800.0;
    static constexpr double DASH_EFFECT_TIMER = 0.02;
    static constexpr double DASH_DURATION = 0.2;
    static constexpr double SPIN_ATTACK_DASH_DURATION = 0.4;
    static constexpr double DASH_RESTORE_PERIOD = 2.0;
    static constexpr double CROWN_DASH_RESTORE_PERIOD = 1.1;
    // A dash with the teleporting item teleports when a draw in [0, 1) is above this.
    static constexpr double TELEPORT_DASH_THRESHOLD = 0.9;
    static constexpr double FLAME_TRAIL_INTERVAL = 0.016;
    static constexpr double MIN_INTERACTION_DELAY = 0.1;
    static constexpr double BOMB_DROP_RATE = 2.5;
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view MOVE = "Move";
    static constexpr std::string_view DASH = "Dash";

    static constexpr double POISON_BASE_DAMAGE = 25.0;
    static constexpr double FIRE_BASE_DAMAGE = 35.0;
    static constexpr double BLEED_BASE_DAMAGE = 20.0;

    static constexpr int INITIAL_NB_DASHES = 2;
    static constexpr double INITIAL_SPEED_FACTOR = 1.0;
    static constexpr double INITIAL_DAMAGE_FACTOR = 1.0;
    static constexpr double INITIAL_DOT_DAMAGE_FACTOR = 1.0;
    static constexpr double INITIAL_FIRE_RATE_FACTOR = 1.0;
    static constexpr double INITIAL_RANGE_FACTOR = 1.0;
    static constexpr double INITIAL_CRITICAL_CHANCE = 0.1;
    static constexpr double INITIAL_CRITICAL_DAMAGE_FACTOR = 1.5;

    static constexpr double INVULNERABILITY_DURATION = 0.8;
    static constexpr double CROWN_INVULNERABILITY_DURATION = 1.4;
    static constexpr double DRONE_BOOST_FIRE_RATE_FACTOR = 1.3;
    static constexpr double MORE_COINS_FACTOR = 1.3;
    static constexpr int NB_DAMAGE_TO_SUMMON = 7;

    Player();
    ~Player() override;

    double dash_effect_timer_value = 0.0;
    // Shown as pips by the heads-up display.
    int remaining_dashes = 0;
    // The afterimage a dash leaves every DASH_EFFECT_TIMER seconds, by asset path.
    std::string dash_effect = DASH_EFFECT_PATH;
    std::string death_effect = DEATH_EFFECT_PATH;
    // The saved record of this player, owned by the run; set before placement.
    PlayerStateHandle state;
    std::shared_ptr<BaseItem> activable_item;
    std::shared_ptr<BaseItem> single_use_item;
    int nb_enemies_blood_drain = 0;
    double blood_drain_progression = 0.0;

    // Alive: the record has hit points, fake hearts or shields and the player is no temporary
    // ghost. Really dead: the record is not alive.
    bool is_alive() const;
    bool is_really_dead() const;
    bool is_invulnerable() const { return is_invulnerable_; }
    bool is_invincible() const { return is_invincible_; }
    bool is_temp_ghost() const { return is_temp_ghost_; }
    bool has_drone_boost() const { return has_drone_boost_; }
    const std::string& get_move_state() const { return move_state_; }
    Vec2 get_movement_direction() const { return movement_direction_; }
    Vec2 get_shooting_direction() const { return shooting_direction_; }
    // The position of the record in the run's list, plus 1.
    int get_player_number() const;

    // The nearest enemy that can be hit (then the nearer squirrels), or nullptr.
    Node2D* get_nearest_enemy();
    Node2D* get_nearest_enemy(Vec2 point);
    Battlefield* _get_battlefield();

    ModularWeapon& get_main_weapon() const { return *main_weapon_; }
    ModularWeapon& get_extra_weapon() const { return *extra_weapon_; }
    ModularWeapon& get_ghost_weapon() const { return *ghost_weapon_; }
    ModularWeapon& get_bomb_weapon() const { return *bomb_weapon_; }

    // Statistics folded through the held items on every request.
    int get_nb_dashes();
    double get_speed_factor();
    double get_damage_factor();
    double get_dot_damage_factor();
    double get_fire_rate_factor();
    double get_range_factor();
    double get_critical_chance();
    double get_critical_damage_factor();
    bool does_apply_poison();
    bool does_apply_fire();
    bool does_apply_bleeding();
    bool does_apply_confusion();
    bool does_apply_slow_down();
    bool does_apply_virus();
    bool does_fire_spectral_projectiles();
    int get_additional_dot_limit();

    // Items.
    const std::vector<std::shared_ptr<BaseItem>>& get_items() const { return items_; }
    // The first held object of the class.
    BaseItem* find_item(int id) const;
    template <typename T>
    T* find_item() const {
        for (const auto& item : items_) {
            if (auto* found = dynamic_cast<T*>(item.get())) return found;
        }
        return nullptr;
    }
    // Takes an item; returns the item it pushed out of a slot, for the room to offer again.
    std::shared_ptr<BaseItem> add_item(std::shared_ptr<BaseItem> item);
    // The record drops the id's first occurrence, the player its objects of that class; nothing
    // is rebuilt until `update_items_effects`.
    void remove_item(int id);
    template <typename T>
    void remove_item() {
        remove_item(item_id_v<T>);
    }
    // Rebuilds everything the items change: weapons, companions and item objects.
    void update_items_effects();
    void add_temp_alteration_icon(BaseItem& item, double duration);
    void use_activable_item();
    void use_single_use_item();

    // Movement states: "Idle", "Move", "Dash".
    void _set_move_state(std::string_view new_state);

    // Actions on input: dashes, interaction, bombs and items.
    Vec2 get_dash_direction() const { return dash_direction_; }
    Interactable* get_interactable_object() const { return interactable_object_.get(); }
    int get_interaction_pressed_count() const { return interaction_pressed_count_; }
    // To the point mirrored through the arena's centre, through the teleport animation.
    void teleport_to_opposite_side();
    void _on_dash_timer_timeout();
    void _on_dash_restore_timer_timeout();
    void _on_bomb_drop_timer_timeout();
    void _on_continious_interaction_timer_timeout();
    void _on_hit_box_area_entered(Area& area);
    void _on_hit_box_area_exited(Area& area);

    // Damage taken. True when the hit landed (not dropped, evaded nor blocked): payments in hearts
    // buy nothing otherwise.
    bool hurt(int damage, HurtFlags flags = {});
    void use_revive();
    void start_invulnerability(double seconds);
    void start_invincibility(double seconds);
    void start_temporary_ghost(double seconds);

    // Damage dealt.
    void hurt_enemy(int base_damage, Enemy& enemy, bool force_bleeding = false);
    void _on_modular_weapon_damaged(Node2D& target, int amount);
    void _on_bomb_weapon_damaged(Node2D& target, int amount);
    void _on_projectile_shoot();

    // The drone zones the player stands in: boosted while there is at least one.
    void enable_drone_boost();
    void disable_drone_boost();
    // A companion joins this player; anything else is dropped.
    void add_assist(std::unique_ptr<Node2D> assist);
    // The record's heals, which also reset the vampire's drain.
    void fill_half_red_heart();
    void fill_red_heart();
    void fill_all_red_hearts();
    void add_max_red_heart();
    void add_coins(int amount);

    void _on_invulnerability_timer_timeout();
    void _on_temp_ghost_timer_timeout();
    void _on_hit_box_body_entered(PhysicsBody& body);
    void _on_hit_box_body_exited(PhysicsBody& body);
    void start_poison_puddle_timer();
    void _on_poison_puddle_timer_timeout();

protected:
    void ready() override;
    void process(double delta) override;
    void physics_process(double delta) override;
    void input(const InputEvent& event) override;

private:
    void build_parts();
    void update_life();
    void update_dashes();
    void move_and_fire(double delta);
    Vec2 read_vector(std::string_view negative_x, std::string_view positive_x, std::string_view negative_y,
                     std::string_view positive_y, int device, bool is_first_player) const;
    Vec2 aim_assist(Vec2 aim);
    void face(Vec2 direction);
    void rotate_holders(Vec2 direction);
    void update_body_picture();
    void update_ghost_picture();
    void update_light();
    void set_weapon_picture();

    void dash();
    void dash_step(double delta);
    void place_afterimage();
    void teleport_to(Vec2 position);
    void _on_anim_tree_animation_finished(const std::string& animation);
    void interact();
    void take_interactable(Interactable& interactable);
    void try_drop_bomb();
    bool is_action_held(std::string_view action, bool shared_for_first_player) const;

    template <typename T, typename Hook>
    T fold(T initial, Hook hook);
    template <typename Hook>
    bool first_flag(Hook hook);
    void apply_items();
    void add_drone_boost_homing();
    void remove_drone_boost_homing();
    void update_alteration_icons();
    void float_text(const std::string& text);
    void hurt_by_first_listed_enemy();
    void spawn_hit_companions(const Enemy& enemy);

    // Parts the player reaches by name.
    Node2D* weapon_holder_ = nullptr;
    Node2D* extra_holder_ = nullptr;
    ModularWeapon* main_weapon_ = nullptr;
    ModularWeapon* ghost_weapon_ = nullptr;
    ModularWeapon* extra_weapon_ = nullptr;
    ModularWeapon* bomb_weapon_ = nullptr;
    Sprite* weapon_picture_ = nullptr;
    Sprite* extra_picture_ = nullptr;
    Sprite* character_ = nullptr;
    PlayerAnimTree* anim_tree_ = nullptr;
    AlterationsContainer* alterations_ = nullptr;
    Timer* dash_restore_timer_ = nullptr;
    Timer* dash_timer_ = nullptr;
    Timer* bomb_drop_timer_ = nullptr;
    Timer* continious_interaction_timer_ = nullptr;
    Timer* invulnerability_timer_ = nullptr;
    Timer* temp_ghost_timer_ = nullptr;
    Particles* dust_walk_ = nullptr;
    PointLight* light_ = nullptr;
    Area* hit_box_ = nullptr;
    Node2D* assists_ = nullptr;

    std::vector<WeakRef<Enemy>> enemies_in_collision_;
    uint64_t last_gem_spawn_ticks_msec_ = 0;
    uint64_t last_vampire_bat_spawn_ticks_msec_ = 0;
    Vec2 movement_direction_;
    Vec2 dash_direction_;
    WeakRef<Interactable> interactable_object_;
    int interaction_pressed_count_ = 0;
    double previous_flame_trail_delta_ = 0.0;
    Vec2 teleport_target_;
    bool teleport_pending_ = false;
    Vec2 shooting_direction_;
    std::string move_state_;
    bool was_alive_ = true;
    bool is_invulnerable_ = false;
    bool is_invincible_ = false;
    bool is_temp_ghost_ = false;
    bool has_drone_boost_ = false;
    // The homing motion the drone boost added to the main weapon; gone with a rebuild.
    std::weak_ptr<ProjectileMotion> drone_boost_homing_;
    int drone_zone_count_ = 0;
    bool can_toggle_spectral_enemies_ = false;
    std::vector<std::shared_ptr<BaseItem>> items_;
    WeakRef<Battlefield> battlefield_;
};

}  // namespace qv
