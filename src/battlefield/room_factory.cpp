/*
 * Decides which reward a finished room offers and builds the object for it. `choose_reward_room`
 * only reads the game state and returns a choice with its two flags, while `make_reward_room`
 * turns the kind into a node. The two are separate steps, so a kind can be chosen for which
 * nothing is built.
 */
#include "battlefield/room_factory.hpp"

#include <algorithm>
#include <array>

#include "battlefield/rooms/generic_item_room/generic_item_room.hpp"
#include "battlefield/rooms/start_room/start_room.hpp"
#include "engine/scene/node2d.hpp"
#include "services/game_state.hpp"
#include "services/rooms.hpp"

namespace qv {

// The first match wins. The tests for particular bosses come before the switch on the room type,
// where a boss room would fall to the default and give the generic item room.
RewardChoice choose_reward_room(const GameState& state) {
    // With all four horsemen beaten, the first final boss room does not stop here and goes on to
    // the tests below.
    if ((state.is_first_final_boss_room() && state.beaten_horsemen.size() < 4) || state.is_angel_boss_room()) {
        return {RewardRoom::final_boss};
    }
    // Has to come before the plain demon test, which would otherwise catch an irritated demon too
    // and give the demon room.
    if (state.is_archangel_boss_room() || (state.is_demon_boss_room() && state.demon_irritated)) {
        return {RewardRoom::end, true};
    }
    if (state.is_demon_boss_room()) return {RewardRoom::demon};
    if (state.is_gods_boss_room()) return {RewardRoom::god, true};
    if (state.is_death_boss_room()) return {RewardRoom::death, true};
    if (state.is_banker_boss_room()) return {RewardRoom::vault};
    if (state.game_mode == GameMode::boss_rush && state.room_type == RoomType::boss &&
        state.boss_rush_selected_boss_index == -2) {
        return {RewardRoom::final_boss};
    }
    switch (state.room_type) {
        case RoomType::start:
            // An endless run opens with an item offer in place of the start room.
            if (state.game_mode == GameMode::endless) return {RewardRoom::generic_item, false, true};
            return {RewardRoom::start};
        case RoomType::bank: return {RewardRoom::bank};
        case RoomType::blood_donation: return {RewardRoom::blood_donation};
        case RoomType::shop: return {RewardRoom::shop, false, true};
        case RoomType::cursed_shop: return {RewardRoom::cursed_shop, false, true};
        case RoomType::chest: return {RewardRoom::chest, false, true};
        case RoomType::newspaper: return {RewardRoom::newspaper, true};
        case RoomType::offering: return {RewardRoom::offering};
        case RoomType::laboratory: return {RewardRoom::laboratory, false, true};
        case RoomType::armory: return {RewardRoom::armory};
        case RoomType::crypt: return {RewardRoom::crypt};
        case RoomType::trial: return {RewardRoom::trial, false, true};
        case RoomType::oblivion: return {RewardRoom::oblivion};
        default: return {RewardRoom::generic_item, false, true};
    }
}

// The names follow the order of `RewardRoom`, since its value is the index: `generic_item` is 7
// and so is the place of "GenericItemRoom". A kind added to the enum needs a name at the same
// position and a larger array size.
std::string_view reward_room_name(RewardRoom room) {
    static constexpr std::array<std::string_view, 20> NAMES = {
        "FinalBossRoom", "EndRoom",    "DemonRoom",  "GodRoom",       "DeathRoom",     "VaultRoom",
        "StartRoom",     "GenericItemRoom", "BankRoom", "BloodDonationRoom", "ShopRoom", "CursedShopRoom",
        "ChestRoom",     "NewspaperRoom", "OfferingRoom", "LaboratoryRoom", "ArmoryRoom", "CryptRoom",
        "TrialRoom",     "OblivionRoom",
    };
    return NAMES[static_cast<size_t>(room)];
}

bool stands_in_for(RewardRoom room) {
    return std::find(STANDING_IN_ROOMS.begin(), STANDING_IN_ROOMS.end(), room) != STANDING_IN_ROOMS.end();
}

// Hands the players over to whichever room it builds; it does not see the `given_players` flag of
// the choice.
std::unique_ptr<Node2D> make_reward_room(RewardRoom room, const std::vector<WeakRef<Player>>& players) {
    if (room == RewardRoom::generic_item || stands_in_for(room)) {
        auto generic = make_node<GenericItemRoom>();
        generic->players = players;
        return generic;
    }
    if (room == RewardRoom::start) {
        auto start = make_node<StartRoom>();
        start->players = players;
        return start;
    }
    // Reached by the final boss, end, demon, god, death and vault kinds, so callers must check for
    // null.
    return nullptr;
}

}  // namespace qv
