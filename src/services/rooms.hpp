#pragma once

#include <array>
#include <string_view>

namespace qv {

// Room types; saves hold the member numbers, so the order is part of the file format.
enum class RoomType {
    none,
    start,
    boss,
    item,
    keys,
    bombs,
    coins,
    heart,
    shield,
    heart_receptacle,
    shop,
    cursed_shop,
    bank,
    blood_donation,
    chest,
    newspaper,
    offering,
    laboratory,
    armory,
    crypt,
    trial,
    oblivion,
};
inline constexpr int ROOM_TYPE_COUNT = 22;

// What guards a door; saves hold the member numbers.
enum class DoorProtection {
    none,         // passes freely
    key,          // passes by spending one key
    spikes,       // passes by taking one hit
    rocks,        // blocked until a bomb destroys the rocks
    heaven_door,  // blocked until "CHALLENGE_4" is met
    hell_gate,    // blocked until "CHALLENGE_13" is met; leads to level 51
    chained,      // never opens: the room behind is locked by its challenge
};
inline constexpr int DOOR_PROTECTION_COUNT = 7;

// The per-type rules of rooms.
class Rooms {
public:
    // The text a door shows for the room behind it, by member number; empty: no text.
    static constexpr std::array<std::string_view, ROOM_TYPE_COUNT> DOOR_DESCRIPTIONS = {
        "",                        // none
        "DOOR_START",              // start
        "DOOR_BOSS",               // boss
        "DOOR_ITEM",               // item
        "DOOR_KEYS",               // keys
        "DOOR_BOMBS",              // bombs
        "DOOR_COINS",              // coins
        "DOOR_HEART",              // heart
        "DOOR_SHIELD",             // shield
        "DOOR_HEART_RECEPTACLE",   // heart_receptacle
        "DOOR_SHOP",               // shop
        "DOOR_CURSED_SHOP",        // cursed_shop
        "DOOR_BANK",               // bank
        "BLOOD_DONATION_MACHINE",  // blood_donation
        "DOOR_CHEST",              // chest
        "",                        // newspaper
        "DOOR_OFFERING",           // offering
        "DOOR_LABORATORY",         // laboratory
        "DOOR_ARMORY",             // armory
        "DOOR_CRYPT",              // crypt
        "DOOR_TRIAL",              // trial
        "DOOR_OBLIVION",           // oblivion
    };

    // At most once per floor.
    static constexpr auto SINGLE_OCCURENCE_ROOMS = std::to_array<RoomType>({
        RoomType::heart_receptacle, RoomType::shop, RoomType::cursed_shop, RoomType::bank,
        RoomType::blood_donation, RoomType::chest, RoomType::offering, RoomType::laboratory,
        RoomType::armory, RoomType::crypt, RoomType::trial, RoomType::oblivion,
    });

    // Their battle ends as the room is entered.
    static constexpr auto ROOMS_WITHOUT_ENEMIES = std::to_array<RoomType>({
        RoomType::start, RoomType::shop, RoomType::cursed_shop, RoomType::bank,
        RoomType::laboratory, RoomType::armory, RoomType::crypt, RoomType::oblivion,
    });
};

}  // namespace qv
