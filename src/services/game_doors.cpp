/*
 * Chooses the type and protection of the two doors of the current room and writes them to `state`.
 * Boss rush and rooms with fixed doors return early. Otherwise a list of candidate room types is
 * narrowed by the run's state, the left door is drawn from it, then the right, and a last pass
 * corrects pairs that clash. `random_gen` draws must keep their order for a seed to give the same
 * run, while `global_rng()` is used only to thin the candidates.
 */
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "services/challenges.hpp"
#include "services/game.hpp"

namespace qv {
namespace {

using Candidates = std::vector<RoomType>;

// A redraw that keeps finding what it must avoid gives up after this many draws.
constexpr int MAX_REDRAWS = 200;

// Rolls are compared with `>`, so each value is the chance that a type stays, not that it goes:
// with rolls spread evenly from 0 to 1, HEART_ROLL 0.3 drops the type about 70% of the time and
// LOCKED_ROLL 0.8 about 20%.
constexpr double HEART_ROLL = 0.3;
constexpr double NO_HEART_ROLL = 0.6;
constexpr double KEYS_ROLL = 0.8;
constexpr double MANY_KEYS_ROLL = 0.7;
constexpr double POOR_ROLL = 0.5;
constexpr double LOCKED_ROLL = 0.8;
constexpr int64_t MANY_KEYS = 5;
constexpr int64_t VERY_MANY_KEYS = 10;
constexpr int64_t RICH_SOULS = 3000;
constexpr int64_t FIRST_LEVELS = 4;
constexpr int64_t UNPROTECTED_LEVELS = 3;

// The default value means no door at all; the early returns rely on it for the side they leave
// unset.
struct Door {
    RoomType type = RoomType::none;
    DoorProtection protection = DoorProtection::none;
};

bool contains(const Candidates& list, RoomType type) { return std::find(list.begin(), list.end(), type) != list.end(); }

// Keeps the order of what remains. The draws pick by index, so a removal that reordered the list
// would change the room a given seed leads to.
void remove(Candidates& list, RoomType type) { list.erase(std::remove(list.begin(), list.end(), type), list.end()); }

void remove_all(Candidates& list, std::initializer_list<RoomType> types) {
    for (RoomType type : types) remove(list, type);
}

bool has_key(const GameState& state, std::string_view key) {
    return std::find(state.unlocked_challenge_keys.begin(), state.unlocked_challenge_keys.end(), key) !=
           state.unlocked_challenge_keys.end();
}

// No record, no "every player": a run always has one, and nothing should follow from none.
template <typename Predicate>
bool every_player(const GameState& state, Predicate predicate) {
    // `all_of` is true for an empty range, hence the separate test for players.
    return !state.players.empty() && std::all_of(state.players.begin(), state.players.end(), predicate);
}

bool is_protected(const Door& door) { return door.protection != DoorProtection::none; }

}  // namespace

// Decides the two doors of the current room from the run's state. The order of the rules, and
// so of the seeded draws, shapes every run: keep it.
void Game::generate_doors_for_current_room(bool force_new_ones) {
    Door left;
    Door right;
    // Writes all four door fields, so nothing from the previous room survives, and clears the
    // protection of a door that does not exist.
    auto store = [this, &left, &right] {
        state.left_door_type = left.type;
        state.left_door_protection = left.type == RoomType::none ? DoorProtection::none : left.protection;
        state.right_door_type = right.type;
        state.right_door_protection = right.type == RoomType::none ? DoorProtection::none : right.protection;
    };
    // An empty list returns before the generator is touched, so it uses up no seeded draw. The
    // clamp keeps the index inside the list.
    auto pick_type = [this](const Candidates& candidates) -> std::optional<RoomType> {
        if (candidates.empty()) return std::nullopt;
        int64_t last = static_cast<int64_t>(candidates.size()) - 1;
        return candidates[static_cast<size_t>(std::clamp<int64_t>(random_gen.randi_range(0, last), 0, last))];
    };
    const int64_t level = state.level;
    const int64_t floor = state.get_floor_number();
    const int64_t room = state.get_room_number();
    const bool normal = state.game_mode == GameMode::normal;

    // Only the right door is used in boss rush. The final fight's own room offers no door; other
    // rooms alternate by level, so level 2 leads to a shop and level 3 to a boss.
    if (state.game_mode == GameMode::boss_rush) {
        const bool final_fight = state.boss_rush_selected_boss_index == -2;
        if (state.room_type == RoomType::boss && final_fight) {
            right = {};
        } else if (state.room_type == RoomType::shop && final_fight) {
            right = {RoomType::boss, DoorProtection::heaven_door};
        } else if (level % 2 == 0) {
            right = {RoomType::shop, DoorProtection::none};
        } else {
            right = {RoomType::boss, DoorProtection::none};
        }
        store();
        return;
    }

    // Rooms whose doors are fixed.
    if (state.is_first_final_boss_room()) {
        // Both ways lead to the same room type; only the protection tells them apart.
        left = {RoomType::start, DoorProtection::heaven_door};
        right = {RoomType::start, DoorProtection::hell_gate};
        store();
        return;
    }
    // Must come before the level 50 test below, which would leave this room without any door.
    if (state.is_gods_boss_room()) {
        right = {RoomType::start, DoorProtection::hell_gate};
        store();
        return;
    }
    if (normal && (level == 50 || level == 60)) {
        store();
        return;
    }
    // Tested after the final levels, so that a room of type boss there keeps its own doors instead
    // of this plain one.
    if (state.room_type == RoomType::boss) {
        right = {RoomType::start, DoorProtection::none};
        store();
        return;
    }
    // Levels 9, 19 and so on: the boss is the only way on.
    if (room == 9) {
        right = {RoomType::boss, DoorProtection::none};
        store();
        return;
    }

    // Candidates of an ordinary room.
    Candidates locked;
    // Types whose challenge key is not yet unlocked. They stay among the candidates, and a door
    // that draws one ends up chained.
    for (const LockedDoorRow& row : Challenges::LOCKED_DOORS) {
        if (!has_key(state, row.key)) locked.push_back(row.room_type);
    }
    Candidates candidates;
    for (int member = 0; member < ROOM_TYPE_COUNT; ++member) candidates.push_back(static_cast<RoomType>(member));
    remove_all(candidates, {RoomType::none, RoomType::start, RoomType::boss, RoomType::newspaper, RoomType::crypt,
                            RoomType::oblivion});
    // Reads the doors still held in `state`, which `store` replaces only at the end. The special
    // left doors below do not come from this list, so they can repeat.
    if (force_new_ones) remove_all(candidates, {state.left_door_type, state.right_door_type});
    if (level <= FIRST_LEVELS) {
        remove_all(candidates,
                   {RoomType::shop, RoomType::bank, RoomType::blood_donation, RoomType::cursed_shop, RoomType::chest,
                    RoomType::offering, RoomType::laboratory, RoomType::armory, RoomType::trial});
    }
    if (state.gods_offended) remove(candidates, RoomType::offering);
    if (state.game_mode == GameMode::endless) remove(candidates, RoomType::trial);
    // These types are dropped after one visit; the loop that follows drops any other type after
    // two.
    for (RoomType type : Rooms::SINGLE_OCCURENCE_ROOMS) {
        if (contains(state.previous_rooms, type)) remove(candidates, type);
    }
    for (int member = 0; member < ROOM_TYPE_COUNT; ++member) {
        auto type = static_cast<RoomType>(member);
        if (std::count(state.previous_rooms.begin(), state.previous_rooms.end(), type) >= 2) remove(candidates, type);
    }
    if (state.fake_credit_card_used_in_shop) remove(candidates, RoomType::shop);
    if (state.banker_angry) remove(candidates, RoomType::bank);
    if (contains(locked, RoomType::armory)) remove(candidates, RoomType::armory);

    // Both seeded rolls of each branch are drawn whatever the hearts, so the draws stay in step.
    if (every_player(state, [](const PlayerState& player) { return player.has_item<NoHeartItem>(); })) {
        remove_all(candidates, {RoomType::heart, RoomType::heart_receptacle});
        if (random_gen.randf() > NO_HEART_ROLL) remove(candidates, RoomType::blood_donation);
        if (random_gen.randf() > NO_HEART_ROLL) remove(candidates, RoomType::cursed_shop);
    } else {
        bool all_full =
            every_player(state, [](const PlayerState& player) { return player.hit_points >= player.max_hit_points; });
        // The roll stands first in the `&&` so that it is drawn even when someone is hurt.
        // Swapping the operands would skip it at times and shift every later seeded draw.
        if (random_gen.randf() > HEART_ROLL && all_full) remove(candidates, RoomType::heart);
        bool all_at_max = every_player(
            state, [](const PlayerState& player) { return player.max_hit_points >= PlayerState::MAX_HIT_POINTS; });
        if (random_gen.randf() > HEART_ROLL && all_at_max) {
            remove_all(candidates, {RoomType::heart_receptacle, RoomType::shield});
        }
    }
    if (every_player(state, [](const PlayerState& player) { return player.has_item<TheChallengeItem>(); })) {
        remove(candidates, RoomType::shield);
    }

    // Free rolls: they vary the rooms without moving the run's seeded draws.
    Rng& free_rng = global_rng();
    if (state.nb_keys > MANY_KEYS) {
        // With 6 to 10 keys the type is dropped about 20% of the time. From 11 keys a second roll
        // applies to the 80% that passed, giving about 0.2 + 0.8 * 0.3 = 44%.
        if (free_rng.randf() > KEYS_ROLL || (state.nb_keys > VERY_MANY_KEYS && free_rng.randf() > MANY_KEYS_ROLL)) {
            remove(candidates, RoomType::keys);
        }
    }
    const bool no_key_nor_bomb = state.nb_keys == 0 && state.nb_bombs == 0;
    if (no_key_nor_bomb && free_rng.randf() > POOR_ROLL) remove(candidates, RoomType::laboratory);
    // Adds to the roll above: with no key, no bomb and few souls, the laboratory stays only about
    // one time in four.
    if (state.total_souls < RICH_SOULS && free_rng.randf() > POOR_ROLL) remove(candidates, RoomType::laboratory);
    if (no_key_nor_bomb && free_rng.randf() > POOR_ROLL) remove(candidates, RoomType::chest);
    for (RoomType type : locked) {
        if (free_rng.randf() > LOCKED_ROLL) remove(candidates, type);
    }

    std::vector<DoorProtection> protections = {DoorProtection::none, DoorProtection::key, DoorProtection::spikes,
                                               DoorProtection::rocks};
    // A single entry lets `pick_protection` run unchanged on the first levels, with `none` as its
    // only answer.
    if (level <= UNPROTECTED_LEVELS) protections = {DoorProtection::none};
    auto pick_protection = [this, &protections] {
        int64_t last = static_cast<int64_t>(protections.size()) - 1;
        return protections[static_cast<size_t>(std::clamp<int64_t>(random_gen.randi_range(0, last), 0, last))];
    };

    // Left door. A door that finds no candidate stays `none`, without a protection draw.
    if (normal && floor >= 2 && floor <= 4 && room == 4 && has_key(state, "CHALLENGE_5")) {
        // Indexed by floor - 2, which the condition keeps within 0 to 2: key on level 14, rocks on
        // level 24, spikes on level 34.
        constexpr DoorProtection NEWSPAPER_PROTECTIONS[] = {DoorProtection::key, DoorProtection::rocks,
                                                            DoorProtection::spikes};
        left = {RoomType::newspaper, NEWSPAPER_PROTECTIONS[floor - 2]};
    } else if (normal && floor == 4 && room == 1) {
        left = {RoomType::oblivion, DoorProtection::none};
    } else if (normal && floor == 4 && room == 6 && has_key(state, "CHALLENGE_25")) {
        left = {RoomType::crypt, DoorProtection::key};
    } else if (room == 8 && contains(candidates, RoomType::shop)) {
        // The type is fixed here without a draw, but the protection still takes one.
        left.type = RoomType::shop;
        left.protection = pick_protection();
    } else if (std::optional<RoomType> type = pick_type(candidates)) {
        left.type = *type;
        left.protection = pick_protection();
    }
    // Keeps the right door from drawing the same type as the left.
    remove(candidates, left.type);

    // Right door.
    if (room == 8 && contains(candidates, RoomType::coins)) {
        right.type = RoomType::coins;
    } else if (std::optional<RoomType> type = pick_type(candidates)) {
        right.type = *type;
    }
    if (right.type != RoomType::none) {
        // At most one door of the pair is protected. When the left one is, the right takes no
        // protection draw.
        right.protection = is_protected(left) ? DoorProtection::none : pick_protection();
    }
    // Beside a newspaper or chained door the other door never leads to a locked room.
    if (left.type == RoomType::newspaper || contains(locked, left.type)) {
        // Without this, a locked right door would strip the left door's protection in the
        // corrections below. The limit ends the loop when only locked types remain to be drawn.
        for (int draw = 0; draw < MAX_REDRAWS && contains(locked, right.type); ++draw) {
            std::optional<RoomType> type = pick_type(candidates);
            if (!type) break;
            right.type = *type;
        }
    }

    // Corrections.
    if (contains(locked, left.type)) {
        // Chaining one door opens the other, so the player keeps a way out.
        left.protection = DoorProtection::chained;
        right.protection = DoorProtection::none;
    }
    if (contains(locked, right.type)) {
        right.protection = DoorProtection::chained;
        left.protection = DoorProtection::none;
    }
    // An open trial beside a protected door becomes coins, or an item room if the other door
    // already leads to coins. This runs after the chaining, which can itself leave a trial open
    // beside a chained door.
    auto free_trial = [](Door& door, const Door& other) {
        if (door.type == RoomType::trial && !is_protected(door) && is_protected(other)) {
            door.type = other.type == RoomType::coins ? RoomType::item : RoomType::coins;
        }
    };
    free_trial(left, right);
    free_trial(right, left);
    for (Door* door : {&left, &right}) {
        // Keys are not put behind a key; the next loop likewise keeps bombs from behind rocks.
        if (door->type == RoomType::keys && door->protection == DoorProtection::key) {
            door->protection = DoorProtection::rocks;
        }
    }
    for (Door* door : {&left, &right}) {
        if (door->type == RoomType::bombs && door->protection == DoorProtection::rocks) {
            door->protection = DoorProtection::key;
        }
    }
    // A chest is not put behind a key either: spikes replace it, or rocks when the other door has
    // spikes.
    auto open_chest = [](Door& door, const Door& other) {
        if (door.type == RoomType::chest && door.protection == DoorProtection::key) {
            door.protection =
                other.protection == DoorProtection::spikes ? DoorProtection::rocks : DoorProtection::spikes;
        }
    };
    open_chest(left, right);
    open_chest(right, left);
    store();
}

}  // namespace qv
