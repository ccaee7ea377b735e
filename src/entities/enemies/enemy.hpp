#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/scene/signal.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"
#include "entities/enemies/enemy_hit.hpp"
#include "entities/enemies/enemy_pattern.hpp"

namespace qv {

class AnimationPlayer;
class Battlefield;
class EnemyAnimTree;
class Label;
class Material;
class ModularWeapon;
class Node2D;
class Player;
class Sprite;
class Timer;

// The base of every enemy and boss: a body that walks a cyclic list of timed steps, fires its
// weapons through a library of attacks, takes damage with its statuses and damage over time,
// passes through its phases and dies. A concrete enemy sets its numbers and appends its steps in
// its constructor, starts its extras in `_on_placement` and changes itself in `_on_new_phase`.
class Enemy : public CharacterBody {
public:
    static constexpr std::string_view IDLE = "Idle";
    static constexpr std::string_view MOVE = "Move";
    static constexpr std::string_view CHARGE = "Charge";
    static constexpr std::string_view DEAD = "Dead";

    static constexpr int POISON_STACK_LIMIT = 10;
    static constexpr int FIRE_STACK_LIMIT = 5;
    static constexpr int BLEEDING_STACK_LIMIT = 15;
    static constexpr int MAX_DAMAGE_NUMBERS = 15;
    static constexpr double DOT_PERIOD = 1.0;
    static constexpr double CONFUSION_DURATION = 3.0;
    static constexpr double CONFUSION_RESISTANCE_DURATION = 6.0;
    static constexpr double SLOW_DOWN_DURATION = 3.0;
    static constexpr double SLOW_DOWN_RESISTANCE_DURATION = 6.0;
    static constexpr double POISON_PUDDLE_PERIOD = 1.0;
    static constexpr double DEATH_DURATION = 0.3;
    static constexpr double SLOWED_DOWN_SPEED_FACTOR = 0.4;
    static constexpr double ATTRACTION_SPEED = 100.0;

    // Damage number colours by cause.
    static constexpr Color HIT_COLOR{1.0f, 1.0f, 1.0f};
    static constexpr Color CRITICAL_COLOR{0.855f, 0.647f, 0.125f};
    static constexpr Color POISON_COLOR{0.196f, 0.804f, 0.196f};
    static constexpr Color FIRE_COLOR{1.0f, 0.549f, 0.0f};
    static constexpr Color BLEEDING_COLOR{1.0f, 0.2f, 0.2f};

    // Scenes the library places, by asset path.
    static constexpr const char* DUST_DEATH_EFFECT = "effects/DustDeathEffect";
    static constexpr const char* BATTLE_END_DUST_EFFECT = "effects/BattleEndDustEffect";
    static constexpr const char* CIRCLE_WARNING_EFFECT = "effects/CircleWarningEffect";
    static constexpr const char* INVERTED_CIRCLE_WARNING_EFFECT = "effects/InvertedCircleWarningEffect";
    static constexpr const char* LINE_WARNING_EFFECT = "effects/LineWarningEffect";
    static constexpr const char* BLACK_HOLE = "effects/BlackHole";
    static constexpr const char* POISON_PUDDLE = "effects/PoisonPuddle";
    static constexpr const char* SHIELD_ASSIST = "entities/assists/ShieldAssist";
    static constexpr const char* LASER_BALL_ASSIST = "entities/assists/LaserBallAssist";
    static constexpr const char* FLAIL_ASSIST = "entities/assists/FlailAssist";
    static constexpr const char* EXPLODING_SQUIRREL_ASSIST = "entities/assists/ExplodingSquirrelAssist";
    static constexpr const char* DRONE_ASSIST = "entities/assists/DroneAssist";
    static constexpr const char* SKULLFLAME_ASSIST = "entities/assists/SkullflameAssist";

    Enemy();
    ~Enemy() override;

    // Settings of the enemy's kind.
    std::string boss_name;
    int speed = 50;
    int charge_speed = 350;
    // Half hearts a player loses on contact or per hit of this enemy's weapons.
    int damage = 1;
    // Scaled once at placement.
    int max_hit_points = 600;
    bool animate_when_idle = false;
    bool accept_obstacles = true;
    // The scene path the enemy was made from, when it was; a spectral double is made from it.
    std::string definition;

    // A frozen preview in a boss-rush choice: walks in place facing right, runs no step.
    bool is_preview = false;
    int hit_points = 600;
    std::vector<int> _poison_stack;
    std::vector<int> _fire_stack;
    std::vector<int> _bleeding_stack;
    bool confused = false;
    bool slowed_down = false;
    bool virused = false;
    bool is_spectral = false;
    int spectral_pair_id = 0;
    bool is_spectral_duplicate = false;
    int _nb_phases = 1;
    int _previous_phase = 1;
    int _current_phase = 1;
    std::vector<EnemyPattern> _patterns;
    std::vector<EnemyPattern> _new_patterns;
    size_t _current_pattern_idx = 0;

    // After every damage that leaves hit points, at a phase change (with 1) and at death (with 0).
    Signal<int, int> hit_points_changed;
    Signal<bool> spectral_changed;

    // The look: a sheet of 4, 6 or 8 frames.
    void set_look(const std::string& picture, int frames);
    const std::string& get_move_state() const { return move_state_; }
    Vec2 get_movement_direction() const { return movement_direction_; }
    Vec2 get_charge_direction() const { return charge_direction_; }
    Vec2 get_aleatory_position() const { return _aleatory_position; }
    bool is_invulnerable() const { return invulnerable_; }
    bool is_dying() const { return dying_; }

    void set_spectral(bool value);
    void play_appear_animation();
    void play_disappear_animation();
    void look_left();
    void look_right();
    bool is_looking_left() const;
    Vec2 get_ground_touch_position() const;
    Battlefield* _get_battlefield();
    // The fields a spectral double takes from its original before placement.
    void copy_definition_from(const Enemy& original);

    // The only way damage reaches an enemy.
    virtual void hurt(const EnemyHit& hit);

    ModularWeapon& get_main_weapon() const { return *main_weapon_; }
    // An extra weapon by name (a child of the enemy), or nullptr.
    ModularWeapon* get_weapon(std::string_view name) const;
    // Gives an extra weapon to the enemy, its hits wired like the main weapon's.
    ModularWeapon* add_weapon(std::unique_ptr<ModularWeapon> weapon);
    ModularWeapon* get_long_fire_weapon() const { return long_fire_weapon_.get(); }
    Vec2 get_long_fire_direction() const { return long_fire_direction_; }
    Sprite& get_sprite() const { return *sprite_; }
    EnemyAnimTree& get_anim_tree() const { return *anim_tree_; }
    Node2D& get_assists() const { return *assists_; }
    // Poisonous enemies start it at placement.
    Timer& get_poison_puddle_timer() const { return *poison_puddle_timer_; }

    // Handlers wired in the enemy's scene.
    void _on_pattern_timer_timeout();
    void _on_dot_timer_timeout();
    void _on_confusion_timer_timeout();
    void _on_slow_down_timer_timeout();
    void _on_modular_weapon_damaged(Node2D& target, int amount);
    void _on_poison_puddle_timer_timeout();
    void _on_battle_end();

    // Step constructors.
    EnemyPattern _move_pattern(double min_duration, double max_duration, EnemyPattern::Action on_start = {},
                               EnemyPattern::Action on_end = {});
    EnemyPattern _wait_pattern(double duration, EnemyPattern::Action on_start = {}, EnemyPattern::Action on_end = {},
                               bool ignore_attraction = false);

    // Direction queries: a unit vector or zero.
    Vec2 _dont_move();
    Vec2 _get_up_direction();
    Vec2 _get_down_direction();
    Vec2 _get_direction_to_nearest_player();
    Vec2 _get_direction_opposite_to_nearest_player();
    Vec2 _get_direction_to_center(Vec2 adjustment = {});
    Vec2 _get_direction_to_aleatory_position();

    // Targets and arena points.
    Vec2 _get_aleatory_position();
    Vec2 _get_nearest_player_or_decoy_position();
    Rect2 _get_area_borders();
    Vec2 _get_center_position();
    Vec2 _get_top_position();
    Vec2 _get_bottom_position();
    Vec2 _get_left_position();
    Vec2 _get_right_position();
    Vec2 _get_top_left_position();
    Vec2 _get_top_right_position();
    Vec2 _get_bottom_left_position();
    Vec2 _get_bottom_right_position();
    Vec2 _get_random_position(bool allow_player_pos = true);
    Vec2 _get_random_side_position(bool allow_player_pos = true);

    // Single shots.
    void _shoot_nearest_player(ModularWeapon* weapon = nullptr);
    void _bomb_nearest_player(ModularWeapon* weapon = nullptr);

    // Teleports.
    void _teleport_to(Vec2 point, double warning_radius = 65.0, bool force_look_left = false,
                      bool force_look_right = false);
    void _teleport_aleatory();
    void _teleport_aleatory_on_side_with_big_warning();
    void _teleport_to_nearest_player(double warning_radius = 65.0);
    void _teleport_to_nearest_player_with_big_warning();
    void _teleport_to_center(double warning_radius = 65.0);
    void _teleport_to_center_with_big_warning();
    void _teleport_to_top();
    void _teleport_to_bottom();
    void _teleport_to_left();
    void _teleport_to_top_left();
    void _teleport_to_bottom_left();
    void _teleport_to_right();
    void _teleport_to_top_right();
    void _teleport_to_bottom_right();

    // Zones, mines and hazards.
    void _create_holed_zone(Vec2 point);
    void _detonate_landmines();
    void _add_black_hole(Vec2 point);

    // Charges.
    void _charge();
    void _stop_charge();

    // Invulnerability.
    void _start_invulnerability();
    void _stop_invulnerability();

    // Companions.
    void _add_shield_assists();
    void _add_laser_balls_assist();
    void _add_flail_assist();
    void _remove_assists();
    void _add_squirrels(int number = 6);
    void _add_drones_at_random(int number = 1);
    void _add_moving_skullflame_on_top_left(double speed_factor = 1.0);
    void _add_moving_skullflame_on_top_right(double speed_factor = 1.0);
    void _add_skullflames_on_left(bool aim_player = false);
    void _add_aiming_skullflames_on_left();
    void _add_skullflames_at_random(int number = 10, bool shoot_player = false);

    // Fans, staircases and continuous fire.
    void _fire_angle(int number = 10, bool reverse_at_middle = false, ModularWeapon* weapon = nullptr,
                     Vec2 direction = {0, -1}, double wait_time = 0.1);
    void _fire_reverse_angle(int number = 30, ModularWeapon* weapon = nullptr, Vec2 direction = {0, -1},
                             double wait_time = 0.1);
    void _fire_stairs(int number = 10, ModularWeapon* weapon = nullptr, Vec2 direction = {0, -1},
                      double wait_time = 0.1);
    void _long_fire(ModularWeapon* weapon = nullptr, double duration = 5.0, bool reverse_at_middle = false,
                    Vec2 initial_direction = {0, -1}, double warning_duration = 0.9, bool auto_rotation = true,
                    double rotation_speed = 0.7);

    // Summons, by asset path.
    void _add_enemy(std::string_view scene);
    void _add_enemy_instance(std::unique_ptr<Enemy> enemy);

    // The angle of each shot of a fan, in firing order.
    static std::vector<double> fan_angles(int number, bool reverse_at_middle);

protected:
    void ready() override;
    void process(double delta) override;

    // Hooks for the concrete enemies; the base does nothing.
    // Extras started at placement (not for previews).
    virtual void _on_placement() {}
    virtual void _on_new_phase(int /*phase_number*/) {}

    void _set_move_state(std::string_view new_state);

    // The wander point; zero is none.
    Vec2 _aleatory_position;

private:
    void start_current_step();
    void frame_step(double delta);
    void drive_long_fire(double delta);
    void refresh_spectral_look();
    void set_enemy_layer_deferred();
    bool belongs_on_enemy_layer() const;
    void refresh_status_icons();
    void layout_status_icons();
    void add_to_stack(std::vector<int>& stack, int amount, int limit);
    void _apply_damage(Player* player, int amount, Color color);
    void show_damage_number(Player* player, int amount, Color color);
    void become_virused();
    void announce_death();
    void place_effect(const char* path, Vec2 position, bool above);
    void place_particles(const char* path, Vec2 position, bool while_paused, double lifetime);
    void add_follow_assist(const char* path, Vec2 position);
    void add_orbit_assist(const char* path);
    void play_explosion(double volume_offset_db, double pitch);
    void show_circle_warning(Vec2 position, double radius);
    void show_line_warning(Vec2 position, Vec2 direction);
    ModularWeapon& weapon_or_main(ModularWeapon* weapon) const { return weapon ? *weapon : *main_weapon_; }

    Task teleport_task(Vec2 point, double warning_radius, bool force_look_left, bool force_look_right);
    Task fire_angle_task(int number, bool reverse_at_middle, WeakRef<ModularWeapon> weapon, Vec2 direction,
                         double wait_time);
    Task fire_stairs_task(int number, WeakRef<ModularWeapon> weapon, Vec2 direction, double wait_time);
    Task long_fire_task(double duration, bool reverse_at_middle);
    Task long_fire_warning_task(double warning_duration);
    Task shield_assists_task();
    Task moving_skullflame_task(bool from_left, double speed_factor);
    Task skullflames_on_left_task(bool aim_player);
    Task phase_change_task();
    Task boss_death_task();
    Task death_task();
    Task leave_battle_task();

    ModularWeapon* main_weapon_ = nullptr;
    Sprite* sprite_ = nullptr;
    Node2D* shadow_ = nullptr;
    EnemyAnimTree* anim_tree_ = nullptr;
    AnimationPlayer* blink_anim_ = nullptr;
    Timer* pattern_timer_ = nullptr;
    Timer* dot_timer_ = nullptr;
    Timer* confusion_timer_ = nullptr;
    Timer* confusion_resistant_timer_ = nullptr;
    Timer* slow_down_timer_ = nullptr;
    Timer* slow_down_resistant_timer_ = nullptr;
    Timer* poison_puddle_timer_ = nullptr;
    Node2D* alterations_ = nullptr;
    Sprite* poison_icon_ = nullptr;
    Sprite* fire_icon_ = nullptr;
    Sprite* bleeding_icon_ = nullptr;
    Label* poison_label_ = nullptr;
    Label* fire_label_ = nullptr;
    Label* bleeding_label_ = nullptr;
    Sprite* confused_icon_ = nullptr;
    Sprite* slowed_down_icon_ = nullptr;
    Sprite* virused_icon_ = nullptr;
    Node2D* assists_ = nullptr;
    std::shared_ptr<Material> normal_material_;
    std::shared_ptr<Material> spectral_material_;
    WeakRef<Battlefield> battlefield_;

    std::string move_state_ = std::string(IDLE);
    Vec2 movement_direction_;
    Vec2 charge_direction_;
    bool placed_ = false;
    bool invulnerable_ = false;
    bool dying_ = false;
    bool death_announced_ = false;
    int base_max_hit_points_ = 600;

    // The continuous fire: one slot per enemy; a newer fire takes it over.
    WeakRef<ModularWeapon> long_fire_weapon_;
    Vec2 long_fire_direction_;
    bool long_fire_reversed_ = false;
    bool long_fire_warning_ended_ = false;
    bool long_fire_auto_rotation_ = true;
    double long_fire_rotation_speed_ = 0.7;

    // Fades run in the frame step: the sprite's tint and companions on their way out.
    void advance_fades(double delta);
    Color tint_from_;
    Color tint_to_{1.0f, 1.0f, 1.0f, 1.0f};
    double tint_time_ = 0.0;
    double tint_duration_ = 0.0;
    struct Fading {
        WeakRef<Node2D> node;
        double time_left;
    };
    std::vector<Fading> fading_assists_;
    void fade_tint_to(Color target, double seconds);
};

}  // namespace qv
