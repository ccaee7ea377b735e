// The room's start: players, music, enemies in their waves, obstacles, the boss banner and the
// weather, all from the saved state.

#include <algorithm>
#include <utility>

#include "battlefield/arena_background.hpp"
#include "battlefield/hud/battlefield_hud.hpp"
#include "battlefield/hud/health_bar.hpp"
#include "battlefield/battlefield.hpp"
#include "battlefield/objects/door.hpp"
#include "battlefield/obstacles.hpp"
#include "battlefield/room_music.hpp"
#include "battlefield/spectral_duplication.hpp"
#include "effects/text_effect.hpp"
#include "engine/core/format.hpp"
#include "engine/core/rng.hpp"
#include "engine/i18n/translation_server.hpp"
#include "engine/platform/os.hpp"
#include "engine/render/label.hpp"
#include "engine/render/particles.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "engine/scene/tween.hpp"
#include "engine/render/canvas.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/enemies.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/scene_transition.hpp"
#include "services/services.hpp"

namespace qv {
namespace {

// Seconds before the first drop; later gaps are drawn at random in rain_.
constexpr double FIRST_RAIN_DELAY = 0.5;

// The level numbers count only in the normal game mode; level 40 in another mode gets the music of
// its room type.
bool is_final_boss_level(const GameState& state) {
    return state.game_mode == GameMode::normal && (state.level == 40 || state.level == 50 || state.level == 60);
}

// Makes the particles for a floor and writes the weather's name to the caller's string. Floors
// without a case return null and leave the name untouched. Rain on floor 1 is not here, since
// start_weather makes it from single drops.
std::unique_ptr<Particles> weather_particles(int64_t floor, std::string& name) {
    auto particles = make_node<Particles>();
    particles->set_name("Weather");
    // These settings suit something falling from a band near the top. The cases below override
    // them where the weather hangs in the room or rises.
    particles->set_emission_shape(EmissionShape::box);
    particles->set_emission_box_extents({900.0f, 20.0f});
    particles->set_position({850.0f, 120.0f});
    particles->set_spread(0.4);
    particles->set_direction({0.0f, 1.0f});
    switch (floor) {
        case 2:
            name = "leaves";
            particles->set_amount(30);
            particles->set_lifetime(9.0);
            particles->set_initial_velocity(60.0f, 110.0f);
            particles->set_gravity({15.0f, 5.0f});
            particles->set_scale_amount(3.0f, 5.0f);
            // Alpha goes from 0 to 0.9 and back to 0 over a particle's life, so leaves neither pop
            // in nor vanish at once. The other weathers fade in the same way.
            particles->set_color_over_life({Color(0.95f, 0.55f, 0.2f, 0.0f), Color(0.9f, 0.45f, 0.15f, 0.9f),
                                            Color(0.7f, 0.3f, 0.1f, 0.0f)});
            return particles;
        case 3:
            name = "snow";
            particles->set_amount(70);
            particles->set_lifetime(10.0);
            particles->set_initial_velocity(50.0f, 90.0f);
            particles->set_gravity({5.0f, 3.0f});
            particles->set_scale_amount(2.0f, 4.0f);
            particles->set_color_over_life({Color(1, 1, 1, 0.0f), Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0.0f)});
            return particles;
        case 4:
            name = "lights";
            // Lights start all over the room, not along its top edge, so both the position and the
            // box are replaced. The wide spread and low speed make them drift instead of stream.
            particles->set_position({850.0f, 580.0f});
            particles->set_emission_box_extents({740.0f, 380.0f});
            particles->set_amount(24);
            particles->set_lifetime(6.0);
            particles->set_direction({0.0f, -1.0f});
            particles->set_spread(3.14);
            particles->set_initial_velocity(5.0f, 20.0f);
            particles->set_scale_amount(3.0f, 6.0f);
            particles->set_color_over_life({Color(0.7f, 0.5f, 1.0f, 0.0f), Color(0.8f, 0.6f, 1.0f, 0.8f),
                                            Color(0.6f, 0.4f, 1.0f, 0.0f)});
            return particles;
        case 6:
            name = "embers";
            // Embers start near the bottom, and y grows downwards, so the direction of -1 sends
            // them up.
            particles->set_position({850.0f, 980.0f});
            particles->set_amount(50);
            particles->set_lifetime(6.0);
            particles->set_direction({0.0f, -1.0f});
            particles->set_initial_velocity(60.0f, 140.0f);
            particles->set_scale_amount(2.0f, 4.0f);
            particles->set_color_over_life({Color(1.0f, 0.8f, 0.3f, 0.0f), Color(1.0f, 0.5f, 0.1f, 0.9f),
                                            Color(0.8f, 0.2f, 0.05f, 0.0f)});
            return particles;
        default: return nullptr;
    }
}

// A drop hitting the floor: a small ring that widens and fades.
class RainDrop : public Node2D {
public:
    RainDrop() { set_name("RainDrop"); }
    // The drop runs itself: progress_ goes from 0 to 1 in half a second, then the node frees
    // itself, so whoever adds one need not keep track of it.
    void ready() override {
        Node2D::ready();
        auto tween = create_tween();
        tween->tween_method(this, [this](double t) { progress_ = t; }, 0.0, 1.0, 0.5);
        tween->tween_callback(this, [this] { queue_free(); });
        tween_ = tween;
    }
    void draw(Canvas& canvas) override {
        const float fade = static_cast<float>(1.0 - progress_);
        // The radius grows from 3 to 17 while the alpha falls to 0: halfway it is 10, with the
        // outer ring at 0.35. The smaller height flattens the ring, as if it lay on the floor.
        const float radius = 3.0f + 14.0f * static_cast<float>(progress_);
        canvas.draw_ellipse({}, {radius, radius * 0.45f}, Color(0.75f, 0.88f, 1.0f, 0.7f * fade), false, 2.0f);
        canvas.draw_ellipse({}, {radius * 0.5f, radius * 0.22f}, Color(0.75f, 0.88f, 1.0f, 0.4f * fade), false, 1.5f);
        // The drop's streak, falling into its ring at the start.
        if (progress_ < 0.2) {
            // Runs from 1 to 0 over the first fifth of the life, a tenth of a second. At progress
            // 0.1 it is 0.5, and the streak spans y -32 to -20; at the end its tip touches the
            // ring's centre.
            const float left = static_cast<float>(1.0 - progress_ / 0.2);
            canvas.draw_line({0.0f, -40.0f * left - 12.0f}, {0.0f, -40.0f * left}, Color(0.8f, 0.9f, 1.0f, 0.6f), 2.0f);
        }
    }

private:
    // Share of the animation done, 0 to 1; the tween writes it and draw reads it.
    double progress_ = 0.0;
    std::shared_ptr<Tween> tween_;
};

}  // namespace

// The text is a child of the target, so it moves with it and is removed with it. It starts 44
// units above the target's origin.
void float_text_over(Node2D& target, const std::string& key, double seconds) {
    auto text = make_node<TextEffect>(key, seconds);
    text->set_position({0.0f, -44.0f});
    target.add_child(std::move(text));
}

// Sets up the room in a fixed order: reset, doors and players first, then music and either a
// finished battle or enemies, and last the weather. Both outcomes therefore find the doors and
// players already in place.
void Battlefield::start_room() {
    GameState& state = game().state;
    // Nothing of an earlier room's tempo or hit count survives into this one.
    OS::set_time_scale(1.0);
    state.nb_player_damages_in_room = 0;
    init_level_number();
    hud_->update_touch_interface();
    _init_doors();
    place_players();

    // A demon who has not been irritated does not fight: the music fades and the battle counts as
    // finished at once, with no enemies added.
    if (state.is_demon_boss_room() && !state.demon_irritated) {
        play_room_music(RoomMusic::fade_out);
        _finish_battle(false);
    } else if (state.is_banker_boss_room()) {
        play_room_music(RoomMusic::boss);
        _update_battlefield_ui();
        add_obstacles_and_enemies();
    } else {
        // Asked before the room type, because a final boss level would otherwise get the ordinary
        // boss track when its room is a boss room.
        if (is_final_boss_level(state)) {
            play_room_music(RoomMusic::final_boss);
        } else if (state.room_type == RoomType::boss || state.room_type == RoomType::newspaper) {
            play_room_music(RoomMusic::boss);
        } else {
            play_room_music(RoomMusic::dungeon);
        }
        const auto& quiet = Rooms::ROOMS_WITHOUT_ENEMIES;
        // Rooms in this list have nothing to fight, so they go straight to the finished state
        // instead of waiting for a last enemy to fall.
        if (std::find(quiet.begin(), quiet.end(), state.room_type) != quiet.end()) {
            _finish_battle(false);
        } else {
            _update_battlefield_ui();
            add_obstacles_and_enemies();
        }
    }
    start_weather();
    const auto& read = state.read_messages;
    // The reaction plays in every room started until the sign's message is among the read ones.
    if (std::find(read.begin(), read.end(), "SIGN_FLOOR_1_MSG") == read.end()) start(first_run_reaction_());
}

// The label shows the true numbers while the artwork repeats, every 6 floors and every 4 rooms.
// Floor 8, room 6 gives variants 2 and 2, so the key is floor2_room2 but the label ends in 8-6.
// Numbers below 1 are raised to 1 first, which keeps the remainders in range.
void Battlefield::init_level_number() {
    const GameState& state = game().state;
    const int64_t floor = std::max<int64_t>(state.get_floor_number(), 1);
    const int64_t room = std::max<int64_t>(state.get_room_number(), 1);
    const int floor_variant = static_cast<int>((floor - 1) % 6 + 1);
    const int room_variant = static_cast<int>((room - 1) % 4 + 1);
    background_key_ = format("floor%s_room%s", floor_variant, room_variant);
    background_->setup(arena_borders, floor_variant, room_variant);
    level_label_->set_text(format("%s %s-%s", TranslationServer::instance().tr("FLOOR"), floor, room));
}

// Places one player per saved record, four at most. The players list keeps the order of the
// records, and leave_through_door_ relies on the same index meaning the same player in both.
void Battlefield::place_players() {
    static constexpr Vec2 ONE[] = {{0, 0}};
    static constexpr Vec2 TWO[] = {{-30, 0}, {30, 0}};
    static constexpr Vec2 MORE[] = {{-30, -60}, {30, -60}, {-30, 0}, {30, 0}};
    std::vector<PlayerState>& records = game().state.players;
    const size_t count = std::min<size_t>(records.size(), 4);
    // Three players take the first three places of MORE: two in the upper row and one at the lower
    // left. With no records the loop simply does not run.
    const Vec2* offsets = count <= 1 ? ONE : (count == 2 ? TWO : MORE);
    for (size_t index = 0; index < count; ++index) {
        auto player = make_node<Player>();
        // Player numbers start at 1, the index at 0.
        player->state = PlayerStateHandle::for_player_number(static_cast<int>(index) + 1);
        player->set_position(players_initial_position + offsets[index]);
        Player* placed = entities_->add_child(std::move(player));
        players.emplace_back(placed);
        PlayerState& record = records[index];
        // One owed heart is paid per room: with 3 remaining, this room gives one and leaves 2. A
        // holder of NoHeartItem gets a shield in its place, and the count goes down either way.
        if (record.regen_hearts_remaining > 0) {
            if (record.has_item(item_id_v<NoHeartItem>)) {
                record.add_shield();
            } else {
                record.fill_red_heart();
            }
            record.regen_hearts_remaining -= 1;
            float_text_over(*placed, "REGEN_ACTIVATED");
        }
    }
}

void Battlefield::start_weather() {
    const int64_t floor = game().state.get_floor_number();
    // Cleared first because a floor without weather leaves the name as it is; it then stays empty.
    weather_.clear();
    if (floor == 1) {
        weather_ = "rain";
        // Rain needs no particles node: the timer paces it, and each drop in rain_ sets the next
        // delay.
        rain_timer_->start(FIRST_RAIN_DELAY);
        return;
    }
    if (auto particles = weather_particles(floor, weather_)) {
        particles->set_emitting(true);
        weather_particles_ = effects_above_->add_child(std::move(particles));
    }
}

Task Battlefield::rain_() {
    auto drop = make_node<RainDrop>();
    drop->set_position(get_random_position());
    effects_below_->add_child(std::move(drop));
    // The timer is started again by hand with a new length, so drops fall at uneven gaps of 0.3 to
    // 1 second. The length comes from the global generator and takes no draw from the game's own
    // random_gen, which places enemies and obstacles.
    rain_timer_->start(global_rng().randf_range(0.3, 1.0));
    co_return;
}

Task Battlefield::first_run_reaction_() {
    co_await wait(FIRST_RUN_REACTION_DELAY);
    // The wait gives time for things to change, so the list and the weak entry are both checked
    // afterwards. If the first player is gone, the text is skipped.
    if (players.empty()) co_return;
    if (Player* first = players.front().get()) float_text_over(*first, "FIRST_RUN_REACTION", FIRST_RUN_REACTION_SECONDS);
}

// Enemies.

void Battlefield::add_obstacles_and_enemies() {
    // Splits the roster into those present from the start and those kept for later waves, adds the
    // first group without warnings, then the obstacles, and last registers the boss.
    GameState& state = game().state;
    const bool has_boss =
        state.room_type == RoomType::boss || state.room_type == RoomType::newspaper || state.room_type == RoomType::bank;
    if (has_boss) hud_->boss_bar().set_visible(true);
    std::vector<std::unique_ptr<Enemy>> roster = qv::enemies().get_random_enemies();
    const WavePlan plan = WavePlan::make(state.game_mode, has_boss, roster.size());
    wave_nb_spawn_enemies_ = plan.wave_size;
    std::vector<std::unique_ptr<Enemy>> first_group;
    for (size_t index = 0; index < roster.size(); ++index) {
        // The roster's order decides who comes first. With 10 enemies and a first group of 4,
        // indices 0 to 3 enter now and 4 to 9 wait in next_wave_enemies_.
        if (index < plan.first_group) {
            first_group.push_back(std::move(roster[index]));
        } else {
            next_wave_enemies_.push_back(std::move(roster[index]));
        }
    }
    bool accept_obstacles = true;
    // One enemy that refuses obstacles keeps them out of the whole room. This is read before the
    // next loop moves the enemies out of the group; later waves have no say.
    for (const auto& enemy : first_group) accept_obstacles = accept_obstacles && enemy->accept_obstacles;
    WeakRef<Enemy> boss;
    for (auto& enemy : first_group) {
        // The boss is the first enemy of the group. A weak reference is taken here because the
        // next line gives the enemy away.
        if (!boss && has_boss) boss = enemy.get();
        add_enemy(std::move(enemy), false);
    }
    if (accept_obstacles) add_obstacles();
    // Must follow the loop: a spectral duplicate of the boss is listed in enemies only once
    // add_enemy has run, and the pair is searched for there.
    if (Enemy* named = boss.get()) register_boss_pair(*named);
}

void Battlefield::add_obstacles() {
    Rng& rng = game().random_gen;
    // Growing by a negative margin shrinks the arena, which keeps obstacle centres away from the
    // walls.
    const Rect2 area = arena_borders.grow(-OBSTACLE_MARGIN);
    const int64_t count = rng.randi_range(0, MAX_OBSTACLES);
    for (int64_t index = 0; index < count; ++index) {
        const int kind = static_cast<int>(rng.randi_range(0, 2));
        Vec2 point;
        // Draws until a point lies outside the reserved area and far enough from the rewards and
        // from earlier obstacles. The number of tries is limited so that a crowded room cannot
        // loop forever; if none fits, the last point drawn is used.
        for (int draw = 0; draw < MAX_RANDOM_DRAWS; ++draw) {
            point.x = static_cast<float>(rng.randf_range(area.position.x, area.end().x));
            point.y = static_cast<float>(rng.randf_range(area.position.y, area.end().y));
            bool fits = !RESERVED_AREA.has_point(point) &&
                        point.distance_squared_to(rewards_position) >= OBSTACLE_REWARD_CLEARANCE * OBSTACLE_REWARD_CLEARANCE;
            for (Vec2 other : obstacle_positions_) {
                // Squared distances are compared with the squared clearance, which spares a root
                // for each pair.
                fits = fits && point.distance_squared_to(other) >= OBSTACLE_CLEARANCE * OBSTACLE_CLEARANCE;
            }
            if (fits) break;
        }
        obstacle_positions_.push_back(point);
        auto obstacle = make_obstacle(kind);
        obstacle->set_position(point);
        entities_->add_child(std::move(obstacle));
    }
}

// Collects the boss and, if it was duplicated, its twin, so that a hit on either one updates the
// shared health bar.
void Battlefield::register_boss_pair(Enemy& boss) {
    bosses_.emplace_back(&boss);
    if (boss.spectral_pair_id > 0) {
        for (const WeakRef<Enemy>& entry : enemies) {
            Enemy* other = entry.get();
            // The boss is already in bosses_ and carries the same pair id, so it is left out here
            // or it would be listed and connected twice.
            if (other && other != &boss && other->spectral_pair_id == boss.spectral_pair_id) bosses_.emplace_back(other);
        }
    }
    for (const WeakRef<Enemy>& entry : bosses_) {
        if (Enemy* registered = entry.get()) {
            registered->hit_points_changed.connect(this, &Battlefield::_on_boss_hit_points_changed);
        }
    }
    // Drawn once by hand, since the signal fires only on a later change and the bar would not yet
    // show the starting hit points.
    _update_boss_health_bar();
    if (!boss.boss_name.empty()) start(boss_banner_(boss.boss_name));
}

// The name is taken by value because the coroutine outlives the caller's string. The room stands
// still while the name fades in and is held.
Task Battlefield::boss_banner_(std::string name) {
    banner_pause_ = get_tree()->hold_pause();
    boss_name_->set_text(std::move(name));
    boss_name_->set_visible(true);
    boss_name_->set_modulate(Color::TRANSPARENT);
    auto fade_in = create_tween();
    fade_in->set_pause_mode(Tween::PauseMode::process);
    fade_in->tween_property<Color>(
        boss_name_, [this] { return boss_name_->get_modulate(); }, [this](Color c) { boss_name_->set_modulate(c); },
        Color::WHITE, 0.4);
    // The wait must run during the pause, or it would never end and the hold would never be
    // released. The fade-in happens within this time, not before it.
    co_await wait(BOSS_BANNER_SECONDS, true);
    auto fade_out = create_tween();
    fade_out->set_pause_mode(Tween::PauseMode::process);
    fade_out->tween_property<Color>(
        boss_name_, [this] { return boss_name_->get_modulate(); }, [this](Color c) { boss_name_->set_modulate(c); },
        Color::TRANSPARENT, 0.4);
    // Assigning an empty hold releases the pause as soon as the fade-out has begun, so the fight
    // resumes while the name is still fading.
    banner_pause_ = PauseHold();
}

// With a null avoid the first draw is taken. Otherwise it draws again until the point is farther
// than DUPLICATE_CLEARANCE from avoid, and after SPAWN_POSITION_DRAWS tries it settles for the
// last one.
Vec2 Battlefield::random_enemy_spawn_position(const Vec2* avoid) {
    Rng& rng = game().random_gen;
    Vec2 point;
    for (int draw = 0; draw < SPAWN_POSITION_DRAWS; ++draw) {
        point.x = static_cast<float>(rng.randf_range(spawn_area.position.x, spawn_area.end().x));
        point.y = static_cast<float>(rng.randf_range(spawn_area.position.y, spawn_area.end().y));
        if (!avoid || point.distance_squared_to(*avoid) > DUPLICATE_CLEARANCE * DUPLICATE_CLEARANCE) break;
    }
    return point;
}

// Picks the place and decides whether the enemy gets a spectral twin; add_enemy_to_battlefield
// then puts both in. A null enemy is ignored.
void Battlefield::add_enemy(std::unique_ptr<Enemy> enemy, bool with_spawn_animation) {
    if (!enemy) return;
    const Vec2 position = random_enemy_spawn_position(nullptr);
    std::unique_ptr<Enemy> duplicate;
    Vec2 duplicate_position;
    // A duplicate is never duplicated itself, and an enemy without a definition has nothing to
    // build a twin from. should_duplicate_enemy comes last so that it is asked only about enemies
    // that qualify.
    if (!enemy->is_spectral_duplicate && !enemy->definition.empty() && should_duplicate_enemy()) {
        duplicate = assets().instantiate_as<Enemy>(enemy->definition);
    }
    // When the definition yields no enemy, the original enters alone and keeps its pair id as it
    // was.
    if (duplicate) {
        duplicate->definition = enemy->definition;
        duplicate->copy_definition_from(*enemy);
        // Drawn away from the original's position, so the two do not normally start on top of each
        // other.
        duplicate_position = random_enemy_spawn_position(&position);
        // Both get the same id, by which register_boss_pair finds the twin; the counter then moves
        // on so that no later pair shares it.
        enemy->spectral_pair_id = next_spectral_pair_id_;
        duplicate->spectral_pair_id = next_spectral_pair_id_;
        next_spectral_pair_id_ += 1;
        duplicate->is_spectral_duplicate = true;
        duplicate->set_spectral(true);
    }
    add_enemy_to_battlefield(std::move(enemy), position, with_spawn_animation, std::move(duplicate), duplicate_position);
}

void Battlefield::add_enemy_to_battlefield(std::unique_ptr<Enemy> enemy, Vec2 position, bool with_spawn_animation,
                                           std::unique_ptr<Enemy> duplicate, Vec2 duplicate_position) {
    // Listed before it enters the tree, so an enemy still waiting out its warning already counts
    // among the room's enemies.
    enemies.emplace_back(enemy.get());
    enemy->set_position(position);
    if (!with_spawn_animation) {
        entities_->add_child(std::move(enemy));
        // The twin goes through this same method with no duplicate of its own, so the recursion
        // stops after one step.
        if (duplicate) add_enemy_to_battlefield(std::move(duplicate), duplicate_position, false, nullptr, {});
        return;
    }
    if (auto warning = assets().instantiate_as<Node2D>(Enemy::CIRCLE_WARNING_EFFECT)) {
        warning->set_position(position);
        effects_below_->add_child(std::move(warning));
    }
    // The enemy waits out its warning in the battlefield's hands, already listed.
    WeakRef<Enemy> arriving(enemy.get());
    waiting_enemies_.push_back(std::move(enemy));
    // The twin travels with the coroutine, which owns it until the original has appeared.
    start(spawn_with_warning_(arriving, std::move(duplicate), duplicate_position));
}

Task Battlefield::spawn_with_warning_(WeakRef<Enemy> arriving, std::unique_ptr<Enemy> duplicate, Vec2 duplicate_position) {
    co_await wait(SPAWN_WARNING_SECONDS);
    auto found = std::find_if(waiting_enemies_.begin(), waiting_enemies_.end(),
                              [&](const std::unique_ptr<Enemy>& waiting) { return waiting.get() == arriving.get(); });
    // The enemy may have been taken off the waiting list meanwhile. Then nothing appears, and the
    // twin is destroyed with the coroutine.
    if (found == waiting_enemies_.end()) co_return;
    std::unique_ptr<Enemy> enemy = std::move(*found);
    waiting_enemies_.erase(found);
    Enemy* placed = entities_->add_child(std::move(enemy));
    placed->play_appear_animation();
    // The twin starts its own warning only now, so it appears two warning times after the pair was
    // added.
    if (duplicate) add_enemy_to_battlefield(std::move(duplicate), duplicate_position, true, nullptr, {});
}

void Battlefield::_spawn_next_wave_enemies() {
    // Started again before anything else, so the next wave is timed from this call, even when no
    // enemies are left to send.
    spawn_wave_timer_->start();
    const size_t count = WavePlan::next_wave_count(next_wave_enemies_.size(), wave_nb_spawn_enemies_);
    std::vector<std::unique_ptr<Enemy>> wave;
    // The wave is moved out and its emptied slots erased before any enemy is added, so the waiting
    // list is already consistent when add_enemy runs. The count must not exceed the list's size.
    for (size_t index = 0; index < count; ++index) wave.push_back(std::move(next_wave_enemies_[index]));
    next_wave_enemies_.erase(next_wave_enemies_.begin(), next_wave_enemies_.begin() + static_cast<std::ptrdiff_t>(count));
    for (auto& enemy : wave) add_enemy(std::move(enemy), true);
}

}  // namespace qv
