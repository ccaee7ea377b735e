#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battlefield/room_dialogs.hpp"
#include "engine/core/rect2.hpp"
#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/pause_hold.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"
#include "services/game_state_enums.hpp"
#include "services/rooms.hpp"

namespace qv {

class ArenaBackground;
class BattlefieldHud;
class BaseFollowAssist;
class Door;
class Enemy;
class GameOver;
class Label;
class Particles;
class Player;
class ShakeCamera;
struct RewardChoice;
class Timer;
class Tween;
template <typename T>
class Handoff;

// How the enemies of a room are split: the first group placed at the start, then waves of
// `wave_size` (0: no waves).
struct GameState;

struct WavePlan {
    size_t first_group = 0;
    size_t wave_size = 0;

    static WavePlan make(GameMode mode, bool has_boss, size_t enemy_count);
    // How many of the pending enemies the next wave takes.
    static size_t next_wave_count(size_t pending, size_t wave_size);
};

// The souls one death pays before the duplication doubling; the last death of a boss room pays
// thirty times as much.
int64_t souls_for_death(const GameState& state, bool last_of_boss_room);

// A floating text over a player or object.
void float_text_over(Node2D& target, const std::string& key, double seconds = 0.8);

// The arena of one room, built from the saved state alone each time the players enter a room,
// and found by its users as their ancestor named "Battlefield". It places the players, the
// enemies in their waves and the obstacles, adds what others create to its layers, answers the
// arena's queries, pays souls for each death and ends the battle once.
class Battlefield : public Node2D {
public:
    static constexpr double ENEMY_ATTRACTION_STRENGTH = 1.3;
    static constexpr double PLAYER_ATTRACTION_STRENGTH = 1.6;
    static constexpr double ENEMY_ATTRACTION_CAP = 2.5;
    static constexpr double ATTRACTION_RANGE = 400.0;
    static constexpr float RANDOM_POSITION_MARGIN = 30.0f;
    static constexpr double RANDOM_POSITION_CLEARANCE = 80.0;
    // Redraws are bounded: past this many the last candidate stands.
    static constexpr int MAX_RANDOM_DRAWS = 200;
    static constexpr int SPAWN_POSITION_DRAWS = 10;
    static constexpr double DUPLICATE_CLEARANCE = 64.0;
    static constexpr double SPAWN_WARNING_SECONDS = 0.8;
    static constexpr float SPAWN_WARNING_RADIUS = 65.0f;
    static constexpr int MAX_OBSTACLES = 6;
    static constexpr float OBSTACLE_MARGIN = 50.0f;
    static constexpr double OBSTACLE_REWARD_CLEARANCE = 150.0;
    static constexpr double OBSTACLE_CLEARANCE = 40.0;
    static constexpr double BOSS_BANNER_SECONDS = 2.7;
    static constexpr double UNLOCK_FADE_SECONDS = 0.4;
    static constexpr double UNLOCK_HOLD_SECONDS = 3.0;
    static constexpr double SPAWN_WAVE_PERIOD = 20.0;
    static constexpr double ALTERNATING_ITEMS_PERIOD = 2.0;
    static constexpr double FIRST_RUN_REACTION_DELAY = 1.0;
    static constexpr double FIRST_RUN_REACTION_SECONDS = 1.6;
    // Leaving: the camera's move onto a door or the last fall, the end-of-run panel's fades and
    // hold, and how long "reset" is held to restart the run.
    static constexpr double LEAVING_ZOOM = 2.0;
    static constexpr double LEAVING_CAMERA_SECONDS = 0.5;
    static constexpr double PANEL_FADE_IN_SECONDS = 1.0;
    static constexpr double PANEL_HOLD_SECONDS = 2.0;
    static constexpr double PANEL_FADE_OUT_SECONDS = 1.0;
    static constexpr double RESET_HOLD_SECONDS = 1.5;
    static constexpr double RESET_FIRED = -999.0;

    // The arena layout, in the arena's own coordinates.
    static constexpr Rect2 RESERVED_AREA{756.0f, 258.0f, 188.0f, 110.0f};
    static constexpr Rect2 LAYOUT_ARENA_BORDERS{110.0f, 200.0f, 1480.0f, 760.0f};
    static constexpr Rect2 LAYOUT_SPAWN_AREA{230.0f, 260.0f, 1240.0f, 400.0f};
    static constexpr Vec2 LAYOUT_REWARDS_POSITION{850.0f, 560.0f};
    static constexpr Vec2 LAYOUT_PLAYERS_INITIAL_POSITION{850.0f, 840.0f};
    static constexpr Vec2 LAYOUT_VIEW_SIZE{1700.0f, 960.0f};
    // The two doors in the top wall.
    static constexpr std::array<Vec2, 2> DOOR_POSITIONS{Vec2{520.0f, 190.0f}, Vec2{1180.0f, 190.0f}};

    // A room runs its start when placed; a bare arena only answers queries and hub signals.
    enum class Start { room, bare };

    // A door of the arena: what the end of the battle needs of it.
    struct DoorSlot {
        RoomType type = RoomType::none;
        DoorProtection protection = DoorProtection::none;
        bool visible = false;
        bool usable = false;
        WeakRef<Door> node;
    };

    explicit Battlefield(Start start = Start::room);
    ~Battlefield() override;

    Vec2 players_initial_position = LAYOUT_PLAYERS_INITIAL_POSITION;
    Vec2 rewards_position = LAYOUT_REWARDS_POSITION;
    Rect2 spawn_area = LAYOUT_SPAWN_AREA;
    Rect2 arena_borders = LAYOUT_ARENA_BORDERS;
    bool is_battle_finished = false;
    // Freed entries stay listed: every reader tests them.
    std::vector<WeakRef<Player>> players;
    std::vector<WeakRef<Enemy>> enemies;
    std::vector<WeakRef<Node2D>> decoys;
    std::array<DoorSlot, 2> doors;
    // The dialogs the hub's requests open, bound to the asking player and added here.
    RoomDialogs dialogs = RoomDialogs::built();

    // Queries.
    Vec2 get_center_position() const { return arena_borders.get_center(); }
    // A free point inside the arena, away from the players (and the enemies) when asked.
    Vec2 get_random_position(bool allow_player_pos = true, bool allow_enemy_pos = true) const;
    Vec2 get_enemy_attraction(Vec2 position) const;
    Vec2 get_player_attraction(Vec2 position) const;
    // Squirrels fighting for the enemies: none until the squirrel companion exists.
    std::vector<Node2D*> get_enemy_squirrels() const { return {}; }
    void toggle_spectral_enemies();

    // An enemy (and maybe its spectral double) at a seeded point of the spawn area; with the
    // animation it shows a warning circle first and enters 0.8 s later.
    void add_enemy(std::unique_ptr<Enemy> enemy, bool with_spawn_animation = false);

    // Layers.
    Node2D& entities() const { return *entities_; }
    Node2D& effects_above() const { return *effects_above_; }
    Node2D& effects_below() const { return *effects_below_; }
    Node2D& projectiles() const { return *projectiles_; }
    ShakeCamera& camera() const { return *camera_; }

    // What the room shows.
    const std::string& get_background_key() const { return background_key_; }
    const std::string& get_level_label() const;
    const std::string& get_boss_banner_name() const;
    bool is_boss_banner_visible() const;
    bool is_boss_bar_visible() const;
    bool is_glitch_visible() const { return glitch_visible_; }
    // The weather of the floor: "rain", "leaves", "snow", "lights", "embers" or "".
    const std::string& get_weather() const { return weather_; }
    // The named boss announced in this room, which marks the ending reached.
    const std::string& get_ending_name() const { return ending_name_; }
    const std::vector<WeakRef<Enemy>>& get_bosses() const { return bosses_; }
    size_t get_pending_enemy_count() const { return next_wave_enemies_.size(); }
    size_t get_wave_size() const { return wave_nb_spawn_enemies_; }
    // The unlock banner's key now showing, or "".
    const std::string& get_unlock_banner_key() const { return unlock_showing_; }
    Node2D* get_reward() const { return reward_.get(); }
    bool is_hud_visible() const;
    BattlefieldHud& hud() const { return *hud_; }
    GameOver& game_over_panel() const { return *game_over_; }
    // A door was taken, the run ended or restarted: nothing else leaves this room.
    bool is_leaving() const { return is_leaving_; }
    double get_reset_key_press_duration() const { return reset_key_press_duration_; }

    // Hub handlers.
    void _create_projectile(Handoff<Node2D>& projectile);
    void _create_effect(Handoff<Node2D>& effect, Vec2 start_position, bool above, bool use_ysort);
    void _add_follow_assist(Handoff<BaseFollowAssist>& assist);
    void _remove_follow_assists(Player& player);
    void _on_add_enemy_attraction_point(Vec2 point) { enemy_attraction_points_.push_back(point); }
    void _on_remove_enemy_attraction_point(Vec2 point);
    void _on_add_player_attraction_point(Vec2 point) { player_attraction_points_.push_back(point); }
    void _on_remove_player_attraction_point(Vec2 point);
    void _fill_all_red_hearts();
    void _hurt_all_players_except(const std::vector<Player*>& spared);
    void _destroy_all_enemy_projectiles();
    void _player_hurted();
    void _enable_glitch() { glitch_visible_ = true; }
    void _shake_screen(double min_duration);
    void _on_alterning_items_timer_timeout();
    // A door gave way (nullptr: the right one): the run moves on, once per room.
    void _anim_open_door(Door* door);
    void _reroll_all_doors();
    void _player_death(Vec2 position);
    void _finish_run();
    void _game_over(Vec2 position);
    void _quit_run(bool is_game_over, Vec2 zoom_position);
    bool _has_alive_player() const;
    void _open_dialog(RoomDialog dialog, Player* player);

    // The room's own flow.
    void _enemy_death(Vec2 position, Enemy& enemy);
    void _finish_battle(bool show_animation = true);
    void _unlock_challenge(const std::string& key);
    void _unlock_challenges(const std::vector<std::string>& keys);
    void _on_machine_bombed();
    void _on_statue_bombed();
    void _spawn_next_wave_enemies();
    // The heads-up display's refresh, with its challenges.
    void _update_battlefield_ui();
    void _update_boss_health_bar();
    void _on_boss_hit_points_changed(int hit_points, int max_hit_points);
    // The doors as the saved state names them.
    void _init_doors();

protected:
    void enter_tree() override;
    void ready() override;
    void process(double delta) override;

private:
    void build_layout();
    void connect_hub();
    void connect_room();
    void start_room();
    void init_level_number();
    void hide_hud();
    void restart_run();
    std::shared_ptr<Tween> zoom_camera_to(Vec2 position, bool while_paused);
    void place_players();
    void start_weather();
    void add_obstacles_and_enemies();
    void add_obstacles();
    void register_boss_pair(Enemy& boss);
    Vec2 random_enemy_spawn_position(const Vec2* avoid);
    void add_enemy_to_battlefield(std::unique_ptr<Enemy> enemy, Vec2 position, bool with_spawn_animation,
                                  std::unique_ptr<Enemy> duplicate, Vec2 duplicate_position);
    std::vector<std::string> end_of_battle_challenges();
    void place_reward(const RewardChoice& choice);

    Task rain_();
    Task boss_banner_(std::string name);
    Task spawn_with_warning_(WeakRef<Enemy> enemy, std::unique_ptr<Enemy> duplicate, Vec2 duplicate_position);
    Task enemy_death_(WeakRef<Enemy> dead);
    Task show_unlock_banners_();
    Task first_run_reaction_();
    Task leave_through_door_(RoomType door_type, Vec2 door_position);
    Task quit_run_(bool is_game_over, Vec2 zoom_position);

    Start start_;
    Node2D* entities_ = nullptr;
    Node2D* effects_above_ = nullptr;
    Node2D* effects_below_ = nullptr;
    Node2D* projectiles_ = nullptr;
    ArenaBackground* background_ = nullptr;
    ShakeCamera* camera_ = nullptr;
    std::unique_ptr<ShakeCamera> detached_camera_;
    BattlefieldHud* hud_ = nullptr;
    Label* level_label_ = nullptr;
    Label* boss_name_ = nullptr;
    Node2D* unlock_ = nullptr;
    Label* unlock_label_ = nullptr;
    Node2D* damage_flash_ = nullptr;
    Timer* rain_timer_ = nullptr;
    Timer* spawn_wave_timer_ = nullptr;
    Timer* alterning_items_timer_ = nullptr;
    Particles* weather_particles_ = nullptr;
    GameOver* game_over_ = nullptr;

    std::string background_key_;
    std::string weather_;
    std::string ending_name_;
    bool glitch_visible_ = false;
    std::vector<std::unique_ptr<Enemy>> next_wave_enemies_;
    // Listed enemies behind their warning circles, not yet in the arena.
    std::vector<std::unique_ptr<Enemy>> waiting_enemies_;
    std::vector<WeakRef<Enemy>> bosses_;
    size_t wave_nb_spawn_enemies_ = 0;
    int next_spectral_pair_id_ = 1;
    std::vector<Vec2> enemy_attraction_points_;
    std::vector<Vec2> player_attraction_points_;
    std::vector<Vec2> obstacle_positions_;
    std::deque<std::string> unlock_queue_;
    std::string unlock_showing_;
    bool unlock_running_ = false;
    PauseHold banner_pause_;
    WeakRef<Node2D> reward_;
    bool is_leaving_ = false;
    PauseHold quit_pause_;
    double reset_key_press_duration_ = 0.0;
    std::shared_ptr<Tween> leaving_tween_;
    std::shared_ptr<Tween> panel_tween_;
};

}  // namespace qv
