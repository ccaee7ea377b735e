#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/vec2.hpp"
#include "engine/scene/node2d.hpp"
#include "engine/scene/signal.hpp"
#include "utils/handoff.hpp"

namespace qv {

class BaseFollowAssist;
class Door;
class Enemy;
class Player;

// The run-wide events: objects deep inside a screen reach the battlefield, and one another,
// without holding references. Emitting calls every listener at once, in connection order.
// Objects handed over (shots, effects, follow assists) belong to the listener that takes them;
// when nobody takes one it is freed as the emission ends.
class EventBus {
public:
    // Objects to add to the arena.
    Signal<Handoff<Node2D>&> create_projectile;
    // Effect, start position, above, use_ysort; sent only through emit_create_effect.
    Signal<Handoff<Node2D>&, Vec2, bool, bool> create_effect;
    Signal<Handoff<BaseFollowAssist>&> add_follow_assist;
    Signal<Player&> remove_follow_assists;

    // Heads-up display and screen.
    Signal<> update_battlefield_ui;
    Signal<> update_activable_charging_progression;
    // Minimum duration in seconds.
    Signal<double> shake_screen;
    Signal<> hide_ui;
    Signal<> display_ui;
    Signal<> hide_touch_controls;
    Signal<> display_touch_controls;
    Signal<> show_action_button;
    Signal<> hide_action_button;
    Signal<> enable_glitch;

    // Players and enemies.
    Signal<> player_hurted;
    Signal<Vec2> player_death;
    Signal<Vec2, Enemy&> enemy_death;
    Signal<> battle_end;
    Signal<> fill_all_red_hearts;
    Signal<const std::vector<Player*>&> hurt_all_players_except;
    Signal<> destroy_all_enemy_projectiles;
    Signal<> toggle_spectral_enemies;
    Signal<> detonate_landmines;
    Signal<Vec2> add_enemy_attraction_point;
    Signal<Vec2> remove_enemy_attraction_point;
    Signal<Vec2> add_player_attraction_point;
    Signal<Vec2> remove_player_attraction_point;

    // Progress, doors and the run.
    // Challenge key ("CHALLENGE_19").
    Signal<const std::string&> unlock_challenge;
    Signal<> on_item_unlocked;
    Signal<> on_machine_bombed;
    Signal<> on_statue_bombed;
    // The door, or nullptr for the right door.
    Signal<Door*> anim_open_door;
    Signal<> reroll_all_doors;
    Signal<> finish_run;
    Signal<Player&> show_play_game_dialog;
    Signal<Player&> show_kill_humanity_dialog;
    Signal<Player&> show_throw_away_item_dialog;
    Signal<Player&> show_bury_item_dialog;
    Signal<Player&> item_buried;
    Signal<Player&> show_choose_item_dialog;
    Signal<> item_chosen;
    Signal<Player&> show_choose_boss_dialog;
    Signal<> show_ask_review_dialog;

    // Item offers not yet taken.
    // upgrade_rarity (-1 resets the offer's upgrade), force_item_class as an item id, or none.
    Signal<int, std::optional<int>> reroll_all_items;
    Signal<> altern_items;
    Signal<> discount_items;
    Signal<Player&> fake_credit_card_used;

    // Every transient effect reaches the arena this way.
    void emit_create_effect(std::unique_ptr<Node2D> effect, Vec2 start_position, bool above = true,
                            bool use_ysort = false);
};

}  // namespace qv
