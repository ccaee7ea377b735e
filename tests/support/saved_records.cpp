/*
 * Builds a filled-in player record and game state whose varied values make a lost, swapped or
 * rounded field show up when records are compared. full_game_state() uses full_player_state() for
 * its player lists. Both return new values, so a test may change its own copy. Related fields
 * agree with each other, as broken_promise() demands.
 */
#include "support/saved_records.hpp"

#include <limits>

namespace qv::test {

// The first item is the only thing that differs between two players made here, which is enough to
// tell them apart.
PlayerState full_player_state(int64_t first_item) {
    PlayerState player;
    player.color_number = 3;
    // Kept below the maximum of 10, since more hit points than containers breaks a promise of the
    // loader.
    player.hit_points = 7;
    player.max_hit_points = 10;
    player.nb_shields = 2;
    player.nb_fake_hearts = 1;
    player.activable_item_id = item_id_v<RerollItem>;
    player.activable_item_charges = 3;
    player.single_use_item_id = item_id_v<SingleUseHealItem>;
    player.set_item_ids({first_item, item_id_v<SpeedItem>, item_id_v<CoinFlipItem>});
    player.revive_used = true;
    player.total_received_damages = 12;
    player.nb_skeleton_assists = 4;
    // One flag is true and the other false, so giving both entries the same value would be
    // noticed.
    player.item_states = {{item_id_v<CoinFlipItem>, true}, {item_id_v<HackingFlipItem>, false}};
    player.last_selected_oblivion_item_idx = 2;
    player.regen_hearts_remaining = 1;
    return player;
}

GameState full_game_state() {
    GameState s;
    // Near the top of its bounds; the seed below shows that integers never pass through doubles.
    s.total_souls = 987'654'321;
    s.unlocked_item_keys = {"FLOOR_1_ITEM_22", "FLOOR_2_ITEM_57"};
    s.unlocked_challenge_keys = {"CHALLENGE_3", "CHALLENGE_1"};
    s.read_messages = {"SIGN_FLOOR_1_MSG"};
    s.language_code = "ja";
    s.nb_machines_bombed = 11;
    s.heart_deposit = 3;
    s.coin_deposit = 40;
    s.default_game_mode = GameMode::boss_rush;
    s.default_difficulty_level = DifficultyLevel::extreme;
    // The underscore is needed because auto is a C++ keyword.
    s.firing_assistance = FiringAssistance::auto_;
    s.musics_volume = 0.35;
    // The sum is 0.30000000000000004 as a double, not 0.3, so writing it with too few digits
    // changes the value.
    s.sounds_volume = 0.1 + 0.2;
    s.dynamic_virtual_joystick = false;
    s.discovered_item_ids = {item_id_v<SpeedItem>, item_id_v<CrownItem>};
    s.beaten_bosses = {{Character::cyborg, {FinalBoss::angel_hard, FinalBoss::villain}},
                       {Character::banker, {FinalBoss::death_extreme}}};
    s.selected_characters = {Character::zombie, Character::banker, Character::mage, Character::skeleton};
    // Four different numbers in falling order, so a changed order shows.
    s.selected_color_numbers = {5, 4, 3, 2};
    s.buried_item_id = item_id_v<LaserItem>;
    s.game_mode = GameMode::endless;
    s.difficulty_level = DifficultyLevel::hard;
    // This is -9223372036854775801. Doubles of that size lie 1024 apart, so a detour through one
    // would round it to the minimum and lose the 7.
    s.run_seed = std::numeric_limits<int64_t>::min() + 7;
    s.run_souls = 345;
    s.level = 27;
    s.room_type = RoomType::oblivion;
    // The two doors differ in type and in protection, so mixing up left and right is visible.
    s.left_door_type = RoomType::trial;
    s.right_door_type = RoomType::none;
    s.left_door_protection = DoorProtection::chained;
    s.right_door_protection = DoorProtection::rocks;
    s.coins = 99;
    s.luck_factor = 1.0 + 0.15 + 0.1;
    s.nb_bombs = 5;
    s.nb_keys = 6;
    s.used_bombs = 7;
    s.used_keys = 8;
    s.used_activable_items = 9;
    s.used_single_use_items = 10;
    s.heart_bank_machine_broken = true;
    s.coin_bank_machine_broken = true;
    s.gods_offended = true;
    s.gods_defeated = true;
    s.demon_irritated = true;
    // One initial player against two current ones, so the lists cannot be exchanged unnoticed.
    s.initial_players = {full_player_state(item_id_v<QuadShotItem>)};
    s.players = {full_player_state(item_id_v<QuadShotItem>), full_player_state(item_id_v<BankerItem>)};
    // The repeated room must survive: dropping duplicates would leave two entries instead of
    // three.
    s.previous_rooms = {RoomType::shop, RoomType::item, RoomType::item};
    s.beaten_horsemen = {1, 4};
    s.time_msec = 123456789;
    s.last_ticks_msec = 5000;
    s.seen_item_ids = {item_id_v<LaserItem>};
    s.nb_machines_bombed_in_run = 2;
    s.nb_player_damages_in_room = 3;
    s.fake_credit_card_used_in_shop = true;
    s.banker_angry = true;
    s.banker_defeated = true;
    // A negative index checks that the sign is kept.
    s.boss_rush_selected_boss_index = -2;
    // Two offers and two alternatives: a shorter second list would fail broken_promise().
    s.boss_rush_selected_boss_item_ids = {item_id_v<MirrorItem>, item_id_v<GhostItem>};
    s.boss_rush_selected_boss_secondary_item_ids = {item_id_v<BoneItem>, item_id_v<WaveItem>};
    s.boss_rush_defeated_boss_indices = {0, 3};
    s.selected_boss = FinalBoss::archangel_extreme;
    return s;
}

}  // namespace qv::test
