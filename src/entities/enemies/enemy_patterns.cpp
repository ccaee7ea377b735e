// The library the enemies' steps are made of: directions, targets, arena points, shots, teleports,
// zones, charges, companions, fans and continuous fire, summons.

#include <algorithm>
#include <cmath>
#include <utility>

#include "effects/black_hole.hpp"
#include "effects/circle_warning_effect.hpp"
#include "effects/inverted_circle_warning_effect.hpp"
#include "effects/line_warning_effect.hpp"
#include "effects/poison_puddle.hpp"
#include "battlefield/battlefield.hpp"
#include "engine/core/rng.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/render/sprite.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/enemies/enemy_anim_tree.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/services.hpp"
#include "utils/handoff.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {
namespace {

constexpr float BORDER_MARGIN = 20.0f;
// Compared with squared distances, so this stands for 5 units.
constexpr double NEAR_TARGET_SQUARED = 25.0;
constexpr double FLEE_DISTANCE = 200.0;
constexpr double FLEE_WATCH_DISTANCE = 300.0;
constexpr double CENTER_REACHED = 10.0;
constexpr double CENTER_WANDER = 100.0;
constexpr double WANDER_REACHED = 80.0;
constexpr double SIDE_HALF_WIDTH = 200.0;
// Redraws are bounded: past this many the last candidate stands.
constexpr int MAX_DRAWS = 200;
constexpr double BIG_WARNING = 180.0;
constexpr double TELEPORT_WARNING_SECONDS = 0.8;
constexpr double FAN_STEP = 0.2;
constexpr double SHIELD_INTERVAL = 2.0;
constexpr double SKULLFLAME_DELAY = 1.0;
constexpr double SKULLFLAME_WARNING_DURATION = 1.5;
constexpr double SKULLFLAME_WARNING_WIDTH = 50.0;
constexpr double SKULLFLAME_WARNING_LENGTH = 470.0;
constexpr double AIMED_SKULLFLAME_INTERVAL = 0.05;
constexpr double ASSIST_FADE = 0.1;

Vec2 toward(Vec2 from, Vec2 to) { return from.direction_to(to); }

}  // namespace

// Step constructors.

EnemyPattern Enemy::_move_pattern(double min_duration, double max_duration, EnemyPattern::Action on_start,
                                  EnemyPattern::Action on_end) {
    // The lambda holds this enemy's pointer, so the step must not outlive the enemy. It looks for
    // the target again at each call, which lets the walk follow a player who moves.
    return EnemyPattern(min_duration, max_duration, [this] { return _get_direction_to_nearest_player(); },
                        std::move(on_start), std::move(on_end));
}

EnemyPattern Enemy::_wait_pattern(double duration, EnemyPattern::Action on_start, EnemyPattern::Action on_end,
                                  bool ignore_attraction) {
    return EnemyPattern(duration, duration, [] { return Vec2{}; }, std::move(on_start), std::move(on_end),
                        ignore_attraction);
}

// Directions.

Vec2 Enemy::_dont_move() {
    // A zero _aleatory_position means that no wandering goal is held. The fixed directions clear
    // it, so the next wandering starts from a fresh draw and not from an old goal.
    _aleatory_position = {};
    return {};
}

Vec2 Enemy::_get_up_direction() {
    _aleatory_position = {};
    return {0, -1};
}

Vec2 Enemy::_get_down_direction() {
    _aleatory_position = {};
    return {0, 1};
}

Vec2 Enemy::_get_direction_to_nearest_player() {
    // A confused enemy wanders, and so does one whose search found no target, which comes back as
    // a zero vector.
    if (confused) return _get_direction_to_aleatory_position();
    Vec2 target = _get_nearest_player_or_decoy_position();
    if (target.is_zero()) return _get_direction_to_aleatory_position();
    _aleatory_position = {};
    Vec2 position = get_global_position();
    // Within 5 units the answer is zero, so the enemy stands still instead of stepping back and
    // forth over its target. Callers that use this as an aim can therefore receive a zero
    // direction.
    if (position.distance_squared_to(target) < NEAR_TARGET_SQUARED) return {};
    return toward(position, target);
}

// Flees with two thresholds so that it doesn't waver at one distance. Under 200 units it runs
// straight away from the target; between 200 and 300 it keeps running only while no wandering goal
// is held. An enemy that starts at 150 flees until 300, then draws a goal and wanders; back at 250
// it still wanders, and at 190 it drops the goal and flees again.
Vec2 Enemy::_get_direction_opposite_to_nearest_player() {
    if (confused) return _get_direction_to_aleatory_position();
    Vec2 target = _get_nearest_player_or_decoy_position();
    Vec2 position = get_global_position();
    const double distance = position.distance_squared_to(target);
    // With no target the distance was measured to the origin and means nothing, so the zero test
    // comes first.
    if (!target.is_zero() && distance < FLEE_WATCH_DISTANCE * FLEE_WATCH_DISTANCE) {
        if (distance < FLEE_DISTANCE * FLEE_DISTANCE || _aleatory_position.is_zero()) {
            _aleatory_position = {};
            return toward(target, position);
        }
    }
    return _get_direction_to_aleatory_position();
}

// Walks to the centre, shifted by the adjustment, then strolls around it. The held goal tells the
// two states apart: without one the enemy walks until it is within 10 units, then a goal is drawn
// and it wanders while it stays within 100. At 50 units it therefore keeps approaching if it holds
// no goal and keeps wandering if it holds one.
Vec2 Enemy::_get_direction_to_center(Vec2 adjustment) {
    Vec2 goal = _get_center_position() + adjustment;
    Vec2 position = get_global_position();
    const double distance = position.distance_squared_to(goal);
    if (_aleatory_position.is_zero() && distance < CENTER_REACHED * CENTER_REACHED) {
        return _get_direction_to_aleatory_position();
    }
    if (!_aleatory_position.is_zero() && distance < CENTER_WANDER * CENTER_WANDER) {
        return _get_direction_to_aleatory_position();
    }
    // Past 100 units the goal is dropped, which switches back to approaching.
    _aleatory_position = {};
    return toward(position, goal);
}

Vec2 Enemy::_get_direction_to_aleatory_position() { return toward(get_global_position(), _get_aleatory_position()); }

// Targets and points.

Vec2 Enemy::_get_aleatory_position() {
    // Without a battlefield nothing can be drawn, so the goal is returned as it stands, even when
    // it is zero.
    Battlefield* battlefield = _get_battlefield();
    if (!battlefield) return _aleatory_position;
    Vec2 position = get_global_position();
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        // A goal is kept while it is at least 80 units away, which makes the walk steady from
        // frame to frame. Once the enemy is nearer, or holds no goal, points are drawn until one
        // is far enough: at 79 units from the old goal a new one is picked.
        if (!_aleatory_position.is_zero() &&
            position.distance_squared_to(_aleatory_position) >= WANDER_REACHED * WANDER_REACHED) {
            break;
        }
        _aleatory_position = battlefield->get_random_position(true);
    }
    return _aleatory_position;
}

Vec2 Enemy::_get_nearest_player_or_decoy_position() {
    // For a confused enemy the wandering goal stands in for the target, so its bombs and teleports
    // go there. It can be zero, which those callers take as no target.
    if (confused) return _aleatory_position;
    Battlefield* battlefield = _get_battlefield();
    if (!battlefield) return {};
    Vec2 position = get_global_position();
    Vec2 best;
    double best_distance = 0.0;
    bool found = false;
    // Keeps the nearest candidate so far. The comparison is strict, so at equal distance the first
    // one considered wins, and a player goes before a decoy.
    auto consider = [&](Vec2 candidate) {
        double distance = position.distance_squared_to(candidate);
        if (!found || distance < best_distance) {
            best = candidate;
            best_distance = distance;
            found = true;
        }
    };
    // The virus turns the search around: targets are then the other enemies that don't carry it
    // and the enemy squirrels, while players and decoys are ignored.
    if (virused) {
        for (const WeakRef<Enemy>& entry : battlefield->enemies) {
            // The lists hold weak references, so an entry whose node is gone gives null and is
            // skipped.
            Enemy* enemy = entry.get();
            if (enemy && enemy != this && !enemy->virused) consider(enemy->get_global_position());
        }
        for (Node2D* squirrel : battlefield->get_enemy_squirrels()) consider(squirrel->get_global_position());
    } else {
        for (const WeakRef<Player>& entry : battlefield->players) {
            Player* player = entry.get();
            if (player && player->is_alive()) consider(player->get_global_position());
        }
        for (const WeakRef<Node2D>& entry : battlefield->decoys) {
            if (Node2D* decoy = entry.get()) consider(decoy->get_global_position());
        }
    }
    // Still zero when nothing was considered; callers test for that before they use it as a
    // position.
    return best;
}

Rect2 Enemy::_get_area_borders() {
    Battlefield* battlefield = _get_battlefield();
    return battlefield ? battlefield->arena_borders : Rect2();
}

Vec2 Enemy::_get_center_position() {
    Battlefield* battlefield = _get_battlefield();
    return battlefield ? battlefield->get_center_position() : Vec2{};
}

// The side points lie in the middle of their border, 20 units inside it. In an arena from (0, 0)
// to (600, 400) the top is (300, 20) and the bottom (300, 380).
Vec2 Enemy::_get_top_position() {
    Rect2 area = _get_area_borders();
    return {area.get_center().x, area.position.y + BORDER_MARGIN};
}

Vec2 Enemy::_get_bottom_position() {
    Rect2 area = _get_area_borders();
    return {area.get_center().x, area.end().y - BORDER_MARGIN};
}

Vec2 Enemy::_get_left_position() {
    Rect2 area = _get_area_borders();
    return {area.position.x + BORDER_MARGIN, area.get_center().y};
}

Vec2 Enemy::_get_right_position() {
    Rect2 area = _get_area_borders();
    return {area.end().x - BORDER_MARGIN, area.get_center().y};
}

// Each corner takes x from a side point and y from the top or bottom point, so the margin holds on
// both axes: (20, 20) in an arena that starts at (0, 0).
Vec2 Enemy::_get_top_left_position() { return {_get_left_position().x, _get_top_position().y}; }

Vec2 Enemy::_get_top_right_position() { return {_get_right_position().x, _get_top_position().y}; }

Vec2 Enemy::_get_bottom_left_position() { return {_get_left_position().x, _get_bottom_position().y}; }

Vec2 Enemy::_get_bottom_right_position() { return {_get_right_position().x, _get_bottom_position().y}; }

Vec2 Enemy::_get_random_position(bool allow_player_pos) {
    Battlefield* battlefield = _get_battlefield();
    return battlefield ? battlefield->get_random_position(allow_player_pos) : Vec2{};
}

// Draws again while the point is less than 200 units left or right of the centre. With the centre
// at x 400, x 350 is refused while 200 and 600 are accepted. Only x is tested, so any height will
// do.
Vec2 Enemy::_get_random_side_position(bool allow_player_pos) {
    const double center_x = _get_center_position().x;
    Vec2 point = _get_random_position(allow_player_pos);
    // Counting starts at 1 because the first draw was made above, which makes 200 draws at most.
    for (int draw = 1; draw < MAX_DRAWS && point.x > center_x - SIDE_HALF_WIDTH && point.x < center_x + SIDE_HALF_WIDTH;
         ++draw) {
        point = _get_random_position(allow_player_pos);
    }
    return point;
}

// Single shots.

void Enemy::_shoot_nearest_player(ModularWeapon* weapon) {
    // Passes a direction here, whereas the bomb below passes the target's position as the same
    // argument.
    weapon_or_main(weapon).shoot(0.0, _get_direction_to_nearest_player());
}

void Enemy::_bomb_nearest_player(ModularWeapon* weapon) {
    Vec2 target = _get_nearest_player_or_decoy_position();
    if (!target.is_zero()) weapon_or_main(weapon).shoot(0.0, target);
}

// Teleports.

void Enemy::_teleport_to(Vec2 point, double warning_radius, bool force_look_left, bool force_look_right) {
    // The point is fixed now, so a teleport aimed at a player goes to where that player stood at
    // the call, not to where they have run since.
    start(teleport_task(point, warning_radius, force_look_left, force_look_right));
}

// Warns, waits 0.8 s, disappears, moves and appears, in that order. The move waits for the end of
// the disappearing, when the picture is fully transparent, so the jump across the arena isn't
// seen.
Task Enemy::teleport_task(Vec2 point, double warning_radius, bool force_look_left, bool force_look_right) {
    // A virused enemy fights for the players, so they get no warning of its arrival.
    if (!virused) show_circle_warning(point, warning_radius);
    co_await wait(TELEPORT_WARNING_SECONDS);
    play_disappear_animation();
    // Its own disappearing, not whatever one-shot ends first.
    do {
        // The signal comes for each one-shot that ends. The animation tree stores the finished
        // name before it emits, so the loop condition already reads the right one when this
        // resumes.
        co_await anim_tree_->animation_finished;
    } while (anim_tree_->get_last_finished() != EnemyAnimTree::TELEPORT_IN_ONE_SHOT);
    if (force_look_left) look_left();
    if (force_look_right) look_right();
    set_global_position(point);
    play_appear_animation();
}

void Enemy::_teleport_aleatory() { _teleport_to(_get_random_position()); }

void Enemy::_teleport_aleatory_on_side_with_big_warning() { _teleport_to(_get_random_side_position(), BIG_WARNING); }

void Enemy::_teleport_to_nearest_player(double warning_radius) {
    Vec2 target = _get_nearest_player_or_decoy_position();
    if (!target.is_zero()) _teleport_to(target, warning_radius);
}

void Enemy::_teleport_to_nearest_player_with_big_warning() { _teleport_to_nearest_player(BIG_WARNING); }

void Enemy::_teleport_to_center(double warning_radius) { _teleport_to(_get_center_position(), warning_radius); }

void Enemy::_teleport_to_center_with_big_warning() { _teleport_to_center(BIG_WARNING); }

void Enemy::_teleport_to_top() { _teleport_to(_get_top_position(), BIG_WARNING); }

void Enemy::_teleport_to_bottom() { _teleport_to(_get_bottom_position(), BIG_WARNING); }

// The teleports to the left side make the enemy look right and those to the right side make it
// look left, so it faces into the arena.
void Enemy::_teleport_to_left() { _teleport_to(_get_left_position(), BIG_WARNING, false, true); }

void Enemy::_teleport_to_top_left() { _teleport_to(_get_top_left_position(), BIG_WARNING, false, true); }

void Enemy::_teleport_to_bottom_left() { _teleport_to(_get_bottom_left_position(), BIG_WARNING, false, true); }

void Enemy::_teleport_to_right() { _teleport_to(_get_right_position(), BIG_WARNING, true, false); }

void Enemy::_teleport_to_top_right() { _teleport_to(_get_top_right_position(), BIG_WARNING, true, false); }

void Enemy::_teleport_to_bottom_right() { _teleport_to(_get_bottom_right_position(), BIG_WARNING, true, false); }

// Zones, mines and hazards.

void Enemy::_create_holed_zone(Vec2 point) {
    event_bus().emit_create_effect(make_node<InvertedCircleWarningEffect>(this), point, false);
}

void Enemy::_detonate_landmines() { event_bus().detonate_landmines.emit(); }

void Enemy::_add_black_hole(Vec2 point) {
    auto hole = make_node<BlackHole>();
    // Set before the emit, because the move leaves the local pointer empty. The puddle below
    // follows the same order.
    hole->enemy = this;
    event_bus().emit_create_effect(std::move(hole), point, true);
}

void Enemy::_on_poison_puddle_timer_timeout() {
    auto puddle = make_node<PoisonPuddle>();
    puddle->enemy = this;
    // The y axis points down, so this puts the puddle 10 units below the enemy's position at the
    // moment of the timeout.
    event_bus().emit_create_effect(std::move(puddle), get_global_position() + Vec2{0, 10}, false);
}

// Charges.

void Enemy::_charge() {
    // The direction is asked once and then kept in charge_direction_, so the charge doesn't follow
    // a target that steps aside.
    Vec2 direction;
    if (virused) {
        direction = _get_direction_to_aleatory_position();
    } else if (!_patterns.empty()) {
        // The index is held to the last step. The test for an empty list has to come first, since
        // size() - 1 is unsigned and would wrap to a huge index.
        const EnemyPattern& step = _patterns[std::min(_current_pattern_idx, _patterns.size() - 1)];
        // Calling an empty std::function throws, so a step without a direction leaves the vector
        // at zero and no charge starts.
        if (step.get_direction) direction = step.get_direction();
    }
    // Nowhere to go: no charge at all.
    if (direction.is_zero()) return;
    if (!virused) show_line_warning(get_global_position(), direction);
    charge_direction_ = direction;
    _set_move_state(CHARGE);
}

void Enemy::_stop_charge() {
    charge_direction_ = {};
    _set_move_state(IDLE);
}

// Invulnerability.

void Enemy::_start_invulnerability() {
    invulnerable_ = true;
    set_enemy_layer_deferred();
    // Down to 60% opacity in half a second; the call only records the fade, and advance_fades
    // moves it on.
    fade_tint_to(Color(1.0f, 1.0f, 1.0f, 0.6f), 0.5);
}

void Enemy::_stop_invulnerability() {
    invulnerable_ = false;
    set_enemy_layer_deferred();
    fade_tint_to(Color(1.0f, 1.0f, 1.0f, 1.0f), 0.5);
}

void Enemy::fade_tint_to(Color target, double seconds) {
    // Starts from the tint shown now, so a fade that replaces an unfinished one goes on without a
    // jump. If invulnerability ends when the opacity has reached 0.8, the way back starts at 0.8.
    tint_from_ = sprite_->get_modulate();
    tint_to_ = target;
    tint_time_ = 0.0;
    tint_duration_ = seconds;
}

void Enemy::advance_fades(double delta) {
    // A duration of zero marks that no fade runs. One requested with zero seconds therefore leaves
    // the tint as it is.
    if (tint_duration_ > 0.0) {
        // Capped at the duration, so the last blend has a weight of exactly 1 and ends on the
        // target colour even after a long frame.
        tint_time_ = std::min(tint_time_ + delta, tint_duration_);
        sprite_->set_modulate(tint_from_.lerp(tint_to_, tint_time_ / tint_duration_));
        if (tint_time_ >= tint_duration_) tint_duration_ = 0.0;
    }
    if (fading_assists_.empty()) return;
    for (Fading& fading : fading_assists_) {
        Node2D* assist = fading.node.get();
        // The assist may have been freed by something else meanwhile; its entry goes in the sweep
        // below.
        if (!assist) continue;
        fading.time_left -= delta;
        Color modulate = assist->get_modulate();
        // Opacity follows the time left: with 0.03 s of the 0.1 s remaining it is 0.3. The maximum
        // keeps a frame that overshoots from giving a negative value.
        modulate.a = static_cast<float>(std::max(0.0, fading.time_left / ASSIST_FADE));
        assist->set_modulate(modulate);
        if (fading.time_left <= 0.0) assist->queue_free();
    }
    // Entries are erased after the loop, since removing them inside it would invalidate its
    // iterators.
    std::erase_if(fading_assists_, [](const Fading& fading) { return !fading.node || fading.time_left <= 0.0; });
}

// Companions turning around the enemy.

void Enemy::_add_shield_assists() {
    if (virused) return;
    start(shield_assists_task());
}

// Brings the two shields in 2 seconds apart, the first at once.
Task Enemy::shield_assists_task() {
    add_orbit_assist(SHIELD_ASSIST);
    co_await wait(SHIELD_INTERVAL);
    // Not for an enemy that changed sides or died meanwhile.
    if (virused || dying_) co_return;
    add_orbit_assist(SHIELD_ASSIST);
}

void Enemy::_add_laser_balls_assist() { add_orbit_assist(LASER_BALL_ASSIST); }

void Enemy::_add_flail_assist() { add_orbit_assist(FLAIL_ASSIST); }

// Nothing is freed here: each assist is listed for a 0.1 s fade, and advance_fades frees it at the
// end.
void Enemy::_remove_assists() {
    for (const auto& child : assists_->get_children()) {
        Node2D* assist = child->as_node2d();
        if (!assist || child->is_queued_for_deletion()) continue;
        bool listed = false;
        // An assist that already fades is not listed twice, so a second call neither restarts its
        // fade nor has two entries writing its opacity.
        for (const Fading& fading : fading_assists_) listed |= fading.node.get() == assist;
        if (!listed) fading_assists_.push_back({WeakRef<Node2D>(assist), ASSIST_FADE});
    }
}

void Enemy::add_orbit_assist(const char* path) {
    auto assist = assets().instantiate(path);
    if (!assist) return;
    assists_->add_child_deferred(std::move(assist));
}

// Following companions.

void Enemy::add_follow_assist(const char* path, Vec2 position) {
    auto assist = assets().instantiate_as<BaseFollowAssist>(path);
    if (!assist) return;
    // The owner and the position are set while the pointer is still held here; the next step moves
    // it away.
    assist->enemy = this;
    assist->set_position(position);
    // Signal arguments can't simply move a unique owner to a listener, so the assist travels in a
    // holder. It is local to this call, so a listener has to take the assist before the emit
    // returns.
    Handoff<BaseFollowAssist> offered(std::move(assist));
    event_bus().add_follow_assist.emit(offered);
}

void Enemy::_add_squirrels(int number) {
    // All of them start from the enemy's own position, while the drones below each get their own
    // random point. A number of zero or less adds nothing.
    for (int i = 0; i < number; ++i) add_follow_assist(EXPLODING_SQUIRREL_ASSIST, get_global_position());
}

void Enemy::_add_drones_at_random(int number) {
    for (int i = 0; i < number; ++i) add_follow_assist(DRONE_ASSIST, _get_random_position(false));
}

void Enemy::_add_moving_skullflame_on_top_left(double speed_factor) { start(moving_skullflame_task(true, speed_factor)); }

void Enemy::_add_moving_skullflame_on_top_right(double speed_factor) {
    start(moving_skullflame_task(false, speed_factor));
}

Task Enemy::moving_skullflame_task(bool from_left, double /*speed_factor*/) {
    Rect2 area = _get_area_borders();
    const float x = from_left ? area.position.x : area.end().x;
    auto warning = make_node<LineWarningEffect>(this, Vec2{0, 1}, SKULLFLAME_WARNING_WIDTH, SKULLFLAME_WARNING_LENGTH, false);
    warning->duration = SKULLFLAME_WARNING_DURATION;
    // The warning stands 25 units inside the border, half of its width of 50, and starts at the
    // top of the arena.
    event_bus().emit_create_effect(std::move(warning), {from_left ? x + 25.0f : x - 25.0f, area.position.y}, false);
    // The skullflame comes after 1 second although the warning's duration is 1.5, so the two
    // overlap. Its position uses the borders read before the wait.
    co_await wait(SKULLFLAME_DELAY);
    add_follow_assist(SKULLFLAME_ASSIST, {x, area.position.y});
}

void Enemy::_add_skullflames_on_left(bool aim_player) { start(skullflames_on_left_task(aim_player)); }

Task Enemy::skullflames_on_left_task(bool aim_player) {
    Rect2 area = _get_area_borders();
    const int count = aim_player ? 10 : 7;
    // A column of n has n - 1 gaps, so the first and the last stand on the top and bottom borders.
    // Over a height of 540, ten aimed ones are 60 apart and seven others 90 apart.
    const float spacing = (area.end().y - area.position.y) / static_cast<float>(count - 1);
    for (int i = 0; i < count; ++i) {
        add_follow_assist(SKULLFLAME_ASSIST, {area.position.x, area.position.y + spacing * static_cast<float>(i)});
        // Aimed ones come one by one, 0.05 s apart; the others all appear in the same step.
        if (aim_player) co_await wait(AIMED_SKULLFLAME_INTERVAL);
    }
}

void Enemy::_add_aiming_skullflames_on_left() { _add_skullflames_on_left(true); }

void Enemy::_add_skullflames_at_random(int number, bool /*shoot_player*/) {
    for (int i = 0; i < number; ++i) add_follow_assist(SKULLFLAME_ASSIST, _get_random_position());
}

// Fans, staircases and continuous fire.

std::vector<double> Enemy::fan_angles(int number, bool reverse_at_middle) {
    std::vector<double> angles;
    // Also keeps a negative number from reaching reserve, where it would turn into an enormous
    // size.
    if (number <= 0) return angles;
    const int middle = number / 2;
    // A plain fan sweeps one way: 5 shots give -0.4, -0.2, 0, 0.2, 0.4. A reversed one starts at
    // half that offset and turns back after the middle shot: -0.2, 0, 0.2, 0, -0.2. The halving is
    // in integers, so an even number leans to the negative side: 4 shots give -0.4, -0.2, 0, 0.2.
    const double first = reverse_at_middle ? -FAN_STEP * middle / 2.0 : -FAN_STEP * middle;
    angles.reserve(static_cast<size_t>(number));
    for (int i = 0; i < number; ++i) {
        if (reverse_at_middle && i > middle) {
            // Starts from the angle of the middle shot and takes one step back for each shot past
            // it.
            angles.push_back(first + FAN_STEP * middle - FAN_STEP * (i - middle));
        } else {
            angles.push_back(first + FAN_STEP * i);
        }
    }
    return angles;
}

void Enemy::_fire_angle(int number, bool reverse_at_middle, ModularWeapon* weapon, Vec2 direction, double wait_time) {
    // A zero direction stays zero however it is rotated, so the whole fan is dropped.
    if (direction.is_zero()) return;
    // The task lives on through its waits, so it holds the weapon weakly and looks it up again
    // before each shot. The direction is kept from the call for the whole fan.
    start(fire_angle_task(number, reverse_at_middle, WeakRef<ModularWeapon>(&weapon_or_main(weapon)), direction, wait_time));
}

void Enemy::_fire_reverse_angle(int number, ModularWeapon* weapon, Vec2 direction, double wait_time) {
    _fire_angle(number, true, weapon, direction, wait_time);
}

Task Enemy::fire_angle_task(int number, bool reverse_at_middle, WeakRef<ModularWeapon> weapon, Vec2 direction,
                            double wait_time) {
    for (double angle : fan_angles(number, reverse_at_middle)) {
        ModularWeapon* shooter = weapon.get();
        if (!shooter) co_return;
        shooter->shoot(0.0, direction.rotated(angle));
        co_await wait(wait_time);
    }
}

void Enemy::_fire_stairs(int number, ModularWeapon* weapon, Vec2 direction, double wait_time) {
    if (direction.is_zero()) return;
    start(fire_stairs_task(number, WeakRef<ModularWeapon>(&weapon_or_main(weapon)), direction, wait_time));
}

Task Enemy::fire_stairs_task(int number, WeakRef<ModularWeapon> weapon, Vec2 direction, double wait_time) {
    // Each stair is three shots 0.3 apart, and the next stair starts 0.5 after the start of the
    // last, so it begins 0.1 behind where that one ended. Three stairs give -0.2, 0.1, 0.4, then
    // 0.3, 0.6, 0.9, then 0.8, 1.1, 1.4.
    const double first = -FAN_STEP * (number / 2);
    for (int i = 0; i < number; ++i) {
        for (int y = 0; y < 3; ++y) {
            ModularWeapon* shooter = weapon.get();
            if (!shooter) co_return;
            shooter->shoot(0.0, direction.rotated(first + 0.5 * i + 0.3 * y));
            co_await wait(wait_time);
        }
        // Comes on top of the wait after the third shot, so four intervals separate one stair from
        // the next.
        co_await wait(3.0 * wait_time);
    }
}

void Enemy::_long_fire(ModularWeapon* weapon, double duration, bool reverse_at_middle, Vec2 initial_direction,
                       double warning_duration, bool auto_rotation, double rotation_speed) {
    ModularWeapon& shooter = weapon_or_main(weapon);
    // A fire that takes over the slot stops the weapon it replaces.
    if (ModularWeapon* previous = long_fire_weapon_.get(); previous && previous != &shooter) {
        previous->stop_shooting();
        previous->set_rotation(0.0);
    }
    // The call fills the shared state of the one continuous fire; the tasks started below change
    // it later as time passes.
    long_fire_weapon_ = &shooter;
    long_fire_direction_ = initial_direction;
    long_fire_auto_rotation_ = auto_rotation;
    long_fire_rotation_speed_ = rotation_speed;
    if (warning_duration <= 0.0) {
        long_fire_warning_ended_ = true;
    } else {
        shooter.warning_duration = warning_duration;
        // Lowered before the task starts, because the task's one effect is to raise it again.
        long_fire_warning_ended_ = false;
        start(long_fire_warning_task(warning_duration));
    }
    // Runs alongside the warning, not after it, so the duration includes the warning: 3 seconds
    // with a warning of 1 leave 2 after it.
    start(long_fire_task(duration, reverse_at_middle));
}

Task Enemy::long_fire_warning_task(double warning_duration) {
    co_await wait(warning_duration);
    long_fire_warning_ended_ = true;
}

Task Enemy::long_fire_task(double duration, bool reverse_at_middle) {
    if (reverse_at_middle) {
        co_await wait(duration / 2.0);
        // Raised halfway: a fire of 4 seconds reverses after 2.
        long_fire_reversed_ = true;
        co_await wait(duration / 2.0);
    } else {
        co_await wait(duration);
    }
    // Also ends a newer fire that took the slot meanwhile.
    long_fire_direction_ = {};
}

// Summons.

void Enemy::_add_enemy(std::string_view scene) {
    // Refusing here, before the scene is instantiated, avoids building an enemy that would be
    // thrown away.
    if (is_spectral) return;
    if (game().state.game_mode != GameMode::normal) return;
    _add_enemy_instance(assets().instantiate_as<Enemy>(scene));
}

void Enemy::_add_enemy_instance(std::unique_ptr<Enemy> enemy) {
    if (!enemy) return;
    Battlefield* battlefield = _get_battlefield();
    // Tested again because this method can also be handed an enemy that is already built. A
    // refused one is passed on to be freed, since ownership came with the call.
    if (is_spectral || game().state.game_mode != GameMode::normal || !battlefield) {
        free_unadopted(std::move(enemy));
        return;
    }
    battlefield->add_enemy(std::move(enemy), true);
}

// Effects placed for the enemy.

void Enemy::place_effect(const char* path, Vec2 position, bool above) {
    auto effect = assets().instantiate_as<Node2D>(path);
    if (!effect) return;
    event_bus().emit_create_effect(std::move(effect), position, above);
}

void Enemy::show_circle_warning(Vec2 position, double radius) {
    event_bus().emit_create_effect(make_node<CircleWarningEffect>(this, radius), position, false);
}

void Enemy::show_line_warning(Vec2 position, Vec2 direction) {
    event_bus().emit_create_effect(make_node<LineWarningEffect>(this, direction), position, false);
}

}  // namespace qv
