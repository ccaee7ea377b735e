#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "entities/items/item_ids.hpp"
#include "services/game_state_enums.hpp"

namespace qv {

// The saved record of one player of a run. Hit points count half hearts.
struct PlayerState {
    static constexpr int64_t MAX_HIT_POINTS = 16;
    // Heart slots shown at most: shields go first, then fake hearts.
    static constexpr int64_t MAX_HEART_SLOTS = 8;

    int64_t color_number = 1;
    int64_t hit_points = 4;
    int64_t max_hit_points = 4;
    int64_t nb_shields = 0;
    int64_t nb_fake_hearts = 0;
    int64_t activable_item_id = 0;
    int64_t activable_item_charges = 0;
    int64_t single_use_item_id = 0;
    // item_ids (the first is the starting item) lives below: every change marks the cache dirty.
    bool revive_used = false;
    int64_t total_received_damages = 0;
    int64_t nb_skeleton_assists = 0;
    std::map<int64_t, bool> item_states;
    int64_t last_selected_oblivion_item_idx = 0;
    int64_t regen_hearts_remaining = 0;

    const std::vector<int64_t>& item_ids() const { return item_ids_; }
    void set_item_ids(std::vector<int64_t> ids);
    void add_item_id(int64_t id);
    // Removes the first occurrence.
    void remove_item(int64_t id);
    template <typename T>
    void remove_item() {
        remove_item(item_id_v<T>);
    }
    void remove_item_at(size_t index);

    bool has_item(int64_t id) const;
    template <typename T>
    bool has_item() const {
        return has_item(item_id_v<T>);
    }
    bool can_fire() const;

    bool is_alive() const;
    int64_t get_nb_hearts_and_shields() const;
    int64_t get_nb_full_hearts_and_shields() const;
    void fill_half_red_heart();
    void fill_red_heart();
    void fill_all_red_hearts();
    void add_max_red_heart();
    void add_shield();
    void add_fake_heart();
    void remove_heart_receptacle();

    Character get_character() const;
    // The translated name of the starting item.
    std::string get_character_name() const;
    bool get_bool_item_state(int64_t id, bool default_value = false) const;
    void set_bool_item_state(int64_t id, bool value);
    bool is_king() const;

private:
    void revive_if_dead();
    void fix_heart_and_shield_number();
    void update_cache() const;

    std::vector<int64_t> item_ids_;
    // Not saved: which ids are held and whether any held item forbids firing.
    mutable std::bitset<ITEM_COUNT + 1> held_ids_;
    mutable bool can_fire_ = true;
    mutable bool cache_dirty_ = true;
};

}  // namespace qv
