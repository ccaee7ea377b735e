#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/weak_ref.hpp"

namespace qv {

class Node2D;
class Player;
struct GameState;

// The object a room offers once its battle is over.
enum class RewardRoom {
    final_boss,
    end,
    demon,
    god,
    death,
    vault,
    start,
    generic_item,
    bank,
    blood_donation,
    shop,
    cursed_shop,
    chest,
    newspaper,
    offering,
    laboratory,
    armory,
    crypt,
    trial,
    oblivion,
};

struct RewardChoice {
    RewardRoom room;
    // The music fades out as the reward comes.
    bool fades_music = false;
    // The reward room shares the battlefield's players.
    bool given_players = false;
};

// The reward of the room the state describes, once its end-of-battle records are made.
RewardChoice choose_reward_room(const GameState& state);
std::string_view reward_room_name(RewardRoom room);

// Rooms behind a door whose own room is not built yet: the generic item room stands in.
inline constexpr auto STANDING_IN_ROOMS = std::to_array<RewardRoom>({
    RewardRoom::bank, RewardRoom::blood_donation, RewardRoom::shop, RewardRoom::cursed_shop,
    RewardRoom::chest, RewardRoom::newspaper, RewardRoom::offering, RewardRoom::laboratory,
    RewardRoom::armory, RewardRoom::crypt, RewardRoom::trial, RewardRoom::oblivion,
});
bool stands_in_for(RewardRoom room);

// The reward object, or nothing for a kind not built yet.
std::unique_ptr<Node2D> make_reward_room(RewardRoom room, const std::vector<WeakRef<Player>>& players);

}  // namespace qv
