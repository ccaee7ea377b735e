/*
 * Builds the arena's nodes in the constructor, connects them to the event bus on entering the
 * tree, and starts the room in ready. Bus events then put projectiles, effects and assists into
 * their layers, or act on the players and enemies listed here. With Start::room the arena also
 * gets walls, torches, its camera in the tree and the handlers for a run; otherwise it is a bare
 * arena with the shared handlers. Listed bodies are held by weak references and tested at each
 * use, since they can vanish in between.
 */
#include "battlefield/battlefield.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battlefield/arena_background.hpp"
#include "battlefield/hud/battlefield_hud.hpp"
#include "battlefield/game_over.hpp"
#include "battlefield/shake_camera.hpp"
#include "battlefield/torch.hpp"
#include "effects/ground_patch_effect.hpp"
#include "engine/core/rng.hpp"
#include "engine/physics/shape.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/display.hpp"
#include "engine/render/label.hpp"
#include "engine/render/particles.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "engine/scene/tween.hpp"
#include "engine/render/canvas.hpp"
#include "entities/assists/base_follow_assist.hpp"
#include "entities/enemies/enemy.hpp"
#include "entities/items/item_ids.hpp"
#include "entities/player/player.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"
#include "utils/handoff.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_impacts/shockwave.hpp"
#include "weapon/projectile.hpp"

namespace qv {
namespace {

// The red flash over the screen when a player is hit.
class DamageFlash : public Node2D {
public:
    DamageFlash() {
        set_name("DamageFlash");
        set_modulate(Color::TRANSPARENT);
    }
    // Jumps to full strength and fades out over 0.3 seconds. The rectangle keeps its own alpha of
    // 0.25; the fade works through modulate alone.
    void play_damage() {
        set_modulate(Color::WHITE);
        tween_ = create_tween();
        tween_->tween_property<Color>(
            this, [this] { return get_modulate(); }, [this](Color c) { set_modulate(c); }, Color::TRANSPARENT, 0.3);
    }
    void draw(Canvas& canvas) override { canvas.draw_rect(Rect2({}, Display::LOGICAL_SIZE), Color(0.9f, 0.05f, 0.05f, 0.25f)); }

private:
    std::shared_ptr<Tween> tween_;
};

}  // namespace

// Waves.

WavePlan WavePlan::make(GameMode mode, bool has_boss, size_t enemy_count) {
    WavePlan plan;
    // Endless mode aims at three waves, or two with a boss, who joins the first group on top of
    // its share. Twelve enemies with a boss leave 11 others: the wave size is floor(11 / 2) = 5
    // and the first group starts at 1 + 5 = 6.
    if (mode == GameMode::endless) {
        const double waves = has_boss ? 2.0 : 3.0;
        // The count is tested so that the unsigned subtraction below cannot wrap when there are no
        // enemies.
        const size_t boss = has_boss && enemy_count > 0 ? 1 : 0;
        const size_t pending = enemy_count - boss;
        plan.wave_size = static_cast<size_t>(std::floor(static_cast<double>(pending) / waves));
        if (plan.wave_size == 0) {
            // Fewer enemies than waves: they all come at once.
            plan.first_group = enemy_count;
            return plan;
        }
        plan.first_group = boss + plan.wave_size;
        const double remaining = static_cast<double>(pending - plan.wave_size);
        // If the rest would overfill the later waves, the first group takes one more. Ten without
        // a boss give size 3 and a rest of 7; 7 / 3 is above 2, so the first group becomes 4 and
        // leaves 3 and 3.
        if (remaining / static_cast<double>(plan.wave_size) > waves - 1.0) plan.first_group += 1;
        return plan;
    }
    // More than two bosses come in pairs. Of seven, two come first, then next_wave_count gives 3
    // of the pending 5, and the last 2 after that.
    if (mode == GameMode::boss_rush && enemy_count > 2) {
        plan.wave_size = 2;
        plan.first_group = 2;
        return plan;
    }
    plan.first_group = enemy_count;
    return plan;
}

size_t WavePlan::next_wave_count(size_t pending, size_t wave_size) {
    // Size 0 means there are no separate waves, and it must not reach the division below.
    if (wave_size == 0) return pending;
    size_t count = std::min(pending, wave_size);
    const double remaining = static_cast<double>(pending - count);
    // One more comes now if the rest would not fit into a single further wave. With 7 pending at
    // size 3, taking 3 would leave 4, so 4 come and 3 remain.
    if (remaining / static_cast<double>(wave_size) > 1.0) count += 1;
    return std::min(count, pending);
}

// Building.

Battlefield::Battlefield(Start start) : start_(start) {
    set_name("Battlefield");
    // The held "reset" is counted every frame.
    if (start_ == Start::room) set_process(true);
    // Building here sets the node pointers before enter_tree connects the timers and handlers that
    // use them.
    build_layout();
}

// Defaulted here, where the types of the owned nodes, such as ShakeCamera, are complete.
Battlefield::~Battlefield() = default;

void Battlefield::build_layout() {
    // The layers are added from back to front. Ownership passes to the tree, and the raw pointers
    // kept here serve for later access.
    auto background = make_node<ArenaBackground>();
    background->setup(arena_borders, 1, 1);
    background_ = add_child(std::move(background));
    effects_below_ = add_child(make_node<Node2D>("EffectsBelow"));
    auto entities = make_node<Node2D>("Entities");
    // Sorting by height lets bodies lower in the arena cover those behind them.
    entities->set_y_sort_enabled(true);
    entities_ = add_child(std::move(entities));
    projectiles_ = add_child(make_node<Node2D>("Projectiles"));
    effects_above_ = add_child(make_node<Node2D>("EffectsAbove"));

    auto camera = make_node<ShakeCamera>();
    if (start_ == Start::room) {
        camera->set_position(LAYOUT_ARENA_BORDERS.get_center() - Vec2{0.0f, 20.0f});
        // The smaller ratio keeps the whole layout view on screen: of 1.2 and 1.08, 1.08 is used.
        const float zoom = std::min(Display::LOGICAL_SIZE.x / LAYOUT_VIEW_SIZE.x, Display::LOGICAL_SIZE.y / LAYOUT_VIEW_SIZE.y);
        camera->set_zoom({zoom, zoom});
        camera_ = add_child(std::move(camera));
    } else {
        // A bare arena is seen as it stands, through no camera.
        detached_camera_ = std::move(camera);
        // camera_ is set in both cases, so _shake_screen can use it without asking how the arena
        // was started.
        camera_ = detached_camera_.get();
    }

    auto rain = make_node<Timer>(0.5, true);
    rain->set_name("RainTimer");
    rain_timer_ = add_child(std::move(rain));
    auto waves = make_node<Timer>(SPAWN_WAVE_PERIOD, true);
    waves->set_name("SpawnWaveEnemiesTimer");
    spawn_wave_timer_ = add_child(std::move(waves));
    auto alternating = make_node<Timer>(ALTERNATING_ITEMS_PERIOD, false);
    alternating->set_name("AlterningItemsTimer");
    alterning_items_timer_ = add_child(std::move(alternating));

    hud_ = add_child(make_node<BattlefieldHud>());
    // The flash, the boss name and the unlock note hang under the HUD and are sized by the logical
    // screen, not by the arena.
    damage_flash_ = hud_->add_child(make_node<DamageFlash>());
    // The HUD owns this label, so the pointer is good only as long as the HUD lives.
    level_label_ = &hud_->level_label();
    auto boss_name = make_node<Label>();
    boss_name->set_name("BossName");
    boss_name->set_position({0.0f, 420.0f});
    boss_name->set_size({Display::LOGICAL_SIZE.x, 90.0f});
    boss_name->set_horizontal_alignment(HorizontalAlignment::center);
    boss_name->set_font_size(64);
    boss_name->set_outline_size(8);
    boss_name->set_font_color(Color(1.0f, 0.85f, 0.55f));
    boss_name->set_visible(false);
    boss_name_ = hud_->add_child(std::move(boss_name));
    auto unlock = make_node<Node2D>("Unlock");
    unlock->set_position({0.0f, 960.0f});
    unlock->set_visible(false);
    unlock_ = hud_->add_child(std::move(unlock));
    auto unlock_label = make_node<Label>();
    unlock_label->set_size({Display::LOGICAL_SIZE.x, 50.0f});
    unlock_label->set_horizontal_alignment(HorizontalAlignment::center);
    unlock_label->set_font_size(32);
    unlock_label->set_outline_size(5);
    unlock_label->set_font_color(Color(1.0f, 0.92f, 0.5f));
    unlock_label_ = unlock_->add_child(std::move(unlock_label));
    game_over_ = add_child(make_node<GameOver>());

    // Walls around the walkable arena.
    const Rect2 inner = arena_borders;
    // The same thickness as the painted walls, so the bodies match what is seen.
    constexpr float T = ArenaBackground::WALL_THICKNESS;
    const Rect2 walls[] = {
        Rect2(inner.position.x - T, inner.position.y - T, inner.size.x + 2 * T, T),
        Rect2(inner.position.x - T, inner.end().y, inner.size.x + 2 * T, T),
        Rect2(inner.position.x - T, inner.position.y, T, inner.size.y),
        Rect2(inner.end().x, inner.position.y, T, inner.size.y),
    };
    if (start_ == Start::room) {
        for (const Rect2& rect : walls) {
            auto wall = make_node<StaticBody>("Wall");
            // The shape carries just a size, so the body has to stand at the rectangle's centre.
            wall->set_position(rect.get_center());
            wall->add_shape(Shape::rectangle(rect.size));
            wall->set_collision_layer(layer_bit(CollisionLayers::WALLS));
            // With an empty mask a wall looks for no collisions itself; other bodies find it
            // through its layer.
            wall->set_collision_mask(0);
            add_child(std::move(wall));
        }
        // Torches on the top wall, between the doors, and on the side walls.
        const Vec2 torches[] = {{280, 170}, {850, 170}, {1420, 170}, {80, 420}, {80, 740}, {1620, 420}, {1620, 740}};
        for (Vec2 at : torches) {
            auto torch = make_node<Torch>();
            torch->set_position(at);
            add_child(std::move(torch));
        }
    }
}

void Battlefield::enter_tree() {
    Node2D::enter_tree();
    connect_hub();
    if (start_ == Start::room) connect_room();
}

void Battlefield::connect_hub() {
    // These handlers serve both kinds of start: they need the layers, the lists and the camera,
    // which build_layout sets up either way.
    EventBus& hub = event_bus();
    hub.create_projectile.connect(this, &Battlefield::_create_projectile);
    hub.create_effect.connect(this, &Battlefield::_create_effect);
    hub.add_follow_assist.connect(this, &Battlefield::_add_follow_assist);
    hub.remove_follow_assists.connect(this, &Battlefield::_remove_follow_assists);
    hub.add_enemy_attraction_point.connect(this, &Battlefield::_on_add_enemy_attraction_point);
    hub.remove_enemy_attraction_point.connect(this, &Battlefield::_on_remove_enemy_attraction_point);
    hub.add_player_attraction_point.connect(this, &Battlefield::_on_add_player_attraction_point);
    hub.remove_player_attraction_point.connect(this, &Battlefield::_on_remove_player_attraction_point);
    hub.fill_all_red_hearts.connect(this, &Battlefield::_fill_all_red_hearts);
    hub.hurt_all_players_except.connect(this, &Battlefield::_hurt_all_players_except);
    hub.destroy_all_enemy_projectiles.connect(this, &Battlefield::_destroy_all_enemy_projectiles);
    hub.toggle_spectral_enemies.connect(this, &Battlefield::toggle_spectral_enemies);
    hub.player_hurted.connect(this, &Battlefield::_player_hurted);
    hub.enable_glitch.connect(this, &Battlefield::_enable_glitch);
    hub.shake_screen.connect(this, &Battlefield::_shake_screen);
    alterning_items_timer_->timeout.connect(this, &Battlefield::_on_alterning_items_timer_timeout);
}

void Battlefield::connect_room() {
    EventBus& hub = event_bus();
    hub.update_battlefield_ui.connect(this, &Battlefield::_update_battlefield_ui);
    hub.unlock_challenge.connect(this, &Battlefield::_unlock_challenge);
    hub.enemy_death.connect(this, &Battlefield::_enemy_death);
    hub.on_machine_bombed.connect(this, &Battlefield::_on_machine_bombed);
    hub.on_statue_bombed.connect(this, &Battlefield::_on_statue_bombed);
    hub.anim_open_door.connect(this, &Battlefield::_anim_open_door);
    hub.reroll_all_doors.connect(this, &Battlefield::_reroll_all_doors);
    hub.finish_run.connect(this, &Battlefield::_finish_run);
    hub.player_death.connect(this, &Battlefield::_player_death);
    // The small functions fix which dialog is opened and turn the player reference into the
    // pointer that _open_dialog takes.
    hub.show_play_game_dialog.connect(this, [this](Player& player) { _open_dialog(RoomDialog::play_game, &player); });
    hub.show_kill_humanity_dialog.connect(this, [this](Player& player) { _open_dialog(RoomDialog::kill_humanity, &player); });
    hub.show_bury_item_dialog.connect(this, [this](Player& player) { _open_dialog(RoomDialog::bury_item, &player); });
    hub.show_throw_away_item_dialog.connect(
        this, [this](Player& player) { _open_dialog(RoomDialog::throw_away_item, &player); });
    hub.show_choose_item_dialog.connect(this, [this](Player& player) { _open_dialog(RoomDialog::choose_item, &player); });
    hub.show_choose_boss_dialog.connect(this, [this](Player&) { _open_dialog(RoomDialog::choose_boss, nullptr); });
    hub.show_ask_review_dialog.connect(this, [this] {
        // This signal names no player, so the first in the list stands in; the pointer is null if
        // the list is empty or that player is gone.
        _open_dialog(RoomDialog::ask_review, players.empty() ? nullptr : players.front().get());
    });
    rain_timer_->timeout.connect(this, [this] { start(rain_()); });
    spawn_wave_timer_->timeout.connect(this, &Battlefield::_spawn_next_wave_enemies);
}

void Battlefield::ready() {
    Node2D::ready();
    if (start_ == Start::room) camera_->make_current();
    alterning_items_timer_->start();
    // Comes last because the room relies on the connections made in enter_tree and on the camera
    // and timer set just above.
    if (start_ == Start::room) start_room();
}

const std::string& Battlefield::get_level_label() const { return level_label_->get_text(); }

const std::string& Battlefield::get_boss_banner_name() const { return boss_name_->get_text(); }

bool Battlefield::is_boss_banner_visible() const { return boss_name_->is_visible(); }

// Queries.

Vec2 Battlefield::get_random_position(bool allow_player_pos, bool allow_enemy_pos) const {
    // Gathers the bodies to keep away from, skipping those already gone, then draws points until
    // one is far enough from each of them.
    std::vector<Vec2> avoided;
    if (!allow_player_pos) {
        for (const WeakRef<Player>& player : players) {
            if (Player* body = player.get()) avoided.push_back(body->get_global_position());
        }
    }
    if (!allow_enemy_pos) {
        for (const WeakRef<Enemy>& enemy : enemies) {
            if (Enemy* body = enemy.get()) avoided.push_back(body->get_global_position());
        }
    }
    Rng& rng = global_rng();
    // The margin is taken off on every side, so the arena must be wider and higher than twice the
    // margin.
    const Vec2 low = arena_borders.position + Vec2{RANDOM_POSITION_MARGIN, RANDOM_POSITION_MARGIN};
    const Vec2 high = arena_borders.end() - Vec2{RANDOM_POSITION_MARGIN, RANDOM_POSITION_MARGIN};
    Vec2 point;
    for (int draw = 0; draw < MAX_RANDOM_DRAWS; ++draw) {
        point = {static_cast<float>(rng.randf_range(low.x, high.x)), static_cast<float>(rng.randf_range(low.y, high.y))};
        // A draw of exactly (0, 0) is refused even when there is nothing to avoid.
        bool free = !point.is_zero();
        for (Vec2 body : avoided) {
            // Squared distances are compared, which needs no root; a point exactly at the
            // clearance is accepted.
            free = free && point.distance_squared_to(body) >= RANDOM_POSITION_CLEARANCE * RANDOM_POSITION_CLEARANCE;
        }
        if (free) break;
    }
    // After MAX_RANDOM_DRAWS failed draws the last point is returned as it is, so in a crowded
    // arena it may lie close to a body. The limit keeps the loop from running forever.
    return point;
}

namespace {

// Adds up one pull per point, each directed at its point. The value called distance is squared, so
// the pull weakens slowly at first: at half the range 1 - 0.25 = 0.75 of the strength is left, and
// from the full range on nothing.
Vec2 attraction(const std::vector<Vec2>& points, Vec2 position, double strength) {
    Vec2 sum;
    for (Vec2 point : points) {
        const double distance = position.distance_squared_to(point);
        sum += position.direction_to(point) *
               (strength * (1.0 - std::min(1.0, distance / (Battlefield::ATTRACTION_RANGE * Battlefield::ATTRACTION_RANGE))));
    }
    return sum;
}

}  // namespace

Vec2 Battlefield::get_enemy_attraction(Vec2 position) const {
    if (enemy_attraction_points_.empty()) return {};
    // Several points close together could add up to a very strong pull, so the sum is cut to the
    // cap while its direction stays.
    return attraction(enemy_attraction_points_, position, ENEMY_ATTRACTION_STRENGTH)
        .limit_length(static_cast<float>(ENEMY_ATTRACTION_CAP));
}

Vec2 Battlefield::get_player_attraction(Vec2 position) const {
    if (player_attraction_points_.empty()) return {};
    // Unlike the pull on enemies, this sum has no cap: two near points pull about twice as hard as
    // one.
    return attraction(player_attraction_points_, position, PLAYER_ATTRACTION_STRENGTH);
}

void Battlefield::toggle_spectral_enemies() {
    for (const WeakRef<Enemy>& entry : enemies) {
        Enemy* enemy = entry.get();
        // Enemies that are gone, out of hit points or virused keep the state they have.
        if (!enemy || enemy->hit_points <= 0 || enemy->virused) continue;
        enemy->set_spectral(!enemy->is_spectral);
    }
}

// Hub handlers.

void Battlefield::_create_projectile(Handoff<Node2D>& projectile) {
    // An empty handoff is ignored. Adding is deferred, so a loop that is walking the layer's
    // children is not disturbed.
    if (auto shot = projectile.take()) projectiles_->add_child_deferred(std::move(shot));
}

void Battlefield::_create_effect(Handoff<Node2D>& effect, Vec2 start_position, bool above, bool use_ysort) {
    auto taken = effect.take();
    if (!taken) return;
    taken->set_position(start_position);
    // Sorting by height takes precedence: with use_ysort set, the value of above has no effect.
    Node2D* layer = use_ysort ? entities_ : (above ? effects_above_ : effects_below_);
    layer->add_child_deferred(std::move(taken));
}

void Battlefield::_add_follow_assist(Handoff<BaseFollowAssist>& assist) {
    auto taken = assist.take();
    if (!taken) return;
    // The decoy must be listed before the move below, which leaves taken empty.
    if (taken->get_name() == "DecoyAssist") decoys.emplace_back(taken.get());
    entities_->add_child_deferred(std::move(taken));
}

void Battlefield::_remove_follow_assists(Player& player) {
    for (const auto& child : entities_->get_children()) {
        auto* assist = dynamic_cast<BaseFollowAssist*>(child.get());
        if (!assist || assist->player.get() != &player) continue;
        // The entry is erased now, while the assist still exists to be matched; queue_free lets it
        // live a little longer, and until then it would still count as a decoy.
        std::erase_if(decoys, [assist](const WeakRef<Node2D>& decoy) { return decoy.get() == assist; });
        assist->queue_free();
    }
}

void Battlefield::_on_remove_enemy_attraction_point(Vec2 point) {
    // Removes one matching entry per call, so a point added twice needs two removals. A point that
    // is not in the list is ignored.
    auto found = std::find(enemy_attraction_points_.begin(), enemy_attraction_points_.end(), point);
    if (found != enemy_attraction_points_.end()) enemy_attraction_points_.erase(found);
}

void Battlefield::_on_remove_player_attraction_point(Vec2 point) {
    // One entry per call here too, from the players' own list.
    auto found = std::find(player_attraction_points_.begin(), player_attraction_points_.end(), point);
    if (found != player_attraction_points_.end()) player_attraction_points_.erase(found);
}

void Battlefield::_fill_all_red_hearts() {
    for (const WeakRef<Player>& entry : players) {
        if (Player* player = entry.get()) {
            player->fill_all_red_hearts();
            float_text_over(*player, "FULL_LIFE");
        }
    }
}

void Battlefield::_hurt_all_players_except(const std::vector<Player*>& spared) {
    // Hurting may free nothing but may emit: take the list first.
    std::vector<WeakRef<Player>> targets = players;
    for (const WeakRef<Player>& entry : targets) {
        Player* player = entry.get();
        // Each reference is tested on its own turn, because an earlier hurt may have led to this
        // player's removal.
        if (!player || std::find(spared.begin(), spared.end(), player) != spared.end()) continue;
        player->hurt(1);
    }
}

void Battlefield::_destroy_all_enemy_projectiles() {
    // Shots are gathered first and destroyed afterwards, since destroy may change the child list
    // being walked. The references are weak in case one shot's end takes another with it.
    std::vector<WeakRef<Projectile>> doomed;
    for (const auto& child : projectiles_->get_children()) {
        auto* shot = dynamic_cast<Projectile*>(child.get());
        if (!shot) continue;
        ModularWeapon* weapon = shot->weapon.get();
        // Shots without a living weapon stay, as do those whose weapon does not belong to an
        // unvirused enemy.
        if (weapon && weapon->is_from_unvirused_enemy()) doomed.emplace_back(shot);
    }
    for (const WeakRef<Projectile>& entry : doomed) {
        if (Projectile* shot = entry.get()) shot->destroy();
    }
    // Trails dropped sorted by height stand among the entities.
    for (Node2D* layer : {effects_above_, effects_below_, entities_}) {
        // These can be freed during the walk because queue_free puts the removal off.
        for (const auto& child : layer->get_children()) {
            if (auto* wave = dynamic_cast<Shockwave*>(child.get())) {
                ModularWeapon* weapon = wave->weapon.get();
                if (weapon && weapon->is_from_unvirused_enemy()) wave->queue_free();
            } else if (auto* patch = dynamic_cast<GroundPatchEffect*>(child.get())) {
                Enemy* owner = patch->enemy.get();
                // A patch goes only if its enemy still exists and is not virused.
                if (owner && !owner->virused) patch->queue_free();
            }
        }
    }
}

void Battlefield::_player_hurted() {
    // DamageFlash is local to this source, so the member has a more general type and is cast back
    // here.
    if (auto* flash = dynamic_cast<DamageFlash*>(damage_flash_)) flash->play_damage();
}

void Battlefield::_shake_screen(double min_duration) { camera_->shake(min_duration); }

void Battlefield::_on_alterning_items_timer_timeout() {
    for (const PlayerState& record : game().state.players) {
        // One player with the item is enough, and the return keeps several holders from causing
        // several signals in one tick.
        if (record.has_item(item_id_v<AlterningItemsItem>)) {
            event_bus().altern_items.emit();
            return;
        }
    }
}

}  // namespace qv
