// The enemy's parts, placement, step cycle, frame step and looks.

#include "entities/enemies/enemy.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battlefield/battlefield.hpp"
#include "content/pictures/pictures.hpp"
#include "engine/core/rng.hpp"
#include "engine/physics/shape.hpp"
#include "engine/render/animation.hpp"
#include "engine/render/animation_player.hpp"
#include "engine/render/label.hpp"
#include "engine/render/spectral_material.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/white_flash_material.hpp"
#include "engine/scene/timer.hpp"
#include "entities/enemies/enemy_anim_tree.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/services.hpp"
#include "utils/collision_layers.hpp"
#include "weapon/firing_configurations/firing_configurations.hpp"
#include "weapon/modular_weapon.hpp"
#include "weapon/projectile_emitters/basic_emitter.hpp"

namespace qv {
namespace {

constexpr float BODY_RADIUS = 14.0f;
constexpr Vec2 BODY_OFFSET{0.0f, 4.0f};
constexpr Vec2 SHADOW_POSITION{0.0f, 18.0f};
constexpr Vec2 ALTERATIONS_POSITION{0.0f, -34.0f};
constexpr float ICON_SPACING = 14.0f;
constexpr float ICON_SCALE = 0.22f;
constexpr double BLINK_DURATION = 0.2;
constexpr const char* DEFAULT_PICTURE = "slime";

std::unique_ptr<Timer> make_timer(const char* name, double period, bool one_shot = true) {
    auto timer = make_node<Timer>(period, one_shot);
    timer->set_name(name);
    return timer;
}

// The setter behind the blink track. A sprite that wears some other material at that moment is
// left as it is.
void set_flash(Node& node, float flash) {
    auto* item = node.as_canvas_item();
    if (!item) return;
    if (auto* material = dynamic_cast<WhiteFlashMaterial*>(item->get_material().get())) material->set_flash(flash);
}

// A hit: the picture flashes white and fades back.
std::shared_ptr<Animation> blink_animation() {
    auto animation = std::make_shared<Animation>(BLINK_DURATION, false);
    animation->add_track<float>("Sprite", set_flash, {{0.0, 1.0f}, {BLINK_DURATION, 0.0f}});
    return animation;
}

}  // namespace

// Builds the whole subtree up front, so setters such as set_look work before placement. The raw
// pointers kept here own nothing: the tree owns the nodes.
Enemy::Enemy() : CharacterBody("Enemy") {
    set_process(true);
    add_shape(Shape::circle(BODY_RADIUS), BODY_OFFSET);
    set_collision_layer(layer_bit(CollisionLayers::ENEMIES));
    // Walls are the only thing in the mask, so other enemies do not stop this body when it moves.
    set_collision_mask(layer_bit(CollisionLayers::WALLS));

    auto sprite = make_node<Sprite>("Sprite");
    sprite->set_hframes(4);
    // Both materials are made once and kept for the enemy's life, so a spectral change only swaps
    // which one the sprite wears.
    normal_material_ = std::make_shared<WhiteFlashMaterial>();
    spectral_material_ = std::make_shared<SpectralMaterial>();
    sprite->set_material(normal_material_);
    auto shadow = make_node<Node2D>("Shadow");
    shadow->set_position(SHADOW_POSITION);
    // The shadow has to be attached before the next line, which moves the sprite into the tree and
    // leaves the local pointer empty.
    shadow_ = sprite->add_child(std::move(shadow));
    sprite_ = add_child(std::move(sprite));

    auto weapon = make_node<ModularWeapon>();
    weapon->set_name("ModularWeapon");
    weapon->set_emitter_configuration(STRAIGHT_1_CONFIGURATION);
    weapon->set_projectile_emitter(BasicEmitter::PATH);
    // Fans and staircases fire every tenth of a second.
    weapon->projectiles_per_second = 20.0;
    main_weapon_ = add_child(std::move(weapon));
    main_weapon_->damaged.connect(this, &Enemy::_on_modular_weapon_damaged);

    anim_tree_ = add_child(make_node<EnemyAnimTree>());
    auto blink = make_node<AnimationPlayer>("BlinkAnim");
    // The parent of the player is the enemy, which is where the track's "Sprite" path is looked
    // up.
    blink->set_root_path("..");
    blink->add_animation("Blink", blink_animation());
    blink_anim_ = add_child(std::move(blink));

    pattern_timer_ = add_child(make_timer("PatternTimer", 1.0));
    // Repeating, so the ticks keep their rate; it stops once every stack is empty.
    dot_timer_ = add_child(make_timer("DotTimer", DOT_PERIOD, false));
    confusion_timer_ = add_child(make_timer("ConfusionTimer", CONFUSION_DURATION));
    confusion_resistant_timer_ = add_child(make_timer("ConfusionResistantTimer", CONFUSION_RESISTANCE_DURATION));
    slow_down_timer_ = add_child(make_timer("SlowDownTimer", SLOW_DOWN_DURATION));
    slow_down_resistant_timer_ = add_child(make_timer("SlowDownResistantTimer", SLOW_DOWN_RESISTANCE_DURATION));
    poison_puddle_timer_ = add_child(make_timer("PoisonPuddleTimer", POISON_PUDDLE_PERIOD, false));
    pattern_timer_->timeout.connect(this, &Enemy::_on_pattern_timer_timeout);
    dot_timer_->timeout.connect(this, &Enemy::_on_dot_timer_timeout);
    confusion_timer_->timeout.connect(this, &Enemy::_on_confusion_timer_timeout);
    slow_down_timer_->timeout.connect(this, &Enemy::_on_slow_down_timer_timeout);
    poison_puddle_timer_->timeout.connect(this, &Enemy::_on_poison_puddle_timer_timeout);

    auto alterations = make_node<Node2D>("Alterations");
    alterations->set_position(ALTERATIONS_POSITION);
    alterations_ = add_child(std::move(alterations));
    // Makes a hidden icon. Stacks pass a label pointer to be filled in for their count; flags pass
    // null and get no label. The picture is set later, when the icon is first shown.
    auto icon = [this](const char* name, Label** label) {
        auto sprite_icon = make_node<Sprite>(name);
        sprite_icon->set_scale({ICON_SCALE, ICON_SCALE});
        sprite_icon->set_visible(false);
        if (label) {
            auto count = make_node<Label>();
            count->set_name("Label");
            count->set_auto_translate(false);
            count->set_font_size(40);
            count->set_outline_size(8);
            count->set_position({10.0f, -10.0f});
            *label = sprite_icon->add_child(std::move(count));
        }
        return alterations_->add_child(std::move(sprite_icon));
    };
    poison_icon_ = icon("PoisonStack", &poison_label_);
    fire_icon_ = icon("FireStack", &fire_label_);
    bleeding_icon_ = icon("BleedingStack", &bleeding_label_);
    confused_icon_ = icon("Confused", nullptr);
    slowed_down_icon_ = icon("SlowedDown", nullptr);
    virused_icon_ = icon("Virused", nullptr);

    assists_ = add_child(make_node<Node2D>("Assists"));
}

Enemy::~Enemy() = default;

void Enemy::set_look(const std::string& picture, int frames) {
    sprite_->set_texture(pictures().get(picture));
    sprite_->set_hframes(frames);
    // The blend value stands for the sheet: 0 for 6 frames, 1 for 8, and -1 for 4 or any other
    // count.
    anim_tree_->set_frame_numbers_blend(frames == 6 ? 0 : (frames == 8 ? 1 : -1));
}

ModularWeapon* Enemy::get_weapon(std::string_view name) const { return get_node_as<ModularWeapon>(name); }

ModularWeapon* Enemy::add_weapon(std::unique_ptr<ModularWeapon> weapon) {
    if (!weapon) return nullptr;
    ModularWeapon* added = add_child(std::move(weapon));
    added->damaged.connect(this, &Enemy::_on_modular_weapon_damaged);
    return added;
}

// Looks up the tree until a battlefield is found, then answers from the weak reference; if that
// one goes away, the next call searches again. Callers must expect null.
Battlefield* Enemy::_get_battlefield() {
    if (Battlefield* cached = battlefield_.get()) return cached;
    battlefield_ = dynamic_cast<Battlefield*>(find_ancestor("Battlefield"));
    return battlefield_.get();
}

void Enemy::copy_definition_from(const Enemy& original) {
    // A placed original has already been scaled, and the copy will be scaled in its own ready().
    // Taking the unscaled value keeps that from happening twice: a base of 600 that grew to 1326
    // is copied as 600.
    max_hit_points = original.placed_ ? original.base_max_hit_points_ : original.max_hit_points;
    _nb_phases = original._nb_phases;
    boss_name = original.boss_name;
}

// Placement.

void Enemy::ready() {
    CharacterBody::ready();
    if (!sprite_->get_texture()) set_look(DEFAULT_PICTURE, sprite_->get_hframes());
    // Must be saved before the scaling below, since copy_definition_from hands this value on.
    base_max_hit_points_ = max_hit_points;
    Battlefield* battlefield = _get_battlefield();
    const double players = battlefield ? static_cast<double>(battlefield->players.size()) : 0.0;
    // Three players give a factor of 1.7, so 600 becomes 1020; hard then makes it 1326, while the
    // two easiest levels make it 680. Each stage cuts the fraction off before the next one, touch
    // mode coming last.
    int scaled = static_cast<int>(max_hit_points * (0.7 + players / 3.0));
    switch (game().state.difficulty_level) {
        case DifficultyLevel::simple:
        case DifficultyLevel::easier: scaled = static_cast<int>(scaled / 1.5); break;
        case DifficultyLevel::medium: break;
        case DifficultyLevel::hard: scaled = static_cast<int>(scaled * 1.3); break;
        case DifficultyLevel::extreme: scaled = static_cast<int>(scaled * 1.6); break;
    }
    if (input_helper().is_in_touch_mode()) scaled = static_cast<int>(scaled / 1.2);
    max_hit_points = scaled;
    hit_points = max_hit_points;
    // Has to be set before refresh_spectral_look() below, which does nothing on an enemy that is
    // not placed.
    placed_ = true;
    refresh_status_icons();
    if (!is_preview) {
        if (is_spectral_duplicate && !_patterns.empty()) {
            // A duplicate starts a third of the way through the cycle, so it is out of step with
            // an original that starts at the first: 7 steps give index 2, while 2 steps give index
            // 0.
            _current_pattern_idx = static_cast<size_t>(std::floor(static_cast<double>(_patterns.size()) / 3.0));
        }
        start_current_step();
        event_bus().battle_end.connect(this, &Enemy::_on_battle_end);
    }
    refresh_spectral_look();
    // A preview is a picture in a choice frame: nothing of its own may reach the arena.
    if (!is_preview) _on_placement();
}

// The step cycle: each step's start action, then its timer; at the timeout its end action and the
// next step.

void Enemy::start_current_step() {
    // With no steps the timer is not started, so the cycle rests until something calls this again
    // with a filled list.
    if (_patterns.empty()) return;
    if (_current_pattern_idx >= _patterns.size()) _current_pattern_idx = 0;
    // Copied: the start action may change the list.
    EnemyPattern::Action on_start = _patterns[_current_pattern_idx].on_start;
    // The durations are read before the action runs for the same reason: afterwards the index may
    // point at another step or at none.
    const double low = _patterns[_current_pattern_idx].min_duration;
    const double high = _patterns[_current_pattern_idx].max_duration;
    if (on_start) on_start();
    // A range of 2 to 5 gives a random time between them. When the maximum is not above the
    // minimum, as with 3 and 0, the minimum is used as it stands.
    pattern_timer_->start(std::max(low, high) > low ? global_rng().randf_range(low, high) : low);
}

void Enemy::_on_pattern_timer_timeout() {
    if (_patterns.empty()) return;
    if (_current_pattern_idx >= _patterns.size()) _current_pattern_idx = 0;
    EnemyPattern::Action on_end = _patterns[_current_pattern_idx].on_end;
    if (on_end) on_end();
    ++_current_pattern_idx;
    // Compared with the size after the end action, so a list that the action shortened wraps round
    // too.
    if (_current_pattern_idx >= _patterns.size()) {
        _current_pattern_idx = 0;
        if (!_new_patterns.empty()) {
            // A replacement list waits for the end of the cycle, so the old one is always played
            // through to its last step first.
            _patterns = std::move(_new_patterns);
            _new_patterns.clear();
        }
    }
    // Every phase passed since the last boundary gets its hook, in order.
    while (_previous_phase < _current_phase) {
        // Raised before the call, so going from phase 1 to phase 3 calls the hook with 2 and then
        // 3. This comes before the next step starts, so steps changed by a hook already count for
        // it.
        ++_previous_phase;
        _on_new_phase(_previous_phase);
    }
    start_current_step();
}

// The frame step.

void Enemy::process(double delta) {
    CharacterBody::process(delta);
    // Ahead of the check for death, so that tints and departing companions keep fading after the
    // enemy has stopped acting.
    advance_fades(delta);
    if (move_state_ == DEAD) return;
    frame_step(delta);
}

void Enemy::frame_step(double delta) {
    drive_long_fire(delta);
    // The index can lie past the end if the list shrank during a step; until the next timeout the
    // last step stands in. The empty check comes first because size() - 1 would wrap round.
    const EnemyPattern* step = _patterns.empty() ? nullptr : &_patterns[std::min(_current_pattern_idx, _patterns.size() - 1)];
    Vec2 direction;
    // The first source that applies wins: preview, then charge, then virus wandering, then the
    // step's own query. With none of them the direction stays zero.
    if (is_preview) {
        direction = {1, 0};
    } else if (!charge_direction_.is_zero()) {
        direction = charge_direction_;
    } else if (virused) {
        direction = _get_direction_to_aleatory_position();
    } else if (step && step->get_direction) {
        direction = step->get_direction();
    }
    movement_direction_ = direction;
    // A purely vertical or zero direction keeps the side the enemy was facing.
    if (direction.x < 0.0f) {
        look_left();
    } else if (direction.x > 0.0f) {
        look_right();
    }
    Vec2 attraction;
    if (!virused && !(step && step->ignore_attraction)) {
        if (Battlefield* battlefield = _get_battlefield()) attraction = battlefield->get_enemy_attraction(get_global_position());
    }
    // A preview leaves here, already turned and animated but without being moved.
    if (is_preview) {
        _set_move_state(MOVE);
        return;
    }
    if (hit_points > 0 && (!direction.is_zero() || !attraction.is_zero())) {
        // A slowed enemy on hard gets 0.4 * 1.05 = 0.42, so a speed of 50 becomes 21.
        double factor = slowed_down ? SLOWED_DOWN_SPEED_FACTOR : 1.0;
        switch (game().state.difficulty_level) {
            case DifficultyLevel::simple:
            case DifficultyLevel::easier: factor /= 1.1; break;
            case DifficultyLevel::medium: break;
            case DifficultyLevel::hard: factor *= 1.05; break;
            case DifficultyLevel::extreme: factor *= 1.1; break;
        }
        // A charge keeps its state until it stops.
        const bool charging = move_state_ == CHARGE;
        const double current_speed = charging ? charge_speed : speed;
        if (!charging) _set_move_state(MOVE);
        // The pull of the arena is added outside the factor, so slowing an enemy down does not
        // weaken it. The pull alone is enough to move an enemy whose direction is zero.
        velocity = direction * (current_speed * factor) + attraction * ATTRACTION_SPEED;
        move_and_slide(delta);
    } else {
        velocity = {};
        // This applies to a charge as well: without direction and pull, or without hit points, its
        // state ends here.
        _set_move_state(IDLE);
    }
}

// A zero direction is the signal that the fire is over. The weapon is then stopped and
// straightened once, and dropping the reference makes later frames return at once.
void Enemy::drive_long_fire(double delta) {
    ModularWeapon* weapon = long_fire_weapon_.get();
    if (!weapon) return;
    if (!long_fire_direction_.is_zero()) {
        weapon->shoot(delta, long_fire_direction_);
        // Shots are requested during the warning too, but the turning waits for its end. At speed
        // 0.7 a frame of 0.1 seconds turns the weapon by 0.07, or by -0.07 when reversed.
        if (long_fire_warning_ended_ && long_fire_auto_rotation_) {
            double turn = long_fire_rotation_speed_ * delta;
            weapon->set_rotation(weapon->get_rotation() + (long_fire_reversed_ ? -turn : turn));
        }
    } else {
        weapon->stop_shooting();
        weapon->set_rotation(0.0);
        long_fire_reversed_ = false;
        long_fire_weapon_.reset();
    }
}

void Enemy::_set_move_state(std::string_view new_state) {
    // Called every frame, so an unchanged state must not touch the animation tree again.
    if (move_state_ == new_state) return;
    // Only an idle enemy that does not animate when idle gets the still blend; all other states,
    // and idle with that setting on, get the moving one.
    if (new_state == IDLE && !animate_when_idle) {
        anim_tree_->set_movement_blend(0.0);
    } else {
        int frames = sprite_->get_hframes();
        if (frames == 4 || frames == 6 || frames == 8) anim_tree_->set_frame_numbers_blend(frames == 4 ? -1 : (frames == 6 ? 0 : 1));
        anim_tree_->set_movement_blend(1.0);
    }
    move_state_ = std::string(new_state);
}

// Looks.

void Enemy::set_spectral(bool value) {
    // Listeners hear only of real changes, and hear of them after the look has been updated.
    if (value == is_spectral) return;
    is_spectral = value;
    refresh_spectral_look();
    spectral_changed.emit(value);
}

void Enemy::refresh_spectral_look() {
    // Before placement only the flag is stored; ready() applies it.
    if (!placed_) return;
    blink_anim_->stop();
    blink_anim_->clear_queue();
    // Stopping the blink halfway would leave the material partly white, and that would show when
    // the enemy wears it again.
    if (auto* flash = dynamic_cast<WhiteFlashMaterial*>(normal_material_.get())) flash->set_flash(0.0f);
    sprite_->set_material(is_spectral ? spectral_material_ : normal_material_);
    set_enemy_layer_deferred();
}

// The three conditions are judged together, so ending one, such as invulnerability, does not put
// the enemy back on the layer while another still holds.
bool Enemy::belongs_on_enemy_layer() const { return !is_spectral && !virused && !invulnerable_; }

void Enemy::set_enemy_layer_deferred() {
    // Only the write is deferred. The condition is worked out now, so each later change to one of
    // its flags needs a new call.
    set_collision_layer_value_deferred(CollisionLayers::ENEMIES, belongs_on_enemy_layer());
}

void Enemy::play_appear_animation() { anim_tree_->fire_one_shot(EnemyAnimTree::TELEPORT_OUT_ONE_SHOT); }

void Enemy::play_disappear_animation() { anim_tree_->fire_one_shot(EnemyAnimTree::TELEPORT_IN_ONE_SHOT); }

// The sheets are drawn facing right, so left is the mirrored side.
void Enemy::look_left() { sprite_->set_flip_h(true); }

void Enemy::look_right() { sprite_->set_flip_h(false); }

bool Enemy::is_looking_left() const { return sprite_->is_flipped_h(); }

Vec2 Enemy::get_ground_touch_position() const { return shadow_->get_global_position(); }

// Status icons: the stacks with their counts, then the flags, side by side.

void Enemy::refresh_status_icons() {
    const bool any_entry = !_poison_stack.empty() || !_fire_stack.empty() || !_bleeding_stack.empty();
    // A running timer is left alone, since restarting it with each new stack entry would keep
    // pushing the next tick back.
    if (any_entry && dot_timer_->is_stopped()) dot_timer_->start();
    auto stack_icon = [](Sprite* icon, Label* label, const std::vector<int>& stack, const char* picture) {
        const bool shown = !stack.empty();
        // The picture is fetched the first time the icon is shown and kept from then on.
        if (shown && !icon->get_texture()) icon->set_texture(pictures().get(picture));
        icon->set_visible(shown);
        // The number is how many entries the stack has, not their sum: entries 3 and 5 show as 2.
        if (shown) label->set_text(std::to_string(stack.size()));
    };
    stack_icon(poison_icon_, poison_label_, _poison_stack, "alteration_poison");
    stack_icon(fire_icon_, fire_label_, _fire_stack, "alteration_fire");
    stack_icon(bleeding_icon_, bleeding_label_, _bleeding_stack, "alteration_bleeding");
    auto flag_icon = [](Sprite* icon, bool shown, const char* picture) {
        if (shown && !icon->get_texture()) icon->set_texture(pictures().get(picture));
        icon->set_visible(shown);
    };
    flag_icon(confused_icon_, confused, "alteration_confused");
    flag_icon(slowed_down_icon_, slowed_down, "alteration_slowed_down");
    flag_icon(virused_icon_, virused, "alteration_virused");
    // Comes last because the layout counts the icons by the visibility just set.
    layout_status_icons();
}

void Enemy::layout_status_icons() {
    size_t shown = 0;
    for (const auto& child : alterations_->get_children()) shown += child->as_canvas_item()->is_visible() ? 1 : 0;
    // Centres the row: two icons stand at -7 and 7, three at -14, 0 and 14. The check for zero
    // keeps the unsigned subtraction from wrapping round.
    float x = -ICON_SPACING * static_cast<float>(shown > 0 ? shown - 1 : 0) / 2.0f;
    for (const auto& child : alterations_->get_children()) {
        auto* icon = child->as_node2d();
        // Hidden icons take no place, so the row has no gaps; the shown ones keep the order in
        // which the constructor added them.
        if (!child->as_canvas_item()->is_visible()) continue;
        icon->set_position({x, 0.0f});
        x += ICON_SPACING;
    }
}

}  // namespace qv
