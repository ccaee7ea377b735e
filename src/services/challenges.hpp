#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "entities/items/item_ids.hpp"
#include "services/rooms.hpp"

namespace qv {

// A challenge and the item class it unlocks (0: it unlocks no item).
struct ChallengeRow {
    std::string_view key;
    int item_id = 0;
};

struct DoorMessageRow {
    std::string_view key;
    std::string_view message;
};

struct LockedDoorRow {
    RoomType room_type;
    std::string_view key;
};

// What each challenge unlocks, the rooms chained until one is met, and the texts and icons
// that show them. A challenge key is also the translation key of its description.
class Challenges {
public:
    // In the order the secrets screen numbers them; no key has the number 8.
    static constexpr auto CHALLENGES = std::to_array<ChallengeRow>({
        {"CHALLENGE_1", item_id_v<SpectralDuplicationItem>},
        {"CHALLENGE_2", item_id_v<NoHeartItem>},
        {"CHALLENGE_3", item_id_v<QuadShotItem>},
        {"CHALLENGE_4", 0},
        {"CHALLENGE_5", 0},
        {"CHALLENGE_26", item_id_v<DarkKeyItem>},
        {"CHALLENGE_24", 0},
        {"CHALLENGE_30", 0},
        {"CHALLENGE_6", item_id_v<HackerItem>},
        {"CHALLENGE_7", item_id_v<HealItem>},
        {"CHALLENGE_22", item_id_v<TeleportItem>},
        {"CHALLENGE_9", item_id_v<InfiniteBombsItem>},
        {"CHALLENGE_10", item_id_v<SlowMotionItem>},
        {"CHALLENGE_11", item_id_v<ReviveItem>},
        {"CHALLENGE_12", item_id_v<BiggerBombItem>},
        {"CHALLENGE_13", 0},
        {"CHALLENGE_23", 0},
        {"CHALLENGE_15", item_id_v<SummonerItem>},
        {"CHALLENGE_16", item_id_v<KnightItem>},
        {"CHALLENGE_17", item_id_v<TheChallengeItem>},
        {"CHALLENGE_14", item_id_v<AllStatsUpItem>},
        {"CHALLENGE_18", item_id_v<CultistItem>},
        {"CHALLENGE_19", item_id_v<VampireItem>},
        {"CHALLENGE_20", item_id_v<HeavyArmorItem>},
        {"CHALLENGE_21", item_id_v<GhostItem>},
        {"CHALLENGE_27", 0},
        {"CHALLENGE_25", 0},
        {"CHALLENGE_32", item_id_v<BankerItem>},
        {"CHALLENGE_28", 0},
        {"CHALLENGE_29", item_id_v<SkeletonItem>},
        {"CHALLENGE_33", 0},
        {"CHALLENGE_31", item_id_v<ChickenAssistItem>},
    });

    // The "door" challenges and the banner each shows when met.
    static constexpr auto UNLOCKED_DOORS_MESSAGES = std::to_array<DoorMessageRow>({
        {"CHALLENGE_4", "HEAVEN_DOOR_OPENED"},
        {"CHALLENGE_5", "HORSEMEN_DOOR_OPENED"},
        {"CHALLENGE_24", "TRIAL_DOOR_OPENED"},
        {"CHALLENGE_30", "OBLIVION_DOOR_OPENED"},
        {"CHALLENGE_13", "HELL_DOOR_OPENED"},
        {"CHALLENGE_23", "OFFERING_DOOR_OPENED"},
        {"CHALLENGE_27", "ARMORY_DOOR_OPENED"},
        {"CHALLENGE_25", "CRYPT_DOOR_OPENED"},
    });

    // Rooms whose doors stay chained until their challenge is met; door drawing walks this order.
    static constexpr auto LOCKED_DOORS = std::to_array<LockedDoorRow>({
        {RoomType::offering, "CHALLENGE_23"},
        {RoomType::trial, "CHALLENGE_24"},
        {RoomType::oblivion, "CHALLENGE_30"},
        {RoomType::armory, "CHALLENGE_27"},
        {RoomType::crypt, "CHALLENGE_25"},
    });

    static constexpr std::string_view BOSS_RUSH_KEY = "CHALLENGE_28";
    static constexpr std::string_view ENDLESS_KEY = "CHALLENGE_33";

    Challenges();

    // The challenge that unlocks each item class of CHALLENGES, by item id.
    std::map<int, std::string_view> LOCKED_ITEMS;

    // The name of the picture that shows the challenge; "" for a key that is none.
    std::string get_challenge_icon(std::string_view key) const;
    std::string get_challenge_object_text(std::string_view key) const;
    std::string get_challenge_success_text(std::string_view key) const;
    // Read from the current game's record.
    int get_done_challenges_count() const;
    std::vector<int> get_discoverable_item_ids() const;
    int get_discovered_item_count() const;

private:
    static const ChallengeRow* find_challenge(std::string_view key);
    static std::string_view door_message(std::string_view key);
};

}  // namespace qv
