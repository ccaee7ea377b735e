/*
 * Provides an item that tests configure through plain public fields and then read back through
 * counters. Hooks for numbers run the previous value through a StatChange, while hooks for status
 * effects go through answer(), which combines the item's flag with the previous answer. With
 * nothing set, the item passes every previous value on unchanged.
 */
#pragma once

#include <string>
#include <vector>

#include "entities/items/base_item.hpp"
#include "services/player_state.hpp"

namespace qv::test {

// A change of one statistic: value x times + plus.
struct StatChange {
    // The defaults change nothing. With times 2 and plus 1, a value of 3 becomes 7, as the product
    // comes first.
    double times = 1.0;
    double plus = 0.0;
    double operator()(double value) const { return value * times + plus; }
};

// An item whose every hook the test sets; it may stand for a catalogue id (a starting item,
// say) and counts the hooks that ran.
class TestItem : public BaseItem {
public:
    int stands_for = 0;
    StatChange dashes, speed, damage, dot, fire_rate, range, critical_chance, critical_damage;
    bool poison = false, fire = false, bleeding = false, confusion = false, slow_down = false, virus = false;
    bool spectral = false;
    int dot_limit = 0;
    // These three are plain switches for the state queries and ignore the player state passed in.
    bool active = false;
    bool holds_fire = false;
    bool blocked = false;

    // The counters only ever go up, so a test that wants a difference has to remember the earlier
    // value or reset the field. Hooks for numbers are not counted.
    int obtained = 0;
    int obtained_in_run = 0;
    int activations = 0;
    int weapon_changes = 0;
    // Counts the six status questions that go through answer(); the one for spectral projectiles
    // is left out.
    int flag_requests = 0;
    int idle_begins = 0, idle_ends = 0, dash_begins = 0, dash_ends = 0;
    int shots = 0, hits = 0;
    // Movement hooks in the order they ran, when set.
    std::vector<std::string>* journal = nullptr;

    int get_id() const override { return stands_for; }

    void on_obtain(PlayerState&) override { ++obtained; }
    void on_obtain_in_run(Player&) override { ++obtained_in_run; }
    void modify_weapon(ModularWeapon&) override { ++weapon_changes; }
    void on_activation(Player&, ModularWeapon&) override { ++activations; }
    void on_player_dash_begin(Player&) override { note(dash_begins, "dash begin"); }
    void on_player_dash_end(Player&) override { note(dash_ends, "dash end"); }
    void on_player_idle_begin(Player&) override { note(idle_begins, "idle begin"); }
    void on_player_idle_end(Player&) override { note(idle_ends, "idle end"); }
    void on_projectile_shoot(Player&) override { ++shots; }
    void on_projectile_hit_enemy(Player&) override { ++hits; }

    // The cast drops the fraction: 3 dashes with times 1.5 give 4.5, and so 4.
    int get_nb_dashes(int previous, Player&) override { return static_cast<int>(dashes(previous)); }
    double get_speed_factor(double previous, Player&) override { return speed(previous); }
    double get_damage_factor(double previous, Player&) override { return damage(previous); }
    double get_dot_damage_factor(double previous, Player&) override { return dot(previous); }
    double get_fire_rate_factor(double previous, Player&) override { return fire_rate(previous); }
    double get_range_factor(double previous, Player&) override { return range(previous); }
    double get_critical_chance(double previous, Player&) override { return critical_chance(previous); }
    double get_critical_damage_factor(double previous, Player&) override { return critical_damage(previous); }
    bool does_apply_poison(bool previous, Player&) override { return answer(previous, poison); }
    bool does_apply_fire(bool previous, Player&) override { return answer(previous, fire); }
    bool does_apply_bleeding(bool previous, Player&) override { return answer(previous, bleeding); }
    // Adds to the previous limit, so several items add up.
    int get_additional_dot_limit(int previous, Player&) override { return previous + dot_limit; }
    bool does_apply_confusion(bool previous, Player&) override { return answer(previous, confusion); }
    bool does_apply_slow_down(bool previous, Player&) override { return answer(previous, slow_down); }
    bool does_apply_virus(bool previous, Player&) override { return answer(previous, virus); }
    bool does_fire_spectral_projectiles(bool previous, Player&) override { return previous || spectral; }
    bool is_active(const PlayerState&) const override { return active; }
    bool temporary_prevents_firing(const PlayerState&) const override { return holds_fire; }
    // Inverted, so an untouched item can be activated.
    bool can_be_activated(const PlayerState&) const override { return !blocked; }

private:
    // Counts with or without a journal. The item doesn't own the journal, which must live as long
    // as hooks may run.
    void note(int& count, const char* hook) {
        ++count;
        if (journal) journal->push_back(hook);
    }
    // Counts the question even if an earlier item already said yes. A true previous answer stays
    // true, so this item can add an effect but never remove one.
    bool answer(bool previous, bool mine) {
        ++flag_requests;
        return previous || mine;
    }
};

}  // namespace qv::test
