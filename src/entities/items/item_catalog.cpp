#include "entities/items/item_catalog.hpp"

#include <typeindex>
#include <unordered_map>

#include "entities/items/base_item.hpp"
#include "entities/items/item_ids.hpp"

#include "entities/items/all_stats_up_item.hpp"
#include "entities/items/alterning_items_item.hpp"
#include "entities/items/banker_item.hpp"
#include "entities/items/base_hero_item.hpp"
#include "entities/items/battery_item.hpp"
#include "entities/items/big_battery_item.hpp"
#include "entities/items/big_dot_item.hpp"
#include "entities/items/big_fire_rate_item.hpp"
#include "entities/items/big_luck_item.hpp"
#include "entities/items/big_speed_item.hpp"
#include "entities/items/bigger_bomb_item.hpp"
#include "entities/items/black_hole_bomb_item.hpp"
#include "entities/items/bleed_on_crit_item.hpp"
#include "entities/items/bleeding_item.hpp"
#include "entities/items/bomb_item.hpp"
#include "entities/items/bombs_item.hpp"
#include "entities/items/bone_item.hpp"
#include "entities/items/boomerang_item.hpp"
#include "entities/items/bounce_item.hpp"
#include "entities/items/bribe_item.hpp"
#include "entities/items/broken_shield_item.hpp"
#include "entities/items/bubble_item.hpp"
#include "entities/items/chicken_assist_item.hpp"
#include "entities/items/coin_flip_item.hpp"
#include "entities/items/coins_item.hpp"
#include "entities/items/confusion_item.hpp"
#include "entities/items/critical_chance_potion_item.hpp"
#include "entities/items/critical_damage_potion_item.hpp"
#include "entities/items/crown_item.hpp"
#include "entities/items/cultist_item.hpp"
#include "entities/items/cursed_sword_assist_item.hpp"
#include "entities/items/damage_after_dash_item.hpp"
#include "entities/items/damage_potion_item.hpp"
#include "entities/items/damage_when_rich_item.hpp"
#include "entities/items/dark_key_item.hpp"
#include "entities/items/dash_item.hpp"
#include "entities/items/dash_with_teleport_item.hpp"
#include "entities/items/decoy_assist_item.hpp"
#include "entities/items/defending_projectiles_item.hpp"
#include "entities/items/discount_item.hpp"
#include "entities/items/divine_retribution_item.hpp"
#include "entities/items/dot_book_item.hpp"
#include "entities/items/dot_limit_increase_item.hpp"
#include "entities/items/dot_potion_item.hpp"
#include "entities/items/double_dash_item.hpp"
#include "entities/items/double_shot_item.hpp"
#include "entities/items/drone_assist_item.hpp"
#include "entities/items/dual_blessing_item.hpp"
#include "entities/items/energy_ball_item.hpp"
#include "entities/items/evade_first_blow_item.hpp"
#include "entities/items/exploding_squirrel_assist_item.hpp"
#include "entities/items/explosion_item.hpp"
#include "entities/items/extra_weapon_item.hpp"
#include "entities/items/fake_credit_card_item.hpp"
#include "entities/items/fake_hearts_item.hpp"
#include "entities/items/fire_arrow_item.hpp"
#include "entities/items/fire_dash_item.hpp"
#include "entities/items/fire_item.hpp"
#include "entities/items/fire_rate_potion_item.hpp"
#include "entities/items/fire_rate_when_idle_item.hpp"
#include "entities/items/flail_assist_item.hpp"
#include "entities/items/fragmentation_item.hpp"
#include "entities/items/frog_assist_item.hpp"
#include "entities/items/frost_shockwave_on_dash_item.hpp"
#include "entities/items/gem_assist_item.hpp"
#include "entities/items/ghost_item.hpp"
#include "entities/items/giant_beam_turret_item.hpp"
#include "entities/items/gift_item.hpp"
#include "entities/items/glitch_item.hpp"
#include "entities/items/grenade_launcher_item.hpp"
#include "entities/items/hacker_item.hpp"
#include "entities/items/hacking_flip_item.hpp"
#include "entities/items/heal_item.hpp"
#include "entities/items/heart_item.hpp"
#include "entities/items/heart_receptacle_converter_item.hpp"
#include "entities/items/heart_receptacle_item.hpp"
#include "entities/items/heavy_armor_item.hpp"
#include "entities/items/homing_item.hpp"
#include "entities/items/huge_bomb_item.hpp"
#include "entities/items/infinite_bombs_item.hpp"
#include "entities/items/invicibility_item.hpp"
#include "entities/items/key_item.hpp"
#include "entities/items/keys_item.hpp"
#include "entities/items/king_armor_item.hpp"
#include "entities/items/king_helmet_item.hpp"
#include "entities/items/king_shield_item.hpp"
#include "entities/items/knight_item.hpp"
#include "entities/items/landmine_item.hpp"
#include "entities/items/laser_item.hpp"
#include "entities/items/lightning_item.hpp"
#include "entities/items/lightning_orb_item.hpp"
#include "entities/items/little_wisp_assist_item.hpp"
#include "entities/items/lot_of_bombs_item.hpp"
#include "entities/items/lot_of_keys_item.hpp"
#include "entities/items/luck_potion_item.hpp"
#include "entities/items/machine_breaker_item.hpp"
#include "entities/items/mirror_item.hpp"
#include "entities/items/mix_item.hpp"
#include "entities/items/more_coins_item.hpp"
#include "entities/items/nail_bomb_item.hpp"
#include "entities/items/no_chaos_item.hpp"
#include "entities/items/no_heart_bonus_item.hpp"
#include "entities/items/no_heart_item.hpp"
#include "entities/items/no_shield_bonus_item.hpp"
#include "entities/items/obstacle_on_dash_item.hpp"
#include "entities/items/orbital_item.hpp"
#include "entities/items/overdraft_authorization_item.hpp"
#include "entities/items/poison_item.hpp"
#include "entities/items/poison_puddle_item.hpp"
#include "entities/items/poison_puddle_on_impact_item.hpp"
#include "entities/items/pyromaniac_item.hpp"
#include "entities/items/quad_shot_item.hpp"
#include "entities/items/range_potion_item.hpp"
#include "entities/items/regen_item.hpp"
#include "entities/items/reroll_doors_item.hpp"
#include "entities/items/reroll_into_damage_item.hpp"
#include "entities/items/reroll_item.hpp"
#include "entities/items/restart_floor_item.hpp"
#include "entities/items/restart_room_item.hpp"
#include "entities/items/revive_item.hpp"
#include "entities/items/rubber_duck_item.hpp"
#include "entities/items/scythe_assist_item.hpp"
#include "entities/items/self_repairing_shield_item.hpp"
#include "entities/items/shield_assist_item.hpp"
#include "entities/items/shield_break_effect_item.hpp"
#include "entities/items/shield_item.hpp"
#include "entities/items/shield_mastery_item.hpp"
#include "entities/items/shockwave_item.hpp"
#include "entities/items/shockwave_on_dash_item.hpp"
#include "entities/items/shuriken_item.hpp"
#include "entities/items/sine_item.hpp"
#include "entities/items/single_use_heal_item.hpp"
#include "entities/items/single_use_homing_item.hpp"
#include "entities/items/single_use_reroll_doors_item.hpp"
#include "entities/items/single_use_reroll_item.hpp"
#include "entities/items/skeleton_item.hpp"
#include "entities/items/skullflame_assist_item.hpp"
#include "entities/items/slow_down_item.hpp"
#include "entities/items/slow_motion_item.hpp"
#include "entities/items/slow_projectiles_item.hpp"
#include "entities/items/souls_converter_item.hpp"
#include "entities/items/spectral_duplication_item.hpp"
#include "entities/items/speed_item.hpp"
#include "entities/items/spin_attack_assist_item.hpp"
#include "entities/items/stat_down_defense_item.hpp"
#include "entities/items/steroids_item.hpp"
#include "entities/items/summoner_item.hpp"
#include "entities/items/super_reroll_item.hpp"
#include "entities/items/teleport_item.hpp"
#include "entities/items/the_challenge_item.hpp"
#include "entities/items/triple_shot_item.hpp"
#include "entities/items/vampire_bat_assist_item.hpp"
#include "entities/items/vampire_item.hpp"
#include "entities/items/virus_item.hpp"
#include "entities/items/wave_item.hpp"
#include "entities/items/wisp_assist_item.hpp"

namespace qv {

std::unique_ptr<BaseItem> create_item(int64_t id) {
    switch (id) {
#define QV_CREATE_ITEM(id, Name)         \
    case id:                             \
        static_assert(Name::ID == (id)); \
        return std::make_unique<Name>();
        QV_ITEM_LIST(QV_CREATE_ITEM)
#undef QV_CREATE_ITEM
        default:
            return nullptr;
    }
}

bool is_item_id(int64_t id) { return id >= 1 && id <= ITEM_COUNT; }

std::string_view get_item_class_name(int64_t id) {
    switch (id) {
#define QV_ITEM_NAME(id, Name) \
    case id:                   \
        return #Name;
        QV_ITEM_LIST(QV_ITEM_NAME)
#undef QV_ITEM_NAME
        default:
            return {};
    }
}

int get_item_id(const BaseItem& item) {
    static const std::unordered_map<std::type_index, int> ids = [] {
        std::unordered_map<std::type_index, int> table;
#define QV_ITEM_TYPE(id, Name) table.emplace(std::type_index(typeid(Name)), id);
        QV_ITEM_LIST(QV_ITEM_TYPE)
#undef QV_ITEM_TYPE
        return table;
    }();
    auto found = ids.find(std::type_index(typeid(item)));
    return found == ids.end() ? 0 : found->second;
}

}  // namespace qv
