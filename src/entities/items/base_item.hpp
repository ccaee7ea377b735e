#pragma once

#include <memory>

#include "engine/scene/lifetime.hpp"
#include "engine/scene/task.hpp"
#include "engine/scene/weak_ref.hpp"

namespace qv {

class ModularWeapon;
class Player;
class Texture;
struct PlayerState;

// The base of every item: hooks that do nothing, so an item overrides only what it changes. An
// item without a class of its own (a marker) is a plain `BaseItem` holding its id.
// Items are plain objects, never placed in the arena, cheap to build and without side effects
// when built: records and rooms create them just to ask a question. A player holds new objects
// in every room; what must last lives in its record.
class BaseItem : public Lifetime {
public:
    // An item of the catalogue answers its id; 0 stands for no item.
    explicit BaseItem(int id = 0) : id_(id) {}
    BaseItem(const BaseItem&) = delete;
    BaseItem& operator=(const BaseItem&) = delete;
    virtual ~BaseItem() = default;

    // Goes to a slot instead of only acting when taken (the single-use slot with `single_use`).
    bool is_activable = false;
    // When taken, its id joins the record's item list and the object is held.
    bool keep_in_item_list = true;
    bool single_use = false;
    // Pushed out of a slot: taking it again skips the first pick-up.
    bool is_already_obtained = false;
    // Above 0: the charge comes back by time, after that many seconds.
    int needed_seconds_to_recharge = 0;
    int current_charges = 0;
    // Progress of the time recharge, 0 to 1.
    double charging_percentage = 0.0;

    int get_needed_charges() const { return needed_charges_; }
    // A new item is fully charged.
    void set_needed_charges(int charges) {
        needed_charges_ = charges;
        current_charges = charges;
    }
    bool is_charging() const { return is_charging_; }

    virtual int get_id() const { return id_; }

    // Once, when a player takes the item for good (never at the per-room rebuild).
    virtual void on_obtain(PlayerState& /*player*/) {}
    virtual void on_obtain_in_run(Player& /*player*/) {}
    // Items that bring companions hand them to the player's `add_assist` here.
    virtual void add_assist(Player& /*player*/) {}
    virtual void modify_weapon(ModularWeapon& /*weapon*/) {}
    virtual void modify_bomb_weapon(ModularWeapon& /*weapon*/) {}
    virtual void on_activation(Player& /*player*/, ModularWeapon& /*weapon*/) {}
    virtual void on_player_dash_begin(Player& /*player*/) {}
    virtual void on_player_dash_end(Player& /*player*/) {}
    virtual void on_player_idle_begin(Player& /*player*/) {}
    virtual void on_player_idle_end(Player& /*player*/) {}
    virtual void on_projectile_shoot(Player& /*player*/) {}
    virtual void on_projectile_hit_enemy(Player& /*player*/) {}

    // The statistics, folded through the held items: each returns the value so far, changed or not.
    virtual int get_nb_dashes(int previous, Player& /*player*/) { return previous; }
    virtual double get_speed_factor(double previous, Player& /*player*/) { return previous; }
    virtual double get_damage_factor(double previous, Player& /*player*/) { return previous; }
    virtual double get_dot_damage_factor(double previous, Player& /*player*/) { return previous; }
    virtual double get_fire_rate_factor(double previous, Player& /*player*/) { return previous; }
    virtual double get_range_factor(double previous, Player& /*player*/) { return previous; }
    virtual double get_critical_chance(double previous, Player& /*player*/) { return previous; }
    virtual double get_critical_damage_factor(double previous, Player& /*player*/) { return previous; }
    virtual bool does_apply_poison(bool previous, Player& /*player*/) { return previous; }
    virtual bool does_apply_fire(bool previous, Player& /*player*/) { return previous; }
    virtual bool does_apply_bleeding(bool previous, Player& /*player*/) { return previous; }
    virtual int get_additional_dot_limit(int previous, Player& /*player*/) { return previous; }
    virtual bool does_apply_confusion(bool previous, Player& /*player*/) { return previous; }
    virtual bool does_apply_slow_down(bool previous, Player& /*player*/) { return previous; }
    virtual bool does_apply_virus(bool previous, Player& /*player*/) { return previous; }
    virtual bool does_fire_spectral_projectiles(bool previous, Player& /*player*/) { return previous; }

    // The item's effect is on now (its status icon shows).
    virtual bool is_active(const PlayerState& /*player*/) const { return false; }
    // Whether the main weapon may never fire while the item is held.
    virtual bool prevents_firing(const PlayerState& /*player*/) const { return false; }
    // The main and extra weapons hold fire for now.
    virtual bool temporary_prevents_firing(const PlayerState& /*player*/) const { return false; }
    virtual bool can_be_activated(const PlayerState& /*player*/) const { return true; }

    // The time recharge of an activable item in the player's slot.
    void start_charging_if_needed(Player& player);
    virtual std::shared_ptr<Texture> get_icon(Player& player);
    // "item_<id>".
    std::shared_ptr<Texture> get_generic_icon() const;

private:
    Task recharge_(WeakRef<Player> player);

    int id_ = 0;
    int needed_charges_ = 0;
    bool is_charging_ = false;
    TaskScope tasks_;
};

}  // namespace qv
