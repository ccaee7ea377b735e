// The player's actions on input: dashing, the teleporting dash, using what it stands on, bombs
// and its items.

#include <algorithm>
#include <cmath>
#include <memory>

#include "effects/flame_trail.hpp"
#include "battlefield/base_obstacle.hpp"
#include "battlefield/battlefield.hpp"
#include "battlefield/interactable.hpp"
#include "effects/text_effect.hpp"
#include "engine/core/rng.hpp"
#include "engine/input/input.hpp"
#include "engine/input/input_event.hpp"
#include "engine/physics/area.hpp"
#include "engine/render/sprite.hpp"
#include "engine/resources/asset_registry.hpp"
#include "engine/scene/scene_tree.hpp"
#include "engine/scene/timer.hpp"
#include "entities/player/player.hpp"
#include "entities/player/player_anim_tree.hpp"
#include "services/event_bus.hpp"
#include "services/game.hpp"
#include "services/input_helper.hpp"
#include "services/player_state.hpp"
#include "services/services.hpp"
#include "services/sounds.hpp"
#include "weapon/modular_weapon.hpp"

namespace qv {

// Each event runs at most one branch, tested in the order dash, interaction, bomb, activable,
// single use. A dash press that cannot start, because the player stands still, is in another move
// state or has no dash left, falls through to the later tests.
void Player::input(const InputEvent& event) {
    if (!state) return;
    const int device = input_helper().get_joypad_device_for_player(*state);
    // Only player 1 plays on the shared actions.
    const bool taken =
        device == InputHelper::KEYBOARD_MOUSE_DEVICE ? get_player_number() == 1 : event.device == device;
    if (!taken) return;
    if (event.is_action_pressed("dash") && move_state_ == MOVE && !movement_direction_.is_zero() &&
        remaining_dashes > 0) {
        // A teleport needs a battle still going on, the item and a lucky roll; when one of them
        // fails, the press gives an ordinary dash. The roll comes last, so a player without the
        // item draws no random number.
        Battlefield* battlefield = _get_battlefield();
        if (battlefield && !battlefield->is_battle_finished && state->has_item<DashWithTeleportItem>() &&
            global_rng().randf() > TELEPORT_DASH_THRESHOLD) {
            teleport_to(battlefield->get_random_position(false, false));
        } else {
            dash();
        }
    } else if (event.is_action_pressed("interaction") && interactable_object_.is_valid()) {
        interact();
    } else if (event.is_action_released("interaction")) {
        // Releasing the button resets the count as well as the timer, so the next press begins
        // again at the slowest repeat.
        interaction_pressed_count_ = 0;
        continious_interaction_timer_->stop();
    } else if (event.is_action_pressed("bomb")) {
        try_drop_bomb();
    } else if (event.is_action_pressed("activable")) {
        use_activable_item();
    } else if (event.is_action_pressed("single_use")) {
        use_single_use_item();
    }
}

// Asks the player's own device first. The fallback to all devices is open to player 1 alone, and
// only if the caller allows it: bombs do, repeated interaction does not. Without a scene tree, an
// input system or a state the answer is false.
bool Player::is_action_held(std::string_view action, bool shared_for_first_player) const {
    SceneTree* tree = get_tree();
    Input* input = tree ? tree->find_system<Input>() : nullptr;
    if (!input || !state) return false;
    const int device = input_helper().get_joypad_device_for_player(*state);
    if (input->is_action_pressed(action, device)) return true;
    return shared_for_first_player && get_player_number() == 1 && input->is_action_pressed(action, Input::ALL_DEVICES);
}

// Dashing.

void Player::dash() {
    _set_move_state(DASH);
    // dash_step reads this copy, so later changes of movement_direction_ do not bend the dash.
    dash_direction_ = movement_direction_;
    sounds().play_dash();
    if (state && state->has_item<SpinAttackAssistItem>()) {
        // The spin attack comes once its scene is there; the dash is longer all the same.
        if (assets().has(SPIN_ATTACK_ASSIST_PATH)) add_assist(assets().instantiate_as<Node2D>(SPIN_ATTACK_ASSIST_PATH));
        dash_timer_->start(SPIN_ATTACK_DASH_DURATION);
    } else {
        dash_timer_->start();
    }
    main_weapon_->stop_shooting();
    --remaining_dashes;
    event_bus().update_battlefield_ui.emit();
    // Dashes come back one at a time on a single timer. A second dash must not restart a wait
    // already under way: after two quick dashes, one is back after one period and the other after
    // two.
    if (dash_restore_timer_->is_stopped()) {
        dash_restore_timer_->start(state && state->has_item<CrownItem>() ? CROWN_DASH_RESTORE_PERIOD : DASH_RESTORE_PERIOD);
    }
}

void Player::dash_step(double delta) {
    // The frame that finds the limit reached places the picture and restarts the count from zero
    // without adding its own delta.
    if (dash_effect_timer_value >= DASH_EFFECT_TIMER) {
        dash_effect_timer_value = 0.0;
        place_afterimage();
    } else {
        dash_effect_timer_value += delta;
    }
    velocity = dash_direction_.normalized() * DASH_SPEED;
    move_and_slide(delta);
    // Only the last collision of the slide is looked at, so one step destroys one obstacle at
    // most.
    if (const KinematicCollision* last = get_last_slide_collision()) {
        if (auto* obstacle = dynamic_cast<BaseObstacle*>(last->get_collider())) obstacle->destroy(this, true);
    }
}

// Copies what the body shows at this instant, because the effect stays behind while character_
// goes on animating. An effect that is not a Sprite is still sent out, without the picture.
void Player::place_afterimage() {
    auto effect = assets().instantiate_as<Node2D>(dash_effect);
    if (!effect) return;
    if (auto* picture = dynamic_cast<Sprite*>(effect.get())) {
        picture->set_texture(character_->get_texture());
        picture->set_hframes(character_->get_hframes());
        picture->set_frame(character_->get_frame());
        picture->set_flip_h(character_->is_flipped_h());
    }
    event_bus().emit_create_effect(std::move(effect), get_global_position(), false, true);
}

void Player::_on_dash_timer_timeout() { _set_move_state(IDLE); }

// Gives back one dash and waits again only while some are lacking. The maximum is asked anew each
// time, so an item gained or lost meanwhile changes where the recharge stops.
void Player::_on_dash_restore_timer_timeout() {
    ++remaining_dashes;
    event_bus().update_battlefield_ui.emit();
    if (remaining_dashes < get_nb_dashes()) {
        dash_restore_timer_->start(state && state->has_item<CrownItem>() ? CROWN_DASH_RESTORE_PERIOD : DASH_RESTORE_PERIOD);
    }
}

void Player::physics_process(double delta) {
    // The interval runs outside dashes too, so the first flame of a dash may come at once or up to
    // one interval late.
    previous_flame_trail_delta_ += delta;
    if (previous_flame_trail_delta_ <= FLAME_TRAIL_INTERVAL) return;
    previous_flame_trail_delta_ = 0.0;
    if (move_state_ != DASH || !state || !state->has_item<FireDashItem>()) return;
    // The trail is made in the deferred call, at the position the player has by then.
    call_deferred([this] {
        auto trail = make_node<FlameTrail>();
        trail->player = this;
        event_bus().emit_create_effect(std::move(trail), get_global_position(), false, true);
    });
}

// Teleporting.

void Player::teleport_to_opposite_side() {
    Battlefield* battlefield = _get_battlefield();
    if (!battlefield) return;
    // arena_borders is local to the battlefield; its centre must be global before it is combined
    // with the player's position.
    const Vec2 centre = battlefield->to_global(battlefield->arena_borders.get_center());
    const Vec2 position = get_global_position();
    // Mirrors the position through the centre: from (100, 50) with the centre at (300, 200), the
    // target is (100 + 400, 50 + 300) = (500, 350).
    teleport_to(position + (centre - position) * 2.0);
}

// Only notes the target and starts the animation; _on_anim_tree_animation_finished makes the move.
// A second call before that replaces the target.
void Player::teleport_to(Vec2 position) {
    teleport_target_ = position;
    teleport_pending_ = true;
    anim_tree_->fire_one_shot(PlayerAnimTree::TELEPORT_IN);
}

// Only the end of the teleport's own animation moves the player, not a blink's.
void Player::_on_anim_tree_animation_finished(const std::string& animation) {
    if (animation != PlayerAnimTree::TELEPORT_IN || !teleport_pending_) return;
    teleport_pending_ = false;
    set_global_position(teleport_target_);
    anim_tree_->fire_one_shot(PlayerAnimTree::TELEPORT_OUT);
}

// Using what the player stands on.

void Player::_on_hit_box_area_entered(Area& area) {
    auto* interactable = dynamic_cast<Interactable*>(&area);
    if (!interactable || interactable->is_consumed()) return;
    take_interactable(*interactable);
}

// The last object entered becomes the one in use. The button hint is shown only for objects that
// take a press, the description for all of them.
void Player::take_interactable(Interactable& interactable) {
    if (interactable.is_interactable()) event_bus().show_action_button.emit();
    interactable_object_ = &interactable;
    interactable.show_description(get_player_number());
}

void Player::_on_hit_box_area_exited(Area& area) {
    auto* interactable = dynamic_cast<Interactable*>(&area);
    if (!interactable) return;
    // The description goes away even if another object is in use; everything after the next test
    // concerns the current object only.
    interactable->hide_description();
    if (interactable_object_.get() != interactable) return;
    event_bus().hide_action_button.emit();
    interactable_object_ = nullptr;
    // Stepping off one of two overlapping objects leaves the other in use.
    for (Area* other : hit_box_->get_overlapping_areas()) {
        auto* still_under = dynamic_cast<Interactable*>(other);
        if (still_under && still_under != interactable && !still_under->is_consumed()) {
            take_interactable(*still_under);
            break;
        }
    }
}

void Player::interact() {
    Interactable* interactable = interactable_object_.get();
    if (!interactable) return;
    interactable->interact(*this);
    // An object without continuous use never starts the timer, so it needs a new press each time.
    if (!interactable->can_be_continiously_interacted) return;
    ++interaction_pressed_count_;
    // 1 s after the first use, then faster and faster down to 0.1 s.
    const double delay = 0.5 / (interaction_pressed_count_ / 2.0);
    // The delay is 1 / count: the 4th use waits 0.25 s, the 10th 0.1 s. The count was just raised,
    // so it is at least 1 and the division is sound.
    continious_interaction_timer_->start(std::max(MIN_INTERACTION_DELAY, delay));
}

void Player::_on_continious_interaction_timer_timeout() {
    if (interactable_object_.is_valid() && is_action_held("interaction", false)) interact();
}

// Bombs.

void Player::try_drop_bomb() {
    // The timer is the pause between two bombs; an early press costs nothing.
    if (!bomb_drop_timer_->is_stopped()) {
        float_text("BOMB_NOT_READY");
        return;
    }
    const bool infinite = state && state->has_item<InfiniteBombsItem>();
    if (!infinite && game().state.nb_bombs <= 0) {
        float_text("NO_BOMB");
        return;
    }
    sounds().play_drop();
    if (!infinite) {
        --game().state.nb_bombs;
        event_bus().update_battlefield_ui.emit();
    }
    bomb_weapon_->shoot(0.0, {});
    ++game().state.used_bombs;
    // The square root softens the effect of the fire rate: a factor of 2.25 shortens the pause by
    // 1.5 only.
    bomb_drop_timer_->start(1.0 / (BOMB_DROP_RATE * std::sqrt(get_fire_rate_factor())));
}

void Player::_on_bomb_drop_timer_timeout() {
    // Holding the button keeps dropping bombs. When none is left, the attempt floats its message
    // without restarting the timer, which ends the repetition.
    if (is_action_held("bomb", true)) try_drop_bomb();
}

}  // namespace qv
